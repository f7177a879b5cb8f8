// Maestra Sele of the Roruze. Shown what burst her world, she sends the captain to the vault for
// her ships, then to lure the Vudad into an ambush, and after it she is an ally.

#include "assets/conversations/roruze/dialogue.h"
#include "game/battle/allies.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"

namespace ovn {
namespace {

using roruze::Phrase;
using enum Phrase;

constexpr int kLampsLit = 0;
constexpr int kLampsDimmed = 1;

// ---- The dance

void RaiseLamps(Phrase answer)
{
    // Reached from SitOut, before any dancing, or from EndDance after it. Both count as the dance
    // being done.
    Reply(answer, {{SitOut, SitOutReply}, {EndDance, EndDanceReply}});
    Say(LampsUp);
    PartInPeace(AfterDance);
    // The queue holds the reply, LampsUp and AfterDance. The first two are spoken, the lamps come
    // up, and the last call speaks the rest. Another phrase queued before LampsUp would put the
    // fade too early.
    AlienTalkSegue(2);
    FadeToColorMap(kLampsLit);
    AlienTalkSegue();
    // AfterAmbush looks at this so as not to offer the dance a second time.
    Story.roruzeDanceDone.set();
}

void Dance(Phrase answer)
{
    ReplyOnce(answer, {{Lead, LeadReply},
                       {Follow, FollowReply},
                       {Ready, ReadyReply},
                       {NoticeHum, HumReply},
                       {Apologise, ApologyReply},
                       {AskForMore, MoreReply}});
    // The way out appears only when none of the three remarks is left to make.
    if (!OfferEach({NoticeHum, Apologise, AskForMore}, Dance))
        Offer(EndDance, RaiseLamps);
}

void TakeTheFloor(Phrase answer)
{
    // Only the two invitations dim the lamps. The questions below lead back here with other
    // answers, so the fade is not repeated.
    if (Reply(answer, {{AskToDance, DanceReply}, {AskToDanceAtLast, DanceAtLastReply}})) {
        Say(LampsDown);
        // Just the reply is spoken before the fade, and LampsDown is heard once the lamps are low.
        AlienTalkSegue(1);
        FadeToColorMap(kLampsDimmed, kOneSecond);
        AlienTalkSegue();
    }
    ReplyOnce(answer, {{WarnOfFeet, FeetReply}, {AskAboutMusic, MusicReply}});
    // The player may warn of his feet, then ask about the music, and only then say that he is
    // ready. Lead, Follow and SitOut don't wait for this.
    if (!OfferFirst({WarnOfFeet, AskAboutMusic}, TakeTheFloor))
        Offer(Ready, Dance);
    OfferEach({Lead, Follow}, Dance);
    Offer(SitOut, RaiseLamps);
}

// ---- The vault and the ambush

void AfterAmbush(Phrase answer)
{
    ReplyOnce(answer, {{AskWhatNext, WhatNextReply}, {AskHowSheIs, HowSheIsReply}});
    ReplyNextOnce(answer, AskForNews, Story.roruzeAllyNews, {News1, News2, News3, News4});
    // The belated dance takes the place of AskHowSheIs once that has been asked, unless there has
    // been a dance already.
    if (!Offer(AskHowSheIs, AfterAmbush) && !Story.roruzeDanceDone)
        Offer(AskToDanceAtLast, TakeTheFloor);
    OfferEach({AskWhatNext, AskForNews}, AfterAmbush);
    OfferParting(LeaveAllied, LeaveAlliedReply);
}

void AmbushReady(Phrase answer)
{
    ReplyOnce(answer, {{AskForPlanAgain, PlanReminder}});
    Offer(AskForPlanAgain, AmbushReady);
    OfferParting(LeaveForAmbush, LeaveForAmbushReply);
}

void RoruzeVault(Phrase answer)
{
    ReplyOnce(answer, {{AskForVaultAgain, VaultReminder}});
    Offer(AskForVaultAgain, RoruzeVault);
    OfferParting(LeaveForVault, LeaveForVaultReply);
}

void RoruzeShuttle(Phrase answer)
{
    ReplyOnce(
        answer,
        {{AskAboutShips, ShipsReply}, {AskAboutPlan, PlanReply}, {AskAboutKalvex, KalvexReply}});
    // Whether the player asks for a way in or has already seen the vault, the answer comes with
    // the ticket.
    if (ReplyOnce(answer, {{AskForWayIn, WayInReply}, {TellOfVault, VaultSeenReply}})) {
        Say(GiveTicket);
        Story.vaultTicketAboard.set();
    }
    // The promises are the only way to end this talk, and they wait until both questions have been
    // used up. The player therefore can't leave without the ticket.
    if (!OfferFirst({AskAboutShips, Story.vaultSeen ? TellOfVault : AskForWayIn}, RoruzeShuttle))
        OfferEach({PromiseShips, PromiseSpeed, PromiseTip}, [] { PartInPeace(VaultFarewell); });
    OfferEach({AskAboutPlan, AskAboutKalvex}, RoruzeShuttle);
}

// ---- Before she knows the truth

Answer TruthTopic()
{
    // Picks the one step towards the truth that is open now. Before she is told, the player must
    // know both the cause and her loss. Afterwards any one eggshell will do as proof, and without
    // one the player can ask what proof she wants, once. In all other cases the topic is empty.
    if (Story.cadenceStage == CadenceStage::RoruzeTold) {
        if (Story.firstEggshellAboard || Story.secondEggshellAboard || Story.thirdEggshellAboard)
            return FirstEnabled({ShowEggshell, OfferRevenge});
        if (!Story.roruzeProofRequested)
            return AskAboutProof;
    } else if (Story.cadenceStage == CadenceStage::CauseKnown && Story.cadenceLossKnown) {
        // HintAtTruth is answered with ReplyOnce, so it goes away after use and uncovers TellTruth
        // behind it. ShowEggshell gives way to OfferRevenge in the same manner.
        return FirstEnabled({HintAtTruth, TellTruth});
    }
    return {};
}

void NormalRoruze(Phrase answer)
{
    // This leaves the menu for good. The visit count starts again from 0 because the Waiting
    // greetings use it too, and the early return keeps the old topics from being offered beside
    // those of RoruzeShuttle.
    if (answer == OfferRevenge) {
        Say(RevengeReply);
        Story.roruzeVisits.set(0);
        Story.roruzeSentToVault.set();
        RoruzeShuttle({});
        return;
    }

    ReplyOnce(answer, {{AskToJoin, JoinReply},
                       {AskForHelp, HelpReply},
                       {HintAtTruth, HintReply},
                       {ShowEggshell, EggshellReply}});
    // The stage has to change before TruthTopic is called below, so that the next step is on offer
    // at once. With no shell aboard, TellTruth is followed directly by AskAboutProof.
    if (Reply(answer, {{TellTruth, TruthReply}}))
        Story.cadenceStage.set(CadenceStage::RoruzeTold);
    if (Reply(answer, {{AskAboutProof, ProofReply}}))
        Story.roruzeProofRequested.set();
    // Hearing of the concert can open HintAtTruth in this same pass, if the cause is already
    // known.
    if (answer == AskAboutConcert)
        Story.cadenceLossKnown.set();

    // A chain of questions stays at the top until it has run out.
    int leading = 0;
    // Answers the current question of a chain, moves its step on and returns the next question.
    // With the band at step 0, choosing AskAboutBand gives BandReply, makes the step 1, sets the
    // lead to slot 1 and returns AskAboutBody. After AskAboutWar the step is 3, so the result is
    // empty and the lead stays at 0.
    const auto chain = [&](int slot, StoryField<> step,
                           std::initializer_list<Exchange> exchanges) -> Answer {
        if (Reply(answer, exchanges))
            step.set(step.get() + 1);
        if (step.get() >= std::ssize(exchanges))
            return {};
        // At step 0 there is no earlier question, and the index would be -1.
        if (step != 0 && exchanges.begin()[step.get() - 1].answer == answer)
            leading = slot;
        return exchanges.begin()[step.get()].answer;
    };
    // Slot numbers are positions in the list given to OfferTopics, where TruthTopic has 0 and
    // leads by default. The chains run here, ahead of that call, because they change the lead that
    // is passed to it.
    const Answer band =
        chain(1, Story.roruzeFirstTopic,
              {{AskAboutBand, BandReply}, {AskAboutBody, BodyReply}, {AskAboutWar, WarReply}});
    const Answer home = chain(2, Story.roruzeCadenceTopic,
                              {{AskAboutHome, HomeReply},
                               {AskAboutCadence, CadenceReply},
                               {AskAboutConcert, ConcertReply}});
    const Answer herself = chain(
        3, Story.roruzeThirdTopic,
        {{AskAboutSele, SeleReply}, {AskIfLonely, LonelyReply}, {AskIfSheDances, DancesReply}});

    OfferTopics({TruthTopic(), band, home, herself}, leading, NormalRoruze);
    OfferParting(Leave, LeaveReply);
}

void InitialRoruze(Phrase answer)
{
    // One of these questions uses up both. The player is then left with AskToJoin and AskForHelp,
    // which go on to NormalRoruze.
    if (Reply(answer, {{AskIfWatched, WatchedReply}, {AskIfPrisoners, PrisonersReply}})) {
        Disable(AskIfWatched);
        Disable(AskIfPrisoners);
    } else {
        Reply(answer, {{OfferFriendship, FriendshipReply},
                       {Bluster, BlusterReply},
                       {IAm, IntroductionReply},
                       {Compliment, ComplimentReply}});
        // The names are put in only when there is no speech. The introduction is a composed answer
        // and is recognised by its first phrase.
        if (answer == IAm && SpeechIsMuted())
            Say(CaptainName(), NameScans, FlagshipName(), NameScansEnd);
        Say(Situation);
    }
    OfferEach({AskToJoin, AskForHelp}, NormalRoruze);
    OfferEach({AskIfWatched, AskIfPrisoners}, InitialRoruze);
}

void Intro()
{
    // The latest stage is tested first. Flags of earlier stages stay set, so in another order she
    // would go on waiting for ships that have long been returned.
    if (InOuttakes()) {
        PartInPeace(Outtake);
    } else if (Story.vudadAmbushed) {
        // The count was put back to 0 when the ships returned, and AmbushReady leaves it alone, so
        // 0 here means the first meeting since the ambush. It must be read before SayNext moves it
        // on.
        if (Story.roruzeVisits == 0)
            FormAlliance(Race::Roruze);
        SayNext(Story.roruzeVisits, {Victory, Allied1, Allied2, Allied2});
        AfterAmbush({});
    } else if (Story.vudadLureKnown) {
        Say(AmbushWaiting);
        AmbushReady({});
    } else if (Story.roruzeSentToVault && Story.vaultOpened) {
        Say(ShipsReturned);
        Story.vudadLureKnown.set();
        Story.roruzeVisits.set(0);
        Offer(AskToDance, TakeTheFloor);
        OfferParting(LeaveForVudad, LeaveForVudadReply);
    } else if (Story.roruzeSentToVault) {
        SayNext(Story.roruzeVisits, {Waiting1, Waiting2});
        RoruzeVault({});
    } else {
        // Read before SayNext, which counts this visit.
        const bool strangers = Story.roruzeVisits == 0;
        SayNext(Story.roruzeVisits, {FirstMeeting, Return1, Return2, Return3});
        if (strangers)
            OfferEach({OfferFriendship, Bluster,
                       Compose(IAm, CaptainName(), IAmOf, FlagshipName(), IAmEnd), Compliment},
                      InitialRoruze);
        else
            NormalRoruze({});
    }
}

constexpr COMM_ANIM_DESC Flicker(int firstFrame, int frames, std::uint32_t blockMask = 0)
{
    // The masks below give places in the ambient list, counted from 0, and are set in pairs:
    // candle 5 and the baton at 12 wait for each other, as do the blink at 13 and the smile at 14.
    // Moving an entry means changing the masks that name it.
    return {firstFrame, frames, ANIM_RANDOM, {56, 56}, {840, 2520}, blockMask};
}

} // namespace

COMM_DESC init_roruze_comm()
{
    Story.battleFollows.clear();
    return {
        .intro_func = Intro,
        .stem = "roruze",
        .ambient =
            {
                // Eight candles.
                Flicker(5, 2),
                Flicker(7, 2),
                Flicker(9, 2),
                Flicker(11, 2),
                Flicker(13, 2),
                Flicker(15, 2, WaitsFor(12)),
                Flicker(17, 2),
                Flicker(19, 2, WaitsFor(13)),
                Flicker(21, 6), // A star in the window.
                {27, 4, ANIM_PINGPONG, {56, 56}, {8400, 2520}, WaitsFor(14)}, // Her antennae.
                {31, 6, ANIM_CYCLE, {56, 56}, {840, 2520}},                   // The metronome.
                {37, 4, ANIM_RANDOM, {56, 56}, {56, 56}},                     // Light on the floor.
                {41, 3, ANIM_PINGPONG, {84, 56}, {8400, 2520}, WaitsFor(5)},  // Her baton.
                {44,
                 4,
                 ANIM_PINGPONG | ANIM_HALT_FOR_TALK,
                 {140, 0},
                 {2520, 840},
                 WaitsFor(7, 14)}, // A blink.
                {48,
                 3,
                 ANIM_PINGPONG | ANIM_HALT_FOR_TALK,
                 {112, 56},
                 {8400, 840},
                 WaitsFor(9, 13)}, // A smile.
            },
        .talk = {1, 4, 0, {56, 0}, {70, 0}},
    };
}

} // namespace ovn
