/*
 * Plays conversations on a piloted game and judges them by what a player would notice: pixels in
 * fixed parts of the screen, the subtitle and track being played, and the story and fleet state
 * left behind. Most tests launch a conversation in the background, so that they can press keys and
 * look while it runs, and then wait for a condition. Story, fleet and activity state is shared
 * with the script through globals and has to be set before the launch. Tests that need a special
 * script stage their own with the commander's portrait.
 */
#include "assets/conversations/commander/first_meeting.h"
#include "game/battle/allies.h"
#include "game/comm/scripts/commander.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "libs/file/directories.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/script_explorer.h"
#include "support/sound_files.h"

#include <atomic>

namespace ovn {
namespace {

using enum commander::Phrase;

constexpr RECT kMouth = {47, 63, 16, 9};
constexpr RECT kSubtitles = {100, 10, 149, 80};
constexpr POINT kCardigan = {22, 92};
constexpr RECT kFirstAnswerLine = {7, 133, 230, 13};
constexpr COLOR kHighlight = {214, 214, 214};

// Moves the subtitles from kSubtitles, which begins at x = 100, to around x = 40, where the cue
// test looks for them.
void SpeakOnTheLeft()
{
    CommData.text_baseline.x = 40;
}

class ConversationScreen : public ScriptTest {
protected:
    void call()
    {
        pilot.launch([] { InitCommunication(Conversation::Commander); });
        pilot.wait(1s);
    }

    bool showsSubtitle() { return pilot.screen().part(kSubtitles).count(kWhite) > 50; }

