// The tree of questions that the commander answers. A topic that has been heard is not offered
// again until its menu is entered anew from above.

#include "game/comm/scripts/starbase/business.h"

namespace ovn::starbase {
namespace {

using enum Phrase;

// Menus lead down to each other and back up again, so some are needed before they are defined.
void TellHistory(Phrase answer);
void AlienRaces(Phrase answer);
void TellMission(Phrase answer);

/// When the answer is the way into a menu, replies and opens its topics again.
void EnterMenu(Phrase answer, Exchange entry, std::initializer_list<Phrase> topics)
{
    // Topics are opened only on the way in from above. Coming back from a lower menu, or from one
    // of the menu's own topics, leaves the heard ones closed.
    if (!Reply(answer, {entry}))
        return;
    for (const Phrase topic : topics)
        Enable(topic);
}

/// A menu of plain questions.
void Discuss(Phrase answer, Exchange entry, std::initializer_list<Exchange> topics,
             const Handler& menu)
{
    // The menu passes itself as the handler, so it runs again after each topic. On the way in,
    // every topic is enabled before it is offered. After a topic, ReplyOnce has closed that one
    // and the offer leaves it out.
    const bool entered = Reply(answer, {entry});
    ReplyOnce(answer, topics);
    for (const Exchange& topic : topics) {
        if (entered)
            Enable(topic.answer);
        Offer(topic.answer, menu);
    }
}

/// When the answer is the way back from a lower menu, replies and closes the way in.
void ReturnFrom(Phrase lowerMenu, Phrase answer, Exchange wayBack)
{
    // The way in stays closed until the menu above is itself entered again, when EnterMenu opens
    // it.
    if (Reply(answer, {wayBack}))
        Disable(lowerMenu);
}

void TellStarBase(Phrase answer)
{
    EnterMenu(
        answer, {AskDoorstep, WhatOfDoorstep},
        {AskModules, AskFuel, AskCrew, AskWarships, AskMinerals, AskBestMinerals, AskDangers});
    ReplyOnce(answer, {{AskModules, AboutModules},
                       {AskFuel, AboutFuel},
                       {AskCrew, AboutCrew},
                       {AskWarships, AboutWarships},
                       {AskMinerals, AboutMinerals},
                       {AskBestMinerals, AboutBestMinerals},
                       {AskDangers, AboutDangers}});
    // This reply has a part that depends on the flagship's name, so it is put together here behind
    // AboutWarships.
    if (answer == AskWarships) {
        MentionFlagship(MeaningThatHauler);
        Say(AboutEscorts);
    }

    // The name sits inside these two questions. They are still enabled and answered under their
    // first phrase.
    Offer(Compose(AskModules, FlagshipName(), AskModulesEnd), TellStarBase);
    Offer(Compose(AskFuel, FlagshipName(), AskFuelEnd), TellStarBase);
    // One question of each list is on offer at a time: AskWarships follows AskCrew, and AskDangers
    // comes after both about minerals.
    OfferFirst({AskCrew, AskWarships}, TellStarBase);
    OfferFirst({AskMinerals, AskBestMinerals, AskDangers}, TellStarBase);
    Offer(EnoughDoorstep, NeedInfo);
}

void AllianceInfo(Phrase answer)
{
    Discuss(answer, {AskLeague, WhichOfLeague},
            {{AskDared, AboutDared},
             {AskSheetedAllies, AboutSheetedAllies},
             {AskRorar, AboutRorar},
             {AskRorezezu, AboutRorezezu},
             {AskRoruze, AboutRoruze},
             {AskVidezi, AboutVidezi}},
            AllianceInfo);
    // The reply to this is given by AlienRaces, which also closes AskLeague.
    Offer(EnoughLeague, AlienRaces);
}

void HierarchyInfo(Phrase answer)
{
    Discuss(answer, {AskRetainers, WhichRetainers},
            {{AskZedere, AboutZedere},
             {AskDoved, AboutDoved},
             {AskVidizir, AboutVidizir},
             {AskVudad, AboutVudad},
             {AskDaz, AboutDaz},
             {AskVarozeruvi, AboutVarozeruvi}},
            HierarchyInfo);
    Offer(EnoughRetainers, AlienRaces);
}

void AlienRaces(Phrase answer)
{
    // This menu is reached by its entry, by its own AskNeutrals and by the ways back from two
    // lower menus. An answer matches just one of these steps, and the offers below are made in
    // every case.
    EnterMenu(answer, {AskPeoples, WhichPeoples}, {AskLeague, AskRetainers, AskNeutrals});
    ReturnFrom(AskLeague, answer, {EnoughLeague, LeagueClosed});
    ReturnFrom(AskRetainers, answer, {EnoughRetainers, RetainersClosed});
    ReplyOnce(answer, {{AskNeutrals, AboutNeutrals}});

    Offer(AskLeague, AllianceInfo);
    Offer(AskRetainers, HierarchyInfo);
    Offer(AskNeutrals, AlienRaces);
    Offer(EnoughPeoples, TellHistory);
}

void WarInfo(Phrase answer)
{
    Discuss(answer, {AskWar, WhatOfWar},
            {{AskWarStart, AboutWarStart},
             {AskEarthsPart, AboutEarthsPart},
             {AskDefeat, AboutDefeat},
             {AskAftermath, AboutAftermath}},
            WarInfo);
    Offer(EnoughWar, TellHistory);
}

void AncientHistory(Phrase answer)
{
    Discuss(answer, {AskOldDays, WhatOfOldDays},
            {{AskVantrel, AboutVantrel}, {AskNote, AboutNote}, {AskLodgers, AboutLodgers}},
            AncientHistory);
    Offer(EnoughOldDays, TellHistory);
}

void TellHistory(Phrase answer)
{
    // After EnoughWar, AskWar stays shut while the player remains in this menu. Going up to
    // NeedInfo and choosing AskHistory again opens it, and entering WarInfo then opens the
    // questions inside.
    EnterMenu(answer, {AskHistory, WhatHistory}, {AskPeoples, AskWar, AskOldDays});
    ReturnFrom(AskPeoples, answer, {EnoughPeoples, PeoplesClosed});
    ReturnFrom(AskWar, answer, {EnoughWar, WarClosed});
    ReturnFrom(AskOldDays, answer, {EnoughOldDays, OldDaysClosed});

    Offer(AskPeoples, AlienRaces);
    Offer(AskWar, WarInfo);
    Offer(AskOldDays, AncientHistory);
    Offer(EnoughHistory, NeedInfo);
}

void DefeatKalvex(Phrase answer)
{
    Discuss(answer, {AskHowToWin, HowToWin},
            {{AskWeakness, AboutVaZuder},
             {AskHowToBreakIt, AboutBreakingIt},
             {AskHowLong, AboutDeadline},
             {AskWhereToStart, AboutFirstCalls}},
            DefeatKalvex);
    Offer(EnoughWinning, TellMission);
}

void TellMission(Phrase answer)
{
    EnterMenu(answer, {AskMission, WhatOfMission},
              {AskWhatNext, AskAllies, AskReadiness, AskGoal, AskHowToWin});
    ReturnFrom(AskHowToWin, answer, {EnoughWinning, WinningClosed});
    ReplyOnce(answer,
              {{AskWhatNext, AboutWhatNext}, {AskAllies, AboutAllies}, {AskGoal, AboutGoal}});
    // The review is worked out by a function instead of a fixed reply, so ReplyOnce can't handle
    // it and the topic has to be closed by hand.
    if (answer == AskReadiness) {
        ReviewReadiness();
        Disable(AskReadiness);
    }

    OfferEach({AskWhatNext, AskAllies, AskReadiness}, TellMission);
    // How to win comes up only after the goal has been explained.
    if (!Offer(AskGoal, TellMission))
        Offer(AskHowToWin, DefeatKalvex);
    Offer(EnoughMission, NeedInfo);
}

} // namespace

void NeedInfo(Phrase answer)
{
    // Answers both the way in from the business menu and the ways back from the three menus below.
    // The three topics are not closed on return, so the player can go through them as often as he
    // likes.
    Reply(answer, {{HaveQuestions, AskAway},
                   {EnoughDoorstep, DoorstepClosed},
                   {EnoughHistory, HistoryClosed},
                   {EnoughMission, MissionClosed}});
    Offer(AskDoorstep, TellStarBase);
    Offer(AskHistory, TellHistory);
    Offer(AskMission, TellMission);
    // Leads back to the business menu, which is where Goodbye is offered.
    Offer(NoMoreQuestions, [] {
        Say(BackToBusiness);
        OfferBusiness();
    });
}

} // namespace ovn::starbase
