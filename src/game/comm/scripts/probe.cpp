// A Zerizuvev probe. Whatever is said to it, it attacks; only the stop code helps.

#include "assets/conversations/probe/dialogue.h"
#include "game/adventure/universe.h"
#include "game/battle/battle.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"
#include "game/state/glob_data.h"

#include <cstdlib>

namespace ovn {
namespace {

using probe::Phrase;
using enum Phrase;

// Holds the talk with a probe: a greeting, then five topics to choose from, with the stop code
// beside them once it is known. Setup marks battle as the outcome, Intro picks the greeting and
// the wordings from counts kept in the story, and CombatIsInevitable gives the reply and parts for
// battle. One count chooses both a topic's wording and its reply, so it must not move on before
// the reply is picked.
constexpr int kLastGreeting = 7;
constexpr int kLastWording = 3;
constexpr POINT kSender = {333, 9812};

constexpr NUMBER_SPEECH probe_numbers_english{
    .units = {Zero,     One,     Two,     Three,     Four,     Five,    Six,
              Seven,    Eight,   Nine,    Ten,       Eleven,   Twelve,  Thirteen,
              Fourteen, Fifteen, Sixteen, Seventeen, Eighteen, Nineteen},
    .tens = {Twenty, Thirty, Forty, Fifty, Sixty, Seventy, Eighty, Ninety},
    .hundred = Hundred,
    .thousand = Thousand,
};

/// Each has four wordings and four replies, which successive meetings go through.
struct Question {
    // A handle to the saved count, not the count itself, so a copied Question still advances the
    // story's own field.
    StoryField<> timesAsked;
    Phrase firstWording;
    Phrase firstReply;
};

// Speaks a distance held in tenths: -47 is read as minus, 4, point, 7. The sign is spoken apart
// from the digits because -4 / 10 is 0 and would lose it, and std::abs keeps the remainder from
// turning negative.
void SayDistance(int units)
{
    SayOnSamePage(units < 0 ? Minus : Plus);
    SayNumber(std::abs(units) / 10, 3);
    SayOnSamePage(Point);
    SayNumber(std::abs(units) % 10);
}

/// The player's clue to the Zerizuvev's home.
void SayPostmark()
{
    const POINT here = LogToUniverse({GlobData.sis.log_x, GlobData.sis.log_y});
    Say(Postmark);
    // The two differences are taken in opposite order. From (1000, 9000) they give 9812 - 9000 =
    // 812, or plus 81.2, down the map, and 1000 - 333 = 667, or plus 66.7, across.
    SayDistance(kSender.y - here.y);
    SayOnSamePage(DownTheMap);
    SayDistance(here.x - kSender.x);
    Say(Across);
}

void CombatIsInevitable(const Question& question)
{
    // Read before the count advances below. Intro chose the wording by the same count, so the
    // reply matches what was asked.
    const Phrase reply = After(question.firstReply, question.timesAsked.get());
    if (reply == Postmark)
        SayPostmark();
    else
        Say(reply);
    question.timesAsked.advance(kLastWording);
    Story.probeSpokenTo.set();
    PartForBattle(DoNotBreakTheChain);
}

void Intro()
{
    Say(After(Greeting1, Story.probeGreetings.get()));
    Story.probeGreetings.advance(kLastGreeting);

    if (Story.stopCodeKnown) {
        Offer(StopCode, [] {
            instantVictory = true;
            PartForBattle(TearsItselfUp);
        });
    }
    const Question questions[] = {
        {Story.probeThreats, Threat1, ThreatReply1},
        {Story.probeFaultQuestions, Fault1, FaultReply1},
        {Story.probeIntroductions, Introduction1, IntroductionReply1},
        {Story.probeAttackQuestions, WhyAttack1, WhyAttackReply1},
        {Story.probeFarewells, Goodbye1, GoodbyeReply1},
    };
    for (const Question& question : questions) {
        // The question is captured by copy, since the array is local to Intro and a reference
        // would dangle once Intro returns.
        Offer(After(question.firstWording, question.timesAsked.get()),
              [question] { CombatIsInevitable(question); });
    }
}

// The partner is a place in the ambient list, counted from 0. Entries 0 and 3, 1 and 4, and 2 and
// 5 name each other, so moving an entry means changing these numbers too.
COMM_ANIM_DESC Flutter(int firstFrame, int frameCount, int partner)
{
    return {firstFrame, frameCount, ANIM_CYCLE, {21, 0}, {0, 2520}, WaitsFor(partner)};
}

} // namespace

COMM_DESC init_zeriprobe_comm()
{
    Story.battleFollows.set();
    return {
        .intro_func = Intro,
        .stem = "probe",
        .ambient = {Flutter(1, 9, 3),   // The stamp looks about,
                    Flutter(10, 8, 4),  // the left vanes spin,
                    Flutter(18, 8, 5),  // and the right ones.
                    Flutter(26, 8, 0),  // The stamp blinks,
                    Flutter(34, 8, 1),  // the left vanes spark,
                    Flutter(42, 9, 2)}, // and the right ones.
        .number_speech = &probe_numbers_english,
    };
}

} // namespace ovn
