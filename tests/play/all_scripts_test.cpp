// Every script, from each kind of place, before the story has begun and late in it.

#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

class EveryScript : public ScriptTest, public testing::WithParamInterface<int> {};

TEST_P(EveryScript, SpeaksAndCanBeLeft)
{
    auto conversation = static_cast<Conversation>(GetParam());
    // The drone's number falls within the tested range but has no script explored under its own
    // name, so Kalvex is explored for both.
    if (conversation == Conversation::KalvexDrone)
        conversation = Conversation::Kalvex;
    for (const bool isLate : {false, true}) {
        for (const int place : {0, int{kMetAtHome}, int{kMetAtSite}}) {
            SCOPED_TRACE(testing::Message() << "late " << isLate << ", place " << place);
            // Comes before the flags are set, so that nothing an earlier round did to the story
            // carries over.
            startAgain();
            Story.encounterFlags.set(place);
            Story.starbaseAllied.set(isLate);
            Story.clearanceBegun.set(isLate);
            Story.pollyAboard.set(isLate);
            EXPECT_FALSE(explore(conversation).phrases.empty());
        }
    }
}

// The range leaves out its end, so None itself is not tried.
INSTANTIATE_TEST_SUITE_P(Conversations, EveryScript,
                         testing::Range(0, static_cast<int>(Conversation::None)));

} // namespace
} // namespace ovn
