// Runs dialogue scripts without their screen, in a game that the pilot has started.
//
//     using ZuzScript = ScriptTest;
//     TEST_F(ZuzScript, AlliesWhenAsked)
//     {
//         EXPECT_EQ(hail(Conversation::Zuz), Phrases({Hello}));
//         EXPECT_EQ(answer({WhoAreYou, JoinUs}), Phrases({Gladly}));
//         EXPECT_TRUE(IsAllied(Race::Zuz));
//     }

#pragma once

#include "game/comm/communication.h"
#include "game/comm/script.h"
#include "support/pilot/pilot.h"

#include <gtest/gtest.h>

#include <set>

namespace ovn {

using Phrases = std::vector<PhraseId>;

void PrintTo(PhraseId phrase, std::ostream* out);

/// What came up while a script was explored.
struct ScriptCoverage {
    std::set<int> phrases; ///< Said or offered.
    bool canEndInPeace = false;
    bool canEndInBattle = false;
};

class ScriptRun;

/// A new game, in open space. Set the story up as the test needs it, and then hail or explore.
class ScriptTest : public testing::Test {
protected:
    ScriptTest();
    ~ScriptTest() override;

    /// Starts a script, as if the player had chosen to talk. Returns the greeting.
    Phrases hail(Conversation conversation);

    /// Whether the encounter would first offer the choice of attacking, before the script speaks.
    bool offersAttack(Conversation conversation);

    /// Gives an answer, which must be on offer, and returns the reply. When the script then offers
    /// nothing, its closing hooks run.
    Phrases answer(PhraseId phrase);
    /// One after the other. Returns the last reply.
    Phrases answer(std::initializer_list<PhraseId> phrases);

    [[nodiscard]] Phrases offered() const;
    [[nodiscard]] bool offers(PhraseId phrase) const;
    [[nodiscard]] bool hasEnded() const { return offered().empty(); }
    [[nodiscard]] std::string answerText(PhraseId phrase) const;
    /// The last speech, with names and numbers, and a newline before each phrase.
    [[nodiscard]] std::string speechText() const;

    /// Tries every answer that can be reached from the story as it stands, which is left as it was.
    /// Fails the test if a phrase, cel or colour map is missing, a page does not
    /// fit, too many answers are offered, or the talk cannot be brought to an end.
    ScriptCoverage explore(Conversation conversation);

    /// Takes the story back to the start of the game.
    void startAgain();

    Pilot pilot;

private:
    struct SavedGame;

    void onGameThread(const std::function<void()>& code);

    std::unique_ptr<ScriptRun> run_;
    std::unique_ptr<SavedGame> newGame_;
};

} // namespace ovn
