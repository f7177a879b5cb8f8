// The Zedere council: the password, the Chirrups, the party and the alliance.

#include "assets/conversations/zedcouncil/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/battle/allies.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"

namespace ovn {
namespace {

using zedcouncil::Phrase;
using enum Phrase;

constexpr int kLampLit = 1;
constexpr TimeCount kLampTime = kOneSecond / 4;
constexpr int kExcusesAllowed = 2;
constexpr int kNoteNews = 2;
constexpr int kNoMoreNews = 4;
constexpr int kSheetDiscussed = 5;

void MakePeace()
{
    Story.zedereAttitude.set(Attitude::Friendly);
    Story.zedereSpaceGreetings.set(0);
}

// ---- Allies

void ZedereAllies(Phrase answer);

void ZedereInfo(Phrase answer)
{
    Reply(answer, {{TellAStory, Stories}});
    ReplyOnce(answer, {{AboutKalvex, KalvexTale},
                       {AboutVidizir, VidizirTale},
                       {AboutDoved, DovedTale},
                       {AboutVudad, VudadTale},
                       {AboutVantrel, VantrelTale}});
    if (!OfferEach({AboutKalvex, AboutVidizir, AboutDoved, AboutVudad, AboutVantrel}, ZedereInfo))
        Disable(TellAStory);
    Offer(EnoughHistory, ZedereAllies);
}

void TellNews()
{
    const int step = std::min<int>(Story.zedereAllyNews.get(), kNoMoreNews);
    Say(After(NewsHome, step));
    if (step == kNoteNews) {
        Story.kalvexNoteRumour.set(Rumour::Heard);
        Story.dudoViNoteRumour.set(Rumour::Heard);
    }
    if (step < kNoMoreNews)
        Story.zedereAllyNews.set(step + 1);
    Disable(AnyNews);
}

void ZedereAllies(Phrase answer)
{
    ReplyOnce(answer, {{HowDoYouSleep, Nearly}});
    Reply(answer, {{EnoughHistory, TheEnd}, {AboutTheSheet, OnlyLooking}});
    if (answer == AboutTheSheet)
        Story.zedereAllyNews.set(kSheetDiscussed);
    else if (answer == AnyNews)
        TellNews();

    if (Story.zedereAllyNews == kNoMoreNews)
        Offer(AboutTheSheet, ZedereAllies);
    OfferEach({AnyNews, HowDoYouSleep}, ZedereAllies);
    Offer(TellAStory, ZedereInfo);
    OfferParting(GoodNight, NightAlly);
}

// ---- The party

void SignAlliance()
{
    PartInPeace(Signed);
    FormAlliance(Race::Zedere);
    AddEvent({.months = 6}, ZEDERE_WITHDRAW_EVENT);
    ResetCounters({Story.zedereCouncilVisits, Story.zedereSpaceGreetings});
}

void ZedereParty(Phrase answer)
{
    ReplyOnce(answer, {{AboutAlliance, AfterParty},
                       {HowLong, Centuries},
                       {YouPromised, DidWe},
                       {PutThemBack, WideAwake},
                       {WouldYouHave, Ashamed},
                       {WhatCanYouGive, Slumberers}});
    if (OfferFirst({AboutAlliance, HowLong, YouPromised, PutThemBack}, ZedereParty)) {
        const int visits = Story.zedereCouncilVisits.get();
        OfferParting(visits == 1   ? LeaveParty
                     : visits == 2 ? LeavePartyAgain
                                   : LeavePartyAtLast,
                     TakeACushion);
    } else {
        OfferEach({WouldYouHave, WhatCanYouGive}, ZedereParty);
        Offer(SignHere, SignAlliance);
    }
}

// ---- The Chirrups

/// The council checks the claim once the player has gone.
void ClaimQuestDone(Phrase claim)
{
    Reply(claim, {{AlreadyDone, EarsRinging}, {SayDone, WeShallListen}, {SwearDone, LastListen}});
    if (Story.allChirrupsCaught) {
        MakePeace();
        Story.zedereCouncilVisits.set(0);
        Story.zedereCelebrating.set();
    } else {
        Story.zedereQuestExcuses.advance(kExcusesAllowed);
    }
}

void ZedereQuest(Phrase answer)
{
    ReplyOnce(answer, {{HowPatient, LastChance}, {RemindMe, Reminder}, {CaughtSome, SomeIsWorse}});
    if (Story.zedereQuestExcuses == 0) {
        Offer(SayDone, ClaimQuestDone);
    } else {
        Offer(HowPatient, ZedereQuest);
        Offer(SwearDone, ClaimQuestDone);
    }
    if (Story.allChirrupsCaught)
        return;
    Offer(RemindMe, ZedereQuest);
    if (Story.someChirrupsCaught)
        Offer(CaughtSome, ZedereQuest);
    OfferParting(BackToWork, OffYouGo);
}

void AcceptQuest()
{
    PartInPeace(BlessYou);
    Story.zedereQuestAccepted.set();
    MakePeace();
}

void LearnQuest(Phrase answer);

void OfferQuestChoices()
{
    if (Story.allChirrupsCaught) {
        Offer(AlreadyDone, ClaimQuestDone);
        return;
    }
    OfferParting(ThinkItOver, Flaunt);
    if (!Offer(AreTheyDangerous, LearnQuest)) {
        OfferParting(Refuse, NobodyIs);
        Offer(Accept, AcceptQuest);
    }
}

void LearnQuest(Phrase answer)
{
    // Coming back to it: the quest need not be told again, nor the danger asked about.
    if (answer == Phrase{}) {
        Disable(WhatIsIt);
        if (Story.zedereQuestQueried)
            Disable(AreTheyDangerous);
    }
    ReplyOnce(answer, {{WhyNotYou, WeTried},
                       {WhatKeepsYouUp, Listen},
                       {HearNothing, NowYouWill},
                       {WhatIsIt, TheQuest},
                       {AreTheyDangerous, Harmless}});
    if (answer == WhatIsIt)
        Story.zedereQuestExplained.set();
    else if (answer == AreTheyDangerous)
        Story.zedereQuestQueried.set();

    if (!Offer(WhatIsIt, LearnQuest))
        OfferQuestChoices();
    if (!Story.zedereQuestExplained)
        Offer(HearNothing, LearnQuest);
    Offer(WhyNotYou, LearnQuest);
}

// ---- Getting a hearing

void AllianceOffer(Phrase answer)
{
    ReplyOnce(answer, {{ProposeAlliance, GoOn},
                       {Promise, PeaceThen},
                       {Threaten, NotAfraid},
                       {Freedom, FreeToWhat},
                       {Glory, Trumpets},
                       {Survival, TooTired},
                       {OfferPay, MattressFull}});
    if (answer == Promise) {
        FadeToColorMap(kLampLit, kLampTime);
        MakePeace();
    }
    if (!OfferFirst({Freedom, Glory, Survival}, AllianceOffer))
        Offer(WhatKeepsYouUp, LearnQuest);
    OfferEach({OfferPay, Threaten}, AllianceOffer);
}

void ZedereCouncil(Phrase answer)
{
    ReplyOnce(answer, {{RadivoLeft, HeWillKeep},
                       {RadivoTalked, AlwaysDid},
                       {FiveMoreMinutes, ComeIn},
                       {MetRadivo, WhereIsHe},
                       {RadivoWithUs, KeepHim},
                       {ProposeAlliance, AreYouSafe},
                       {Demand, AskNicely}});
    if (answer == RadivoLeft || answer == RadivoWithUs) {
        Story.radivoStage.set(RadivoStage::Reported);
    } else if (answer == FiveMoreMinutes) {
        FadeToColorMap(kLampLit, kLampTime);
        Story.zederePasswordKnown.set();
        Story.zedereCouncilVisits.set(0);
    }

    if (Story.zedereAttitude == Attitude::Neutral)
        Offer(ProposeAlliance, AllianceOffer);
    else if (!Offer(ProposeAlliance, ZedereCouncil))
        Offer(Promise, AllianceOffer);
    if (Story.radivoStage == RadivoStage::Found || Story.radivoStage == RadivoStage::SpokenTo) {
        if (IsEnabled(MetRadivo))
            Offer(MetRadivo, ZedereCouncil);
        else if (HasEscorts(Race::Zedere))
            Offer(RadivoWithUs, ZedereCouncil);
        else
            OfferEach({RadivoLeft, RadivoTalked}, ZedereCouncil);
    }
    if (!Offer(Demand, ZedereCouncil))
        OfferFight(TakeThem, RingTheBell);
    OfferParting(ComeBackLater, AlwaysIs);
}

void ZederePassword(Phrase answer)
{
    ReplyOnce(answer, {{LightsOn, PasswordFirst}});
    if (Story.radivoStage != RadivoStage::Asleep || Story.zederePasswordKnown) {
        Offer(FiveMoreMinutes, ZedereCouncil);
        Offer(LightsOn, ZederePassword);
        return;
    }
    OfferFight(Compose(IAm, CaptainName(), OfThe, FlagshipName(), OpenUp), NoEntry);
    for (const Phrase guess : {GuessRise, GuessCocoa, GuessMorning, GuessSheep})
        OfferFight(guess, WrongPassword);
    OfferFight(NoPassword, NoEntry);
}

void ZedereAngry(Phrase answer)
{
    if (Reply(answer, {{Apologise, TurnsOver}}))
        Offer(Promise, AllianceOffer);
    else
        Offer(Apologise, ZedereAngry);
    OfferFight(BangAgain, SendTheFleet);
    OfferParting(BackAway, LiftTheLatch);
}

void Intro()
{
    const bool recognised =
        Story.zederePasswordKnown && (Story.radivoStage != RadivoStage::Asleep ||
                                      Story.zedereCouncilVisits != kZederePasswordBought);

    if (Story.zedereAttitude == Attitude::Hostile) {
        PartForBattle(PastTalking);
    } else if (Story.zedereAttitude == Attitude::Angry && recognised) {
        Say(AngryHello);
        ZedereAngry({});
    } else if (IsAllied(Race::Zedere)) {
        CommData.colormap = kLampLit;
        SayNext(Story.zedereCouncilVisits, {AllyHello, AllyAgain, AllyOnceMore});
        ZedereAllies({});
    } else if (Story.zedereCelebrating) {
        CommData.colormap = kLampLit;
        SayNext(Story.zedereCouncilVisits, {Party, PartyGoesOn, PartyForEver});
        ZedereParty({});
    } else if (Story.zedereQuestAccepted && Story.zedereQuestExcuses >= kExcusesAllowed) {
        Story.zedereAttitude.set(Attitude::Hostile);
        PartForBattle(Betrayed);
    } else if (Story.zedereQuestAccepted) {
        CommData.colormap = kLampLit;
        Say(Story.zedereQuestExcuses == 0 ? IsItDone : StillChirping);
        ZedereQuest({});
    } else if (Story.zedereQuestExplained) {
        CommData.colormap = kLampLit;
        Say(BackAboutChirrups);
        LearnQuest({});
    } else if (recognised) {
        CommData.colormap = kLampLit;
        Say(InSession);
        ZedereCouncil({});
    } else {
        Say(Story.zedereCouncilVisits == 1 ? AskAgain : AskPassword);
        Story.zedereCouncilVisits.set(1);
        ZederePassword({});
    }
}

void post_zedhome_enc()
{
    ResentBattle(Story.zedereAttitude, {Story.zedereSpaceGreetings, Story.zedereCouncilVisits});
}

} // namespace

COMM_DESC init_zedhome_comm()
{
    constexpr Delay kQuick{42, 0};
    constexpr Delay kSlow{84, 28};
    constexpr Delay kNowAndThen{840, 2520};
    constexpr Delay kSeldom{8400, 2520};

    Story.battleFollows.set(Story.zedereAttitude != Attitude::Friendly);
    return {
        .intro_func = Intro,
        .post_enc_func = post_zedhome_enc,
        .stem = "zedcouncil",
        .font_key = "comm.zedere.font",
        .music_key = "comm.zedere.music",
        .alt_music_key = "comm.zedcouncil.music",
        // The manifest says what each one shows.
        .ambient = {{1, 3, ANIM_CYCLE, kQuick, kNowAndThen},
                    {4, 5, ANIM_CYCLE, kQuick, kNowAndThen},
                    {9, 4, ANIM_CYCLE, kQuick, kNowAndThen, WaitsFor(10, 11)},
                    {13, 6, ANIM_CYCLE, kQuick, kQuick, WaitsFor(4, 5)},
                    {19, 3, ANIM_PINGPONG, kQuick, kNowAndThen, WaitsFor(3, 5)},
                    {22, 4, ANIM_PINGPONG, kSlow, kSlow, WaitsFor(3, 4, 10)},
                    {26, 3, ANIM_PINGPONG, kSlow, kSeldom, WaitsFor(10)},
                    {29, 3, ANIM_PINGPONG, kSlow, kSeldom},
                    {32, 7, ANIM_CYCLE, kQuick, kQuick, WaitsFor(9, 10)},
                    {39, 3, ANIM_PINGPONG, kQuick, kNowAndThen, WaitsFor(8, 10)},
                    {42, 4, ANIM_PINGPONG, kSlow, {28, 0}, WaitsFor(2, 5, 6, 8, 9, 11)},
                    {46, 4, ANIM_PINGPONG, kSlow, kSlow, WaitsFor(2, 10)},
                    {50, 6, ANIM_CYCLE, kQuick, kQuick, WaitsFor(13)},
                    {56, 3, ANIM_PINGPONG, kQuick, kNowAndThen, WaitsFor(12)}},
    };
}

} // namespace ovn
