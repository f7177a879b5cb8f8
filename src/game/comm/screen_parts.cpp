/*
 * Draws what surrounds or covers the portrait: subtitles, answers, the summary of a speech, the
 * slider and the oscilloscope. A subtitle is laid out once into a picture of its own, which can
 * then be stamped over the portrait again and again. The summary runs its own input loop in the
 * caller's window, so the caller has to redraw the portrait afterwards. Lines are broken by the
 * current font, so context and font must be set before any text is measured.
 */
#include "game/comm/screen_parts.h"

#include "game/adventure/flagship/pictures.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/comm/communication.h"
#include "game/shell/game_text.h"
#include "game/shell/kernel.h"
#include "game/shell/modal_loop.h"
#include "game/state/activity.h"
#include "libs/graphics/line_breaking.h"
#include "libs/sound/oscilloscope.h"
#include "libs/sound/track_player.h"
#include "libs/threads/threads.h"

#include <algorithm>

namespace ovn {
namespace {

// Pixels of this colour vanish when the subtitle is stamped, so text or an outline in exactly this
// colour would not show.
constexpr COLOR kSubtitleSeeThrough = {0, 0, 132};

// The lower edge works out at 122 + kScreenHeight - 135, which is 13 above the foot of the screen.
constexpr RECT kAnswerArea = {0, 122, kPortraitWidth, kScreenHeight - 135};
constexpr int kAnswersTop = kAnswerArea.y + 1;
/// No line is drawn with its baseline here or lower. Such a line scrolls the list when it is
/// highlighted, and shows the arrow for answers below, so that no answer is hidden unannounced.
constexpr int kAnswersBottom = kAnswerArea.y + kAnswerArea.height;
/// The arrow lies wholly inside the answer area, which ends with the space window.
constexpr int kMoreBelowY = kAnswersBottom - 5;
constexpr int kAnswerWidth = kScreenWidth - 90;
constexpr int kBulletX = 1;
constexpr int kAnswerX = 9;
constexpr int kHeadingY = 135;
constexpr int kPlayerPhraseY = kHeadingY + 16;
constexpr COLOR kHighlightInk = {214, 214, 214};
constexpr COLOR kAnswerInk = {0, 165, 165};
constexpr COLOR kHeadingInk = {82, 99, 255};
constexpr COLOR kPlayerPhraseInk = {148, 165, 123};

constexpr int kSummaryX = 2;
constexpr int kSummaryWidth = kPortraitWidth - 2 * kSummaryX;
constexpr int kSummaryLeading = 8;
// The last row is kept free for the prompt. A height of 100 would give 98 / 8 = 12 rows, so 11
// lines with baselines from 8 to 88, and the prompt at 96.
constexpr std::size_t kSummaryLines = (kPortraitHeight - 2) / kSummaryLeading - 1;
constexpr COLOR kSummaryPaper = {0, 41, 0};
constexpr COLOR kSummaryInk = {0, 132, 0};
constexpr COLOR kSummaryPromptInk = {0, 189, 0};

using Lines = std::vector<std::string_view>;

/// In the current font.
Lines BreakIntoLines(std::string_view text, int width)
{
    // `getLineWithinWidth` takes each line off the front of `text`, which is what ends the loop.
    // The lines are views, valid for as long as the caller's string.
    Lines lines;
    while (!text.empty())
        lines.push_back(getLineWithinWidth(text, width));
    return lines;
}

int HeightOf(const Lines& lines)
{
    return static_cast<int>(lines.size()) * GetContextFontLeading();
}

int HeightOf(std::span<const RESPONSE_ENTRY> answers)
{
    int height = 0;
    for (const RESPONSE_ENTRY& answer : answers)
        height += HeightOf(BreakIntoLines(answer.text, kAnswerWidth));
    return height;
}

/// The first line lies one leading below `above`. Returns the baseline of the last.
int DrawPlayerText(std::string_view text, POINT above, Align align, COLOR ink)
{
    POINT baseline = above;
    for (const std::string_view line : BreakIntoLines(text, kAnswerWidth)) {
        baseline.y += GetContextFontLeading();
        // Lines that do not fit still move the baseline, so the value returned tells the caller
        // that the text ran over.
        if (baseline.y < kAnswersBottom)
            font_DrawText({baseline, line, align}, ink);
    }
    return baseline.y;
}

void DrawScrollArrow(CommPicture arrow, int y)
{
    const FRAME frame = ActivityFrame[arrow];
    // Leaves one pixel free at the right edge, whatever the width of the arrow.
    DrawStamp({{kPortraitWidth - 1 - GetFrameExtent(frame).width, y}, frame});
}

void DrawSummaryScreen(CONTEXT window, std::span<const std::string_view> lines, bool moreFollows)
{
    const ContextGuard context(window);
    const FontGuard font(TinyFont);
    const BatchGuard batch;
    DrawFilledRectangle({0, 0, kPortraitWidth, kPortraitHeight}, kSummaryPaper);
    int y = kSummaryLeading;
    for (const std::string_view line : lines) {
        font_DrawText({{kSummaryX, y}, line}, kSummaryInk);
        y += kSummaryLeading;
    }
    // More can follow only after a full screen, so the prompt lands in the row that kSummaryLines
    // keeps free.
    if (moreFollows) {
        const std::string prompt =
            std::string("·").append(GameString(GameText::SummaryMore)).append("·");
        font_DrawText({{kPortraitWidth / 2, y}, prompt, Align::Center}, kSummaryPromptInk);
    }
}

void WaitForNextScreen()
{
    DoInput(
        [] {
            if (GameActivity.has(ACTF_ABORT) || Pulsed(MenuControl::Select) ||
                Pulsed(MenuControl::Cancel) || Pulsed(MenuControl::Right))
                return false;
            SleepThread(kMenuFrame);
            return true;
        },
        ResetInput::No);
}

} // namespace

Subtitle::Subtitle(FONT font)
    : picture_(CreateDrawable({kPortraitWidth, kPortraitHeight})),
      context_(CreateContext(picture_.first()))
{
    // Clearing fills the picture with the background colour, which is also the transparent one, so
    // that all but the text is see-through.
    SetFrameTransparentColor(picture_.first(), kSubtitleSeeThrough);
    const ContextGuard context(context_);
    SetContextBackGroundColor(kSubtitleSeeThrough);
    SetContextFont(font);
}

void Subtitle::set(std::string page)
{
    // Stored first, since the lines below are views into `page_`. An empty page leaves the old
    // picture as it was, and `draw` skips it.
    page_ = std::move(page);
    if (page_.empty())
        return;

    const ContextGuard context(context_);
    ClearDrawable();
    const Lines lines = BreakIntoLines(page_, CommData.text_width);
    POINT baseline = CommData.text_baseline;
    // Three lines with leading 10 and a baseline of 50 land at 60, 70, 80 when below, at 45, 55,
    // 65 when centred, and at 30, 40, 50 otherwise. The limit of 0 keeps tall text from starting
    // above the picture: from a baseline of 20 the last case gives 10, 20, 30.
    if (CommData.text_valign != VAlign::Below) {
        const int lift = HeightOf(lines) / (CommData.text_valign == VAlign::Centered ? 2 : 1);
        baseline.y = std::max(baseline.y - lift, 0);
    }
    for (const std::string_view line : lines) {
        baseline.y += GetContextFontLeading();
        font_DrawTracedText({baseline, line, Align::Center}, CommData.text_color,
                            CommData.text_trace_color);
    }
}

void Subtitle::draw() const
{
    if (!page_.empty())
        DrawStamp({{}, picture_.first()});
}

void AnswerArea::clear() const
{
    if (InOuttakes())
        return;
    const ContextGuard context(SpaceContext);
    DrawFilledRectangle(kAnswerArea, kPanelBlue);
}

void AnswerArea::showPlayerPhrase(std::string_view phrase) const
{
    const ContextGuard context(SpaceContext);
    const FontGuard font(font_);
    const BatchGuard batch;
    clear();
    // Before the first choice there is no phrase to show, and the area stays blank.
    if (phrase.empty())
        return;
    constexpr int kMiddle = kPortraitWidth / 2;
    font_DrawText({{kMiddle, kHeadingY}, GameString(GameText::PlayerSaid), Align::Center},
                  kHeadingInk);
    DrawPlayerText(phrase, {kMiddle, kPlayerPhraseY}, Align::Center, kPlayerPhraseInk);
}

void AnswerArea::showAnswers(std::span<const RESPONSE_ENTRY> answers, int highlighted)
{
    const ContextGuard context(SpaceContext);
    const FontGuard font(font_);
    const BatchGuard batch;
    clear();

    // Going back above the first visible answer starts from the top of the list. A new list is
    // shown with answer 0 highlighted, so this also drops a `top_` left over from the list before.
    if (highlighted < top_)
        top_ = 0;
    // The answers from the first visible one to the highlighted one: with `top_` 2 and 4
    // highlighted, these are 2, 3 and 4. `highlighted` must be a valid index.
    const auto throughHighlighted = answers.first(static_cast<std::size_t>(highlighted) + 1)
                                        .subspan(static_cast<std::size_t>(top_));
    // The same limit as in `DrawPlayerText`: if the last line of the highlighted answer would not
    // be drawn, that answer becomes the first one shown.
    if (kAnswersTop + HeightOf(throughHighlighted) >= kAnswersBottom)
        top_ = highlighted;

    int y = kAnswersTop;
    for (int i = top_; i < std::ssize(answers); ++i) {
        const COLOR ink = i == highlighted ? kHighlightInk : kAnswerInk;
        DrawPlayerText("•", {kBulletX, y}, Align::Left, ink);
        // The next answer starts from the last baseline of this one, however many lines it took.
        y = DrawPlayerText(answers[static_cast<std::size_t>(i)].text, {kAnswerX, y}, Align::Left,
                           ink);
    }
    if (top_ != 0)
        DrawScrollArrow(CommPicture::MoreAbove, kAnswersTop);
    else if (y >= kAnswersBottom)
        DrawScrollArrow(CommPicture::MoreBelow, kMoreBelowY);
}

void DoConvSummary(CONTEXT window)
{
    // Must outlive `lines`, whose entries point into these strings.
    const std::vector<std::string> pages = GetTrackSubtitles();
    Lines lines;
    {
        const ContextGuard context(window);
        // The font in which `DrawSummaryScreen` draws; measured in another, the lines could come
        // out too wide.
        const FontGuard font(TinyFont);
        for (const std::string& page : pages)
            std::ranges::copy(BreakIntoLines(page, kSummaryWidth), std::back_inserter(lines));
    }

    std::span<const std::string_view> unread = lines;
    // Runs at least once, so a speech without text still shows an empty screen and waits for a
    // key. With 11 lines to a screen, 25 lines come as 11, 11 and 3.
    do {
        const auto screenful = unread.first(std::min(unread.size(), kSummaryLines));
        unread = unread.subspan(screenful.size());
        DrawSummaryScreen(window, screenful, !unread.empty());
        WaitForNextScreen();
    } while (!unread.empty() && !GameActivity.has(ACTF_ABORT));
}

void SpeechSlider::setButton(CommPicture button)
{
    button_ = button;
    // Forgetting the position makes the next `draw` show the new button even if it has not moved.
    drawnAt_.reset();
}

void SpeechSlider::draw()
{
    if (sliderDisabled)
        return;
    const FRAME bar = ActivityFrame[CommPicture::SliderBar];
    const EXTENT button = GetFrameExtent(ActivityFrame[CommPicture::PlayButton]);
    // The travel leaves out the width of the button, so that it stays within the portrait's width
    // at the end of the speech. The play button stands for the size of them all.
    const int offset = GetTrackPosition(kPortraitWidth - button.width);
    if (offset == drawnAt_)
        return;
    drawnAt_ = offset;

    const ContextGuard context(SpaceContext);
    const BatchGuard batch;
    // Centres the button on the bar: a button 9 high on a bar 5 high is raised by 2.
    const int overhang = (button.height - GetFrameExtent(bar).height) / 2;
    DrawStamp({{0, kPortraitHeight}, bar});
    DrawStamp({{offset, kPortraitHeight - overhang}, ActivityFrame[button_]});
}

void DrawOscilloscope()
{
    if (oscillDisabled)
        return;
    const FRAME background = ActivityFrame[CommPicture::Oscilloscope];
    const EXTENT size = GetFrameExtent(background);
    // One pixel is left free on each side. The lower limit keeps a very narrow picture from
    // turning into a huge size.
    std::vector<std::uint8_t> trace(static_cast<std::size_t>(std::max(size.width - 2, 0)));
    const bool isHeard = GraphForegroundStream(trace, size.height - 2);

    const ContextGuard context(RadarContext);
    const BatchGuard batch;
    DrawStamp({{}, background});
    // The colour of the curve comes from the middle of the background picture, so the art decides
    // it.
    const COLOR ink = GetFramePixel(background, {size.width / 2, size.height / 2});
    // Sample 0 belongs at x 1, inside the border, so column 1 joins x 1 to x 2. When nothing is
    // heard, the bare background remains.
    for (std::size_t column = 1; isHeard && column + 1 < trace.size(); ++column) {
        const int x = static_cast<int>(column);
        DrawLine({{x, trace[column - 1] + 1}, {x + 1, trace[column] + 1}}, ink);
    }
}

} // namespace ovn
