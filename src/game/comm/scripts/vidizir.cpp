// The Vidizir. They fight everyone they meet, but take a Hailer at their home star for the voice of
// Upstairs, which can send them to war and so lift their blockade of the Dared.

#include "assets/conversations/vidizir/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"

namespace ovn {
namespace {

using vidizir::Phrase;
using enum Phrase;

constexpr int kLastSpaceTopic = 3;

void CombatIsInevitable(Phrase answer)
{
    Story.battleFollows.set();
    Reply(answer, {{RaidWho, RaidWhoReply},
                   {RaidPassing, RaidPassingReply},
                   {RaidTell, RaidTellReply},
                   {RaidDamage, RaidDamageReply},
                   {BlockadePass, BlockadePassReply},
                   {BlockadeFight, BlockadeFightReply},
                   {HomeThreat, HomeThreatReply},
                   {HomePeace, HomePeaceReply},
                   {HomeLeave, HomeLeaveReply},
                   {Pity, PityReply},
                   {SpaceThreat, SpaceThreatReply},
                   {SpacePeace, SpacePeaceReply},
                   {SpaceThanks, SpaceThanksReply},
                   {SpaceLeave, SpaceLeaveReply}});
    if (answer == BlockadePass)
        Offer(BlockadeFight, CombatIsInevitable);
}

// ---- At home

void VidizirHome(Phrase answer);

void VidizirInfo(Phrase answer)
{
    Reply(answer, {{AskAboutSweeps, AboutSweepsReply}});
    ReplyOnce(answer, {{AskWork, WorkReply},
                       {AskEyes, EyesReply},
                       {AskDared, DaredReply},
                       {AskNeighbours, NeighboursReply},
                       {AskPay, PayReply}});
    OfferEach({AskWork, AskEyes, AskDared, AskNeighbours}, VidizirInfo);
    OfferFirst({{AskPay, VidizirInfo}, {Pity, CombatIsInevitable}});
    Offer(DropSweeps, VidizirHome);
}

void VidizirGods(Phrase answer)
{
    Reply(answer, {{AskAboutTubes, TubesReply}});
    ReplyOnce(answer, {{WhoIsUpstairs, WhoIsUpstairsReply},
                       {HowItSpeaks, HowItSpeaksReply},
                       {HowYouKnow, HowYouKnowReply},
                       {WouldYouObey, WouldYouObeyReply}});
    if (!OfferEach({WhoIsUpstairs, HowItSpeaks, FirstEnabled({HowYouKnow, WouldYouObey})},
                   VidizirGods))
        Disable(AskAboutTubes);
    Offer(DropUpstairs, VidizirHome);
}

void VidizirHome(Phrase answer)
{
    if (!Reply(answer, {{DropUpstairs, UpstairsDropped}, {DropSweeps, SweepsDropped}}))
        SayNext(Story.vidizirHomeVisits, {Home, HomeAgain});
    Offer(AskAboutTubes, VidizirGods);
    Offer(AskAboutSweeps, VidizirInfo);
    OfferEach({HomeThreat, HomePeace, HomeLeave}, CombatIsInevitable);
}

// ---- The captain as Upstairs

void GodsSpeak(Phrase answer);

void GodsOrder(Phrase answer)
{
    Reply(answer, {{GiveOrders, AwaitingOrders}});
    ReplyOnce(
        answer,
        {{Wash, WashReply}, {Sing, SingReply}, {Kindness, KindnessReply}, {Thanks, ThanksReply}});
    if (!OfferEach({Wash, Sing, Kindness, Thanks}, GodsOrder))
        Disable(GiveOrders);
    Offer(NoMoreOrders, GodsSpeak);
}

void SayUpstairsMood()
{
    if (Story.vidizirRavuvuzidWar)
        Say(UpstairsAtWar);
    else if (Story.vidizirSentToWar)
        Say(UpstairsMarching);
    else
        SayNext(Story.vidizirUpstairsGreetings, {Upstairs1, Upstairs2, Upstairs3, Upstairs4});
}

void GodsSpeak(Phrase answer)
{
    if (answer == OrderWar) {
        Say(WarReply);
        Story.vidizirSentToWar.set();
        AddEvent({}, VIDIZIR_CAMPAIGN_EVENT);
    } else if (answer == NoMoreOrders) {
        Say(OrdersNoted);
    } else if (!ReplyNextOnce(answer, AskForReport, Story.vidizirUpstairsTopic,
                              {Report1, Report2, Report3})) {
        SayUpstairsMood();
    }

    if (!Story.vidizirSentToWar)
        Offer(OrderWar, GodsSpeak);
    Offer(AskForReport, GodsSpeak);
    Offer(GiveOrders, GodsOrder);
    OfferParting(RingOff, RingOffReply);
}

// ---- Elsewhere

void MeetInSpace()
{
    Story.battleFollows.clear();
    if (Story.vidizirRavuvuzidWar) {
        Say(AtWar);
    } else if (Story.vidizirSentToWar) {
        Say(Marching);
    } else {
        SayNext(Story.vidizirSpaceGreetings,
                {Greeting1, Greeting2, Greeting3, Greeting4, Greeting5});
        Offer(After(Topic1, Story.vidizirSpaceTopic.get()), [] {
            PartForBattle(After(TopicReply1, Story.vidizirSpaceTopic.advance(kLastSpaceTopic)));
        });
        OfferEach({SpaceThreat, SpacePeace, SpaceThanks, SpaceLeave}, CombatIsInevitable);
    }
}

void HailFleet()
{
    if (Story.vidizirRavuvuzidWar)
        PartInPeace(FleetAtWar);
    else
        PartInPeace(Story.vidizirSentToWar ? FleetMarching : FleetHailed);
}

void Intro()
{
    if (Story.starbaseRaid) {
        Say(Raid);
        OfferEach({RaidWho, RaidPassing, RaidDamage, RaidTell}, CombatIsInevitable);
    } else if (MetAtHome()) {
        VidizirHome({});
    } else if (MetAtSite()) {
        SayNext(Story.vidizirBlockadeVisits, {Blockade, BlockadeAgain});
        OfferEach({BlockadePass, BlockadeFight}, CombatIsInevitable);
    } else if (EncounterFlags.has(kMetByHailerInSpace)) {
        HailFleet();
    } else if (EncounterFlags.has(kMetByHailerAtHome)) {
        GodsSpeak({});
    } else {
        MeetInSpace();
    }
}

} // namespace

COMM_DESC init_vidizir_comm()
{
    const bool byHailer =
        EncounterFlags.has(kMetByHailerAtHome) || EncounterFlags.has(kMetByHailerInSpace);
    Story.battleFollows.set(!Story.starbaseRaid && !byHailer && !InOuttakes());
    return {
        .intro_func = Intro,
        .stem = "vidizir",
        .text_baseline = {kPortraitWidth / 2, 70},
        .text_valign = VAlign::Centered,
        .ambient =
            {
                {6, 5, ANIM_CYCLE, {42, 0}, {840, 2520}},  // The left Sweep grins.
                {11, 5, ANIM_CYCLE, {42, 0}, {840, 2520}}, // The right Sweep grins.
                {16, 5, ANIM_CYCLE, {42, 0}, {840, 2520}}, // A tube coughs soot.
                {21, 6, ANIM_CYCLE, {42, 0}, {840, 2520}}, // The stove flares.
            },
        .talk = {1, 5, 0, {56, 0}, {70, 0}},
    };
}

} // namespace ovn
