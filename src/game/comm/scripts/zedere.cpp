// The Zedere away from home: Radivo, who overslept on Pluto, and the patrols.

#include "assets/conversations/zedere/dialogue.h"
#include "game/battle/allies.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"

namespace ovn {
namespace {

using zedere::Phrase;
using enum Phrase;

constexpr int kRadivoCaptainName = 21;

Phrase nextRefusal = NotYet;

bool MeetingRadivo()
{
    return Story.radivoStage == RadivoStage::Found;
}

// ---- Radivo

void RadivoJoins()
{
    Story.battleFollows.clear();
    if (GiveEscorts(Race::Zedere, 1, Joins, NoBerth) > 0)
        SetEscortCrewComplement(Race::Zedere, 1, kRadivoCaptainName);
}

void ZedereOnPluto(Phrase answer)
{
    Reply(answer, {{WeAreFriendly, NorDoI},
                   {Surrender, HandsUp},
                   {ThatIsDecent, GoodThread},
                   {Forgiven, ShutsOne},
                   {StayThere, Merciful},
                   {AnAccident, Gentler}});
    ReplyOnce(answer, {{WhyHere, OnWatch},
                       {WhyFromHere, Darker},
                       {WhereIsCrew, Hundreds},
                       {ThosePillows, JustMe},
                       {WhoIsOnMoon, Dusters},
                       {AreYouLonely, SomeoneToSayIt},
                       {WhyLeftBehind, NoteOnDoor},
                       {WhereAreKalvex, FamilyMatter},
                       {WhoAreZedere, Bedmakers},
                       {WhyServe, WrongBox},
                       {HowToGetIn, Password},
                       {OtherRetainers, SweepsLeft},
                       {AreYouBrave, Fearless},
                       {WhatYear, Tuesday},
                       {WhereIsHome, OldPillow},
                       {WhatNow, Relieved}});
    if (answer == JoinUs) {
        Say(nextRefusal);
        nextRefusal = nextRefusal == NotYet ? JustGotWarm : PretendsToSleep;
    }

    if (!OfferFirst({WhyHere, WhyFromHere, WhoIsOnMoon}, ZedereOnPluto)) {
        OfferFirst({WhoAreZedere, AreYouBrave}, ZedereOnPluto);
        OfferFirst({WhereAreKalvex, WhyServe, WhereIsHome, HowToGetIn, WhatNow}, ZedereOnPluto);
        OfferFirst({OtherRetainers, WhatYear}, ZedereOnPluto);
    }
    OfferFirst({WhereIsCrew, ThosePillows, WhyLeftBehind, AreYouLonely}, ZedereOnPluto);
    if (IsEnabled(WhatNow))
        Offer(JoinUs, ZedereOnPluto);
    else
        Offer(JoinUs, RadivoJoins);
    OfferFight(EnoughTalk, RadivoFights);
}

void ZedereMustGrovel(Phrase answer)
{
    if (answer == YouCrushedThem) {
        Say(ThoughtCrumbs);
        Offer(SaySorry, ZedereMustGrovel);
        Offer(AnAccident, ZedereOnPluto);
        OfferFight(PayForIt, RadivoFights);
    } else if (answer == SaySorry) {
        Say(IAmSorry);
        Offer(SayItAwake, ZedereMustGrovel);
        Offer(ThatIsDecent, ZedereOnPluto);
        OfferFight(NotGoodEnough, RadivoFights);
    } else if (answer == SayItAwake) {
        Say(BothEyes);
        Offer(Forgiven, ZedereOnPluto);
        OfferFight(YouYawned, RadivoFights);
        Offer(SayItStanding, ZedereMustGrovel);
    } else {
        Say(CannotStand);
        Offer(StayThere, ZedereOnPluto);
        Offer(TipYouOut, [] {
            Say(NobodyTips);
            PartForBattle(RadivoFights);
        });
    }
}

void WakeRadivo()
{
    nextRefusal = NotYet;
    Say(RadivoWakes);
    if (Story.zedereCouncilVisits == kZederePasswordBought) {
        Story.zederePasswordKnown.clear();
        Story.zedereCouncilVisits.set(0);
    }
    Offer(YouCrushedThem, ZedereMustGrovel);
    OfferEach({WeAreFriendly, Surrender}, ZedereOnPluto);
    OfferFight(FightNow, RadivoFights);
}

// ---- The patrols

void ZedereNeutral(Phrase answer);

void ZedereBefriend(Phrase answer)
{
    ReplyOnce(answer, {{BeFriends, RatherNot},
                       {ChangeSides, EveryHour},
                       {FindCouncil, InTheBed},
                       {NeedPassword, NotWithout},
                       {WhoTalks, AskRadivo},
                       {WhatDoYouWant, OneNight}});
    Answer first = FirstEnabled({ChangeSides, FindCouncil});
    Answer second = FirstEnabled({NeedPassword, WhoTalks});
    if (answer == NeedPassword)
        std::swap(first, second);
    if (!OfferEach({first, second, WhatDoYouWant}, ZedereBefriend)) {
        Story.zedereBefriendingDone.set();
        ZedereNeutral({});
    }
}

void ZedereAntagonize(Phrase answer)
{
    Story.zedereAntagonised.set();
    ReplyOnce(answer, {{Insult, NiceLaundry},
                       {Lumpy, HandStuffed},
                       {Drums, NotAllFifty},
                       {Toast, Monster},
                       {ShortSheet, LastWarning}});
    OfferFirst({Drums, Toast, ShortSheet}, ZedereAntagonize);
    Offer(Lumpy, ZedereAntagonize);
    OfferFight(Reveille, WeAreUp);
}

void ZedereNeutral(Phrase answer)
{
    if (Reply(answer, {{WhatPatrol, Unlisted}, {WhySoTired, Chirrups}}))
        Story.zedereSpaceTopic.advance(2);
    Offer(AtStep(Story.zedereSpaceTopic.get(), {WhatPatrol, WhySoTired}), ZedereNeutral);
    if (!Story.zedereBefriendingDone)
        Offer(BeFriends, ZedereBefriend);
    if (Story.zedereAntagonised)
        OfferFight(Reveille, WeAreUp);
    else
        Offer(Insult, ZedereAntagonize);
    OfferParting(GoodNight, NeverSawYou);
}

void ZedereFriendly(Phrase answer)
{
    ReplyOnce(answer, {{AnyAdvice, StunThem}, {HowIsMorale, AiringSheets}});
    OfferEach({HowIsMorale, AnyAdvice}, ZedereFriendly);
    OfferParting(SleepWell, WeWillTry);
}

void ZedereAllies(Phrase answer)
{
    ReplyOnce(answer,
              {{HowIsHome, SoQuiet}, {Tactics, RunAway}, {AboutNote, Folded}, {Plans, BigSheet}});
    OfferEach({HowIsHome, Tactics, AboutNote, Plans}, ZedereAllies);
    OfferParting(CarryOn, AndYou);
}

void Intro()
{
    if (MeetingRadivo()) {
        WakeRadivo();
    } else if (Story.zedereAttitude == Attitude::Hostile) {
        PartForBattle(PastTalking);
    } else if (Story.zedereAttitude == Attitude::Angry) {
        SayNext(Story.zedereSpaceGreetings, {AngryHello, AngryAgain});
        OfferParting(Apologise, TellCouncil);
        OfferParting(Truce, SleepOnIt);
        OfferFight(WakeyWakey, WrongSide);
        OfferParting(Tiptoe, MindTheStair);
    } else if (IsAllied(Race::Zedere)) {
        SayNext(Story.zedereSpaceGreetings, {AllyHello, AllyAgain});
        ZedereAllies({});
    } else if (Story.zedereQuestAccepted) {
        SayNext(Story.zedereSpaceGreetings, {FriendlyHello, FriendlyAgain});
        ZedereFriendly({});
    } else {
        SayNext(Story.zedereSpaceGreetings, {Hello, HelloAgain});
        ZedereNeutral({});
    }
}

void post_zedere_enc()
{
    if (MeetingRadivo())
        Story.radivoStage.set(RadivoStage::SpokenTo);
    else if (Story.zedereCouncilVisits == kZederePasswordBought)
        ResentBattle(Story.zedereAttitude, {Story.zedereSpaceGreetings});
    else
        ResentBattle(Story.zedereAttitude, {Story.zedereSpaceGreetings, Story.zedereCouncilVisits});
}

COMM_ANIM_DESC Stir(int firstFrame, int frameCount, std::uint32_t waitsFor = 0)
{
    return {firstFrame, frameCount, ANIM_PINGPONG, {56, 0}, {840, 2520}, waitsFor};
}

} // namespace

COMM_DESC init_zedere_comm()
{
    Story.battleFollows.set(!MeetingRadivo() && Story.zedereAttitude != Attitude::Friendly &&
                            !InOuttakes());
    return {
        .intro_func = Intro,
        .post_enc_func = post_zedere_enc,
        .stem = "zedere",
        .alt_music_key = MeetingRadivo() ? "comm.radivo.music" : "",
        .ambient = {{1, 6, ANIM_CYCLE, {42, 0}, {0, 840}, WaitsFor(1)},      // He yawns,
                    {7, 9, ANIM_CYCLE, {42, 0}, {42, 0}, WaitsFor(0)},       // or mumbles.
                    {16, 4, ANIM_CYCLE, {84, 56}, {84, 56}, WaitsFor(4)},    // The flame wavers.
                    {20, 4, ANIM_PINGPONG, {56, 56}, {56, 56}, WaitsFor(5)}, // The pompom sways.
                    Stir(24, 5, WaitsFor(2)),                                // The flame gutters.
                    Stir(34, 4, WaitsFor(3)),                                // The pompom jumps.
                    Stir(38, 3),                                             // One eye shuts,
                    Stir(41, 3)},                                            // and the other.
    };
}

} // namespace ovn
