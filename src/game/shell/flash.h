// An area of the screen that pulses: it fades from a start look to an end look, stays, fades back
// and rests, over and over.

#pragma once

#include "libs/graphics/context.h"
#include "libs/time/clock.h"

namespace ovn {

/// Takes the graphics lock itself. When a started effect is destroyed, the area is put back as it
/// was. An effect with no area or no picture shows nothing.
class FlashContext {
public:
    enum class Phase { FadeIn, On, FadeOut, Off };

    /// How long each phase lasts; 0 leaves it out.
    struct Speed {
        TimeCount fadeIn = 0;
        TimeCount on = kOneSecond / 8;
        TimeCount fadeOut = 0;
        TimeCount off = kOneSecond / 8;
    };

    /// The strength of the effect goes from start / denominator to end / denominator.
    struct MergeFactors {
        int start = 0;
        int end = 1;
        int denominator = 1;
    };

    struct Highlight {
        RECT area;
    };

    /// Multiplies the brightness of an area.
    FlashContext(CONTEXT context, Highlight highlight);

    /// Adds a picture to what lies below it.
    FlashContext(CONTEXT context, STAMP overlay);

    /// Cross-fades between two pictures. A null first one stands for what is on the screen.
    FlashContext(CONTEXT context, POINT corner, FRAME first, FRAME final);

    FlashContext(const FlashContext&) = delete;
    FlashContext& operator=(const FlashContext&) = delete;
    ~FlashContext();

    /// Saves the area and shows the first look.
    void start();

    /// Follows the clock; call it on every pass of the screen's loop.
    void process();

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    void setSpeed(const Speed& speed) { speed_ = speed; }
    void setPhase(Phase phase, TimeCount alreadySpent = 0);
    void setMergeFactors(const MergeFactors& factors);
    void setRect(const RECT& area);
    void setOverlay(STAMP overlay);

private:
    enum class Kind { Highlight, Transition, Overlay };

    /// The looks are drawn when first needed, in this many steps from the start to the end.
    static constexpr int kSteps = 8;

    [[nodiscard]] TimeCount duration(Phase phase) const;
    [[nodiscard]] int currentStep() const;
    [[nodiscard]] DRAWABLE makeLook(int step) const;
    void enter(Phase phase);
    void draw();
    /// Saves the area of a started effect, and draws over it.
    void saveArea();
    void restoreArea();

    CONTEXT context_;
    Kind kind_;
    RECT area_;
    FRAME first_ = nullptr;
    FRAME final_ = nullptr;
    MergeFactors factors_;
    Speed speed_;

    bool started_ = false;
    bool paused_ = false;
    Phase phase_ = Phase::Off;
    TimeCount phaseStart_ = 0;

    DRAWABLE saved_;
    std::array<DRAWABLE, kSteps + 1> looks_;
    std::optional<int> shownStep_;
};

} // namespace ovn
