#include "assets/conversations/commander/first_meeting.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/starbase/starbase.h"
#include "game/shell/options.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using enum commander::Phrase;

constexpr RECT kPortrait = {7, 10, kPortraitWidth, kPortraitHeight};
constexpr RECT kMouth = {47, 63, 16, 9};
constexpr RECT kSubtitles = {100, 10, 149, 80};
constexpr POINT kCardigan = {22, 92};
constexpr COLOR kSummaryPaper = {0, 41, 0};

class ConversationScreen : public ScriptTest {
protected:
    void call()
    {
        pilot.launch([] { InitCommunication(Conversation::Commander); });
        pilot.wait(1s);
    }

    bool showsSubtitle() { return pilot.screen().part(kSubtitles).count(kWhite) > 50; }
    bool showsSummary() { return pilot.screen().part(kPortrait).count(kSummaryPaper) > 10000; }
};

TEST_F(ConversationScreen, PagesFollowEachOtherWhileTheMouthMoves)
{
    call();
    const Picture mouth = pilot.screen().part(kMouth);
    EXPECT_TRUE(pilot.waitUntil([&] { return pilot.screen().part(kMouth) != mouth; }, 1s));
    EXPECT_TRUE(showsSubtitle());
    pilot.screenshot("talk-dim");

    std::vector<std::string> shown;
    ASSERT_TRUE(pilot.waitUntil([&] {
        const std::string page = GetTrackSubtitle();
        if (!page.empty() && (shown.empty() || shown.back() != page))
            shown.push_back(page);
        return HighlightedAnswer().has_value();
    }));
    EXPECT_EQ(shown, GetTrackSubtitles());
    pilot.wait(200ms);
    EXPECT_FALSE(showsSubtitle());

    pilot.tap(kUp);
    EXPECT_EQ(HighlightedAnswer(), 2);
    pilot.screenshot("talk-answers");

    pilot.tap(kLeft);
    EXPECT_FALSE(GetTrackSubtitle().empty()) << "Left replays the speech.";
    pilot.tap(kLeft, 4);
    EXPECT_EQ(GetTrackSubtitle(), shown[0]);
    pilot.tap(kRight);
    EXPECT_EQ(GetTrackSubtitle(), shown[1]);
    pilot.tap(kCancel);
    EXPECT_EQ(PlayingTrack(), 0);
    EXPECT_EQ(HighlightedAnswer(), 2);
}

TEST_F(ConversationScreen, TheStationBrightensWhenThePowerReturns)
{
    GlobData.sis.element_amounts[6] = 1;
    call();
    const int dim = pilot.screen().at(kCardigan).r;
    GiveAnswers(pilot, {WhatBarge, HereTheyAre});
    EXPECT_LT(pilot.screen().at(kCardigan).r, dim + 40);
    ASSERT_TRUE(pilot.waitUntil([] { return PlayingTrack() == 2; }));
    pilot.wait(1s);
    EXPECT_GT(pilot.screen().at(kCardigan).r, dim + 80);
    pilot.screenshot("talk-bright");
}

TEST_F(ConversationScreen, AnAbortJustAfterAnAnswerClosesTheScreen)
{
    call();
    WaitForAnswers(pilot);
    pilot.press(kSelect);
    ASSERT_TRUE(pilot.waitUntil([] { return !HighlightedAnswer(); }));
    GameActivity.raise(ACTF_ABORT);
    EXPECT_TRUE(pilot.waitUntil([&] { return pilot.launchedCodeHasReturned(); }, 200ms));
}

TEST_F(ConversationScreen, AnAbortBeforeTheFirstWordLeavesNoBatchOpen)
{
    const Picture before = pilot.screen();
    pilot.run([] {
        GameActivity.raise(ACTF_ABORT);
        InitCommunication(Conversation::Commander);
        GameActivity.clear(ACTF_ABORT);
    });
    pilot.wait(100ms);
    EXPECT_NE(pilot.screen(), before);
}

} // namespace
} // namespace ovn
