// The pieces of the conversation screen that only draw: subtitles, the answer area, the summary,
// the slider and the oscilloscope. Each takes the graphics lock itself.

#pragma once

#include "game/comm/dialogue.h"
#include "libs/graphics/draw.h"

namespace ovn {

/// The frames of ActivityFrame.
enum class CommPicture {
    PlayButton = 2,
    ForwardButton,
    RewindButton,
    SliderBar,
    MoreAbove,
    MoreBelow,
    StopButton,
    Oscilloscope,
};

/// A subtitle page, which is rendered once and then stamped over every change of the portrait.
class Subtitle {
public:
    explicit Subtitle(FONT font);

    /// Lays the page out as CommData now says.
    void set(std::string page);
    [[nodiscard]] const std::string& page() const { return page_; }

    /// In the current context.
    void draw() const;

private:
    std::string page_;
    DRAWABLE picture_;
    OwnedContext context_;
};

/// The panel below the portrait.
class AnswerArea {
public:
    explicit AnswerArea(FONT font) : font_(font) {}

    void clear() const;
    void showPlayerPhrase(std::string_view phrase) const;

    /// Scrolls if it must, to show the highlighted answer.
    void showAnswers(std::span<const RESPONSE_ENTRY> answers, int highlighted);

private:
    FONT font_;
    int top_ = 0;
};

/// Shows all pages of the speech in `window`, a screenful at a time, until the player is through.
void DoConvSummary(CONTEXT window);

/// How far the speech has come.
class SpeechSlider {
public:
    void setButton(CommPicture button);
    void draw();

private:
    CommPicture button_ = CommPicture::PlayButton;
    std::optional<int> drawnAt_;
};

/// Traces what is heard, in the radar window.
void DrawOscilloscope();

} // namespace ovn
