// The Rorar who are on strike. They give ships, and join the final battle.

#include "assets/conversations/rorar/rebels.h"
#include "game/battle/allies.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"
#include "game/comm/scripts/monthly_gift.h"
#include "game/comm/scripts/rorar.h"
#include "game/state/activity.h"

namespace ovn {
namespace {

using rorar_rebels::Phrase;
using enum Phrase;

// Gives the strikers their talk: news, questions and a gift of ships, or, in the final battle,
// reinforcements with no menu at all. Rebels is the main menu and RebelInfo the one for questions;
// each offers the other, so this one is declared ahead. Battle is called off both at setup and in
// Intro.
void Rebels(Phrase answer);

void GiveShips()
{
    constexpr int kFullGift = 4;
    const MonthlyGift gift{Story.rebelGiftMonth, Story.rebelGiftDay, Story.rebelGiftYear};
    if (!gift.isDue())
        return Say(TooSoon);
    // Limited by the free bays: with two free, two ships come and SomeShips is said.
    const int ships = std::min(FreeEscortBays(), kFullGift);
    if (ships == 0)
        return Say(NoRoom);
    Say(ships == kFullGift ? FourShips : SomeShips);
    AlienTalkSegue();
    AddEscorts(Race::Rorar, ships);
    // Recorded after the ships are added. A refusal for lack of room returns earlier and does not
    // use up the gift.
    gift.recordGiven();
}

void JoinFinalBattle()
{
    constexpr int kMostShips = 8;
    Say(FlyingPicket);
    AlienTalkSegue();
    const int ships = std::min(FreeEscortBays(), kMostShips);
    // The Zivav get half, rounded down, and the strikers the rest: seven free bays give four Rorar
    // and three Zivav.
    AddEscorts(Race::RorarRebel, ships - ships / 2);
    AddEscorts(Race::Zivav, ships / 2);
}

void RebelInfo(Phrase answer)
{
    Reply(answer, {{Questions, FloorIsOpen}});
    ReplyOnce(answer, {{AboutKalvex, Management},
                       {AboutRota, TheRota},
                       {AboutVaZuder, TheGuards},
                       {AboutRorezezu, OurWards},
                       {AboutShips, ShutTheDoor}});
    // When none of the five questions is left to offer, Questions is disabled too, so that Rebels
    // does not lead back to an empty menu.
    if (!OfferEach({AboutVaZuder, AboutKalvex, AboutRota, AboutRorezezu, AboutShips}, RebelInfo))
        Disable(Questions);
    Offer(NoMoreQuestions, Rebels);
}

void Rebels(Phrase answer)
{
    ReplyNextOnce(answer, HowGoesIt, Story.rorarNews, {Report1, Report2, Report3, Report4});
    if (answer == NeedShips) {
        GiveShips();
        // Disabled whether or not ships were given, so the request can be made once a talk.
        Disable(answer);
    } else if (answer == NoMoreQuestions) {
        Say(NextItem);
    } else if (answer == AboutZivav) {
        Say(Story.zivavRejoinedRorar ? ZivavHaveJoined : ZivavWelcome);
        // The flag belonged to the claim about the Rorezezu until CallStrike cleared it. Here it
        // keeps the Zivav from being raised twice.
        Story.rorarTopicRaised.set();
    }

    Offer(HowGoesIt, Rebels);
    if (!Story.rorarTopicRaised && KnowsZivav())
        Offer(AboutZivav, Rebels);
    Offer(NeedShips, Rebels);
    Offer(Questions, RebelInfo);
    Offer(Goodbye, [] { Say(Adjourned); });
}

void Intro()
{
    Story.battleFollows.clear();
    if (GameActivity.is(ACT_FINAL_BATTLE))
        return JoinFinalBattle();
    SayNext(Story.rorarRebelGreetings, {Greeting1, Greeting2, Greeting3, Greeting4});
    Rebels({});
}

} // namespace

COMM_DESC init_rebel_rorar_comm()
{
    Story.battleFollows.clear();
    COMM_DESC desc = RorarPortrait({840, 2520}, {8400, 2520});
    desc.intro_func = Intro;
    desc.dialogue_key = "comm.rorar.rebel.dialogue";
    desc.alt_music_key = "comm.rorar.rebel.music";
    return desc;
}

} // namespace ovn
