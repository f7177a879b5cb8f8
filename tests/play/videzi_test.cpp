/*
 * Follows the talks with the Videzi from the first visit at home to the pocket door. Story flags
 * are set by hand between the talks, where play would have set them, and each talk depends on what
 * the earlier ones changed.
 */
#include "assets/conversations/videzi/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using enum videzi::Phrase;
using VideziScript = ScriptTest;
constexpr Conversation kMaids = Conversation::Videzi;

TEST_F(VideziScript, AVisitLoosesThePollyOnceAndLeadsToTheWaddingAndTheDoor)
{
    explore(kMaids);
    GS_QUASI_STATE.set(QuasiState::QuasispaceInPortal);
    explore(kMaids);
    hail(kMaids);
    answer({DoIKnowYou, OwnDoor, GoodbyeAtHome});
    EXPECT_TRUE(Story.dovedCompelled && Story.videziAttitude == Attitude::Friendly);

    Story.voiceEncountered.set();
    hail(kMaids);
    answer({NeedProtection, GoodbyeAtHome});
    // The search takes time, so the days must pass before the maids can say where it is.
    pilot.run([] { MoveGameClockDays(10); });
    hail(kMaids);
    EXPECT_EQ(answer({FoundAnything, WhereIsIt}), Phrases({AtTheZuz}));
    answer(GoodbyeAtHome);

    Story.pollyTaken.set();
    Story.dovedCompelled.clear();
    Story.hingeAboard.set();
    hail(kMaids);
    answer({HereIsTheHinge, GoodbyeAtHome});
    EXPECT_TRUE(Story.pocketDoorAboard && !Story.hingeAboard);
    EXPECT_FALSE(Story.dovedCompelled) << "The Doved stay free once the Polly has left them.";
}

} // namespace
} // namespace ovn