    /// Runs a script of the test's own, with the commander's portrait and phrases.
    void stage(void (*intro)())
    {
        // HailAlien takes no arguments, so the descriptor has to be in CommData before it is
        // launched.
        CommData = CommanderDescriptor(intro);
        pilot.launch(HailAlien);
    }
};

TEST_F(ConversationScreen, PagesFollowEachOtherWhileTheMouthMoves)
{
    call();
    const Picture mouth = pilot.screen().part(kMouth);
    EXPECT_TRUE(pilot.waitUntil([&] { return pilot.screen().part(kMouth) != mouth; }, 1s));
    EXPECT_TRUE(showsSubtitle());
    pilot.screenshot("talk-dim");

    std::vector<std::string> shown;
    // The wait's condition also collects the pages: each poll adds the page shown if it is neither
    // empty nor the one added last. The first highlighted answer ends it, and the list must then
    // equal the whole track, so a skipped page fails the test.
    ASSERT_TRUE(pilot.waitUntil([&] {
        const std::string page = GetTrackSubtitle();
        if (!page.empty() && (shown.empty() || shown.back() != page))
            shown.push_back(page);
        return HighlightedAnswer().has_value();
    }));
    EXPECT_EQ(shown, GetTrackSubtitles());
    pilot.wait(200ms);
    EXPECT_FALSE(showsSubtitle());

    // The highlight goes round: one press up lands on answer 2, counted from zero.
    pilot.tap(kUp);
    EXPECT_EQ(HighlightedAnswer(), 2);
    pilot.screenshot("talk-answers");

    pilot.tap(kLeft);
    EXPECT_FALSE(GetTrackSubtitle().empty()) << "Left replays the speech.";
    pilot.tap(kLeft, 4);
    EXPECT_EQ(GetTrackSubtitle(), shown[0]);
    pilot.tap(kRight);
    EXPECT_EQ(GetTrackSubtitle(), shown[1]);
    // Cancel ends the replay, not the conversation, and the answer highlighted before it is still
    // highlighted.
    pilot.tap(kCancel);
    EXPECT_EQ(PlayingTrack(), 0);
    EXPECT_EQ(HighlightedAnswer(), 2);
}

TEST_F(ConversationScreen, TheStationBrightensWhenThePowerReturns)
{
    GlobData.sis.element_amounts[6] = 1;
    call();
    // The red of one pixel stands for the light in the room. If it starts at 60, it must stay
    // below 100 after the answers and pass 140 once the second track is playing.
    const int dim = pilot.screen().at(kCardigan).r;
    GiveAnswers(pilot, {WhatBarge, HereTheyAre});
    EXPECT_LT(pilot.screen().at(kCardigan).r, dim + 40);
    ASSERT_TRUE(pilot.waitUntil([] { return PlayingTrack() == 2; }));
    pilot.wait(1s);
    EXPECT_GT(pilot.screen().at(kCardigan).r, dim + 80);
    pilot.screenshot("talk-bright");
}

TEST_F(ConversationScreen, ALongListScrollsToTheHighlightedAnswer)
{
    stage([] {
        Say(HurryBack);
        for (int i = 0; i < kMaxAnswers; ++i)
            Offer(WhatBarge, [] {});
    });
    const auto topIsHighlighted = [&] {
        return pilot.screen().part(kFirstAnswerLine).count(kHighlight) != 0;
    };
    WaitForAnswers(pilot);
    // Four answers fit at a time. Three presses highlight the last of them, the fourth scrolls the
    // list so that answer 4 is on the top line, and four more go past the end to answer 0.
    pilot.tap(kDown, 3);
    EXPECT_FALSE(topIsHighlighted());
    pilot.screenshot("talk-list");
    pilot.tap(kDown);
    EXPECT_TRUE(topIsHighlighted());
    pilot.screenshot("talk-list-scrolled");
    pilot.tap(kDown, 4);
    EXPECT_EQ(HighlightedAnswer(), 0);
    EXPECT_TRUE(topIsHighlighted());
}

TEST_F(ConversationScreen, AVoiceSetsThePaceAndCuesMoveTheSubtitles)
{
    // The directory is declared before the mount, so the mount is undone first and never refers to
    // deleted files.
    const TemporaryDirectory pack;
    // Only long.wav is written below, so the second phrase has text but no recording.
    pack.write("comm/commander/dialogue.txt",
               "#(A) long.wav\nOh.\n#(B) none.wav\nWell, well, well.\n");
    pack.write("comm/commander/dialogue/long.wav", LevelWaveFile({.rate = 11025}, 9000, 5));
    const std::string path = pack.path();
    const ScopedMount mount(
        uio_mountDir(*contentDir.repository, {.inPath = path, .readOnly = true}));
    stage([] {
        Say(HurryBack);
        SayWithCue<SpeakOnTheLeft>(FuelGiven);
    });

    // Four seconds is far longer than three characters of text need, so the page can only still be
    // there because the recording sets its length.
    pilot.wait(4s);
    EXPECT_EQ(GetTrackSubtitle(), "Oh.");
    ASSERT_TRUE(pilot.waitUntil([] { return GetTrackSubtitle() != "Oh."; }));
    pilot.wait(200ms);
    EXPECT_EQ(pilot.screen().part(kSubtitles).count(kWhite), 0);
    EXPECT_GT(pilot.screen().part({7, 10, 90, 80}).count(kWhite), 50);
    // The conversation has to end before the mount and its directory go out of scope.
    WaitForParting(pilot);
}

TEST_F(ConversationScreen, ADamagedEncounterIsPassedOver)
{
    for (const ActivityWord place : {ACT_HYPERSPACE, ACT_SOLAR_SYSTEM}) {
        GameActivity.set(place);
        pilot.run(RaceCommunication);
    }
    // The copied ship is valid until its race is overwritten, so the race number is the only
    // damage.
    CloneShipFragment(Race::Zuz, GlobData.npc_ship_q)->race = Race{24};
    pilot.run(RaceCommunication);
    EXPECT_NE(pilot.log().find("nobody to meet"), std::string::npos);
}

TEST_F(ConversationScreen, AnAbortJustAfterAnAnswerClosesTheScreen)
{
    call();
    WaitForAnswers(pilot);
    pilot.press(kSelect);
    // The highlight goes as soon as the answer is taken, which times the abort between the answer
    // and the reply.
    ASSERT_TRUE(pilot.waitUntil([] { return !HighlightedAnswer(); }));
    GameActivity.raise(ACTF_ABORT);
    EXPECT_TRUE(pilot.waitUntil([&] { return pilot.launchedCodeHasReturned(); }, 200ms));
}

TEST_F(ConversationScreen, AnAbortBeforeTheFirstWordLeavesNoBatchOpen)
{
    const Picture before = pilot.screen();
    // The flag is raised and cleared inside the launched code, so it is up only for the
    // conversation. A drawing batch left open would hold back later drawing, and the screen would
    // stay as it was before.
    pilot.run([] {
        GameActivity.raise(ACTF_ABORT);
        InitCommunication(Conversation::Commander);
        GameActivity.clear(ACTF_ABORT);
    });
    pilot.wait(100ms);
    EXPECT_NE(pilot.screen(), before);
}

TEST_F(ConversationScreen, AnAttackOnNobodyIsHeardOfButNeitherTalkedNorFought)
{
    // It starts as true, so that a false at the end must come from the call. It is atomic because
    // the launched code writes it while the test runs.
    std::atomic<bool> fought = true;
    pilot.launch([&] { fought = InitCommunication(Conversation::Zuz); });
    pilot.wait(5s);
    pilot.tap({kDown, kSelect});
    bool talked = false;
    ASSERT_TRUE(pilot.waitUntil(
        [&] {
            // Each poll adds to the result, so a dialogue that ran for a moment in the middle is
            // still noticed.
            talked |= Dialogue::isRunning();
            return pilot.launchedCodeHasReturned();
        },
        10s));
    EXPECT_FALSE(talked);
    EXPECT_FALSE(fought);
    EXPECT_FALSE(Story.battleFollows);
    EXPECT_TRUE(Story.zuzAttitude == Attitude::Angry) << "The script's hooks ran.";
}

TEST_F(ConversationScreen, AFleetInHyperspaceRemembersAPeacefulMeeting)
{
    GameActivity.set(ACT_HYPERSPACE);
    FormAlliance(Race::Zuz);
    Story.zuzAttitude.set(Attitude::Friendly);
    ENCOUNTER& fleet = *AppendLink(GlobData.encounter_q);
    fleet.race = Race::Zuz;
    // The count must come back as kMaxEncounterShips, while the crew of ship 1 shows that the
    // ships within the limit keep their data.
    fleet.ship_count = 15; // As a damaged game might have it.
    fleet.ships[1].crew_level = 3;

    pilot.launch(RaceCommunication);
    pilot.wait(1s);
    TakeLeave(pilot);
    ASSERT_TRUE(pilot.waitUntil([&] { return pilot.launchedCodeHasReturned(); }));
    EXPECT_TRUE(fleet.reforming && fleet.one_shot);
    EXPECT_EQ(fleet.ship_count, kMaxEncounterShips);
    EXPECT_EQ(fleet.ships[1].crew_level, 3);
    EXPECT_TRUE(GlobData.npc_ship_q.empty());
}

} // namespace
} // namespace ovn
