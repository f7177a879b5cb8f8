// The Zivav, who give the Glass Spindle and four ships a year, until they leave to rejoin the
// Rorar.

#include "assets/conversations/zivav/dialogue.h"
#include "game/battle/allies.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"
#include "game/comm/scripts/monthly_gift.h"

namespace ovn {
namespace {

using zivav::Phrase;
using enum Phrase;

/// The packing question is asked on three migrations at most, then no more.
constexpr int kMigrationQuestions = 3;

constexpr MonthlyGift kNextGift = {Story.zivavGiftMonth, Story.zivavGiftDay, Story.zivavGiftYear};

// The counter's parity is the state: odd is on the move and even is not, so 0 and 2 both read as
// staying.
bool IsMigrating()
{
    return Story.zivavMigration.get() % 2 != 0;
}

constexpr int kShipsGiven = 4;

// With no ship placed nothing is recorded, so the year's gift remains due. A single ship out of
// the four is enough to use it up.
void RecordGift(int shipsGiven)
{
    if (shipsGiven > 0)
        kNextGift.recordGivenForYear();
}

void GiveSpindle()
{
    if (Story.spindleTaken.firstTime()) {
        Say(TakeTheSpindle);
        Story.spindleAboard.set();
    }
}

// Greetings of different attitudes share these counters. Back at 0, they begin the friendly lists
// at the first line and not somewhere in the middle.
void Befriend()
{
    Story.zivavAttitude.set(Attitude::Friendly);
    ResetCounters({Story.zivavSpaceGreetings, Story.zivavHomeVisits});
}

// Please and ManageAlone both end here, and OfferAlliance has no other way out, so a captain who
// gives the name is adopted whatever is said next.
void Adopt(Phrase answer)
{
    constexpr DateOffset kUntilMigration = {.months = 6};
    Say(answer == Please ? Manners : YouWillNot);
    PartInPeace(Adopted);
    Befriend();
    // Neutral and friendly small talk share this counter but not their lists: step 2 is Chat6 in
    // one and Chat3 in the other. Starting over lets the friendly list be heard whole.
    Story.zivavSmallTalk.set(0);
    AddEvent(kUntilMigration, ZIVAV_MIGRATION_EVENT);
    // If no ship finds room, zivavGiftMonth is not filled in here, and while it is 0 ZivavHome
    // goes on offering the IAm line.
    RecordGift(GiveEscorts(Race::Zivav, kShipsGiven, FirstShips, NoRoomYet));
}

void ZivavHome(Phrase answer);

void OfferAlliance(Phrase answer)
{
    if (answer == IAm)
        Say(OfCourseYouDo);
    ReplyOnce(answer, {{CanYouFight, Scolding}, {WhatPrice, Visit}});
    OfferEach({Please, ManageAlone}, Adopt);
    OfferEach({CanYouFight, WhatPrice}, OfferAlliance);
}

void DiscussConquer(Phrase answer)
{
    ReplyOnce(answer,
              {{Conquer, NotInThoseBoots}, {Serious, HaveSomeonesEye}, {Tribute, SocksForTribute}});
    OfferEach({Serious, Tribute}, DiscussConquer);
    // Nothing in this script leads back from Hostile: Intro then says a line and sets the battle,
    // and Forgive hangs on the angry menu alone.
    Offer(Unravel, [] {
        PartForBattle(NoChildOfOurs);
        Story.zivavAttitude.set(Attitude::Hostile);
    });
    Offer(NeverMind, ZivavHome);
}

void AboutZivav(Phrase answer)
{
    if (answer == AboutYou)
        Say(TheKnitters);
    ReplyOnce(answer, {{WhereFrom, LooseThreads},
                       {MissThem, WovenBack},
                       {DoYouDie, DroppedStitch},
                       {WhyScold, BecauseWeCare},
                       {WhatKnitting, MyKnees}});
    // FirstEnabled shows one question of each pair, so MissThem waits for WhereFrom and WhyScold
    // for DoYouDie. When all five are spent, OfferEach returns false and the topic leaves the home
    // menu.
    if (!OfferEach(
            {FirstEnabled({WhereFrom, MissThem}), FirstEnabled({DoYouDie, WhyScold}), WhatKnitting},
            AboutZivav))
        Disable(AboutYou);
    Offer(EnoughOfThat, ZivavHome);
}

void AboutVidizir(Phrase answer)
{
    if (answer == AboutSoot)
        Say(TheVidizir);
    ReplyOnce(answer, {{WhoAreVidizir, TheSweeps},
                       {WhyAttack, UpstairsSaid},
                       {CouldIBeUpstairs, SpeakFirmly},
                       {WhereIsHailer, Hailers}});
    if (!OfferEach({WhoAreVidizir, WhyAttack, CouldIBeUpstairs, WhereIsHailer}, AboutVidizir))
        Disable(AboutSoot);
    Offer(EnoughSoot, ZivavHome);
}

void ExplainSuitcases()
{
    if (IsMigrating())
        SayNext(Story.zivavLeavingReplies, {WeAreGoing, GoingAgain, GoingForGood});
    else
        SayNext(Story.zivavStayingReplies, {TurnedBack, TurnedBackAgain});
    // Holds back a second packing question for the same migration. The count below it stops at 3,
    // one past the last of the three phrasings, where AtStep has nothing to give.
    Story.zivavMigrationAskedAbout.set();
    Story.zivavMigrationQuestions.advance(kMigrationQuestions);
    // Besides closing the question, this opens the CanIStopThem chain in OfferMigrationTopic. The
    // empty answer on the next line brings back the home menu without a reply.
    Disable(WhyPacking);
    ZivavHome({});
}

void DiscussLeaving()
{
    SayNext(Story.zivavMigrationFollowUps, {OnlyAWorry, NotOnTheList, YouWillManage});
    Disable(CanIStopThem);
    ZivavHome({});
}

/// The first answer of each chain stands for the whole of it in being disabled. The packing
/// question, one a migration, runs out after its third; the chain that follows it ends on its last
/// question, which is asked again on later visits.
void OfferMigrationTopic()
{
    if (!IsEnabled(WhyPacking)) {
        // If the fleet has turned back there is nothing to follow up, and the packing question
        // ends the subject.
        if (IsMigrating() && IsEnabled(CanIStopThem))
            Offer(AtStepOrLast(Story.zivavMigrationFollowUps.get(),
                               {CanIStopThem, WillTheyWelcome, WhatOfMe}),
                  DiscussLeaving);
    } else if (!Story.zivavMigrationAskedAbout) {
        Offer(AtStep(Story.zivavMigrationQuestions.get(), {WhyPacking, PackingAgain, StillPacking}),
              ExplainSuitcases);
    }
}

void ZivavHome(Phrase answer)
{
    Reply(answer,
          {{NeverMind, Overtired}, {EnoughSoot, QuiteEnough}, {EnoughOfThat, JustWarmingUp}});
    // AboutSoot comes to this handler only once vidizirSentToWar is set. It then gets this single
    // reply, in place of the questions in AboutVidizir.
    ReplyOnce(answer, {{AboutSoot, TheVidizir}});

    if (Story.zivavAttitude == Attitude::Neutral)
        Offer(Conquer, DiscussConquer);
    if (Story.zivavMigrationPending)
        OfferMigrationTopic();
    if (Story.zivavGiftMonth == 0)
        Offer(Compose(IAm, CaptainName(), IAmOf, FlagshipName(), IAmEnd), OfferAlliance);
    Offer(AboutYou, AboutZivav);
    Offer(AboutSoot, Story.vidizirSentToWar ? ZivavHome : AboutVidizir);
    OfferParting(LeaveHome, OnlyJustCome);
}

// Pardon brings friendship but no ships. No gift is recorded, so a captain who was never adopted
// still finds the IAm line at home.
void Forgive()
{
    Say(ThereNow);
    Befriend();
    if (MetAtHome()) {
        GiveSpindle();
        Say(StayForTea);
        ZivavHome({});
    } else {
        Story.zivavSmallTalk.set(0);
        PartInPeace(RunAlong);
    }
}

void ZivavAngry(Phrase answer)
{
    ReplyOnce(answer,
              {{YouStartedIt, DontCareWho}, {AboutYou, TheKnitters}, {Regret, NotAnApology}});
    // Sorry appears only when Regret is spent, and it alone leads to Forgive, so peace takes two
    // steps.
    OfferFirst({{Regret, ZivavAngry}, {Sorry, Forgive}});
    OfferFight(Mothballs, BoilWash);
    OfferEach({YouStartedIt, AboutYou}, ZivavAngry);
    OfferParting(StormOff, DontSlam);
}

void ZivavNeutralSpace(Phrase answer)
{
    ReplyOnce(answer,
              {{WhoAreYou, EarthIndeed}, {WhereIsHome, UpperSkein}, {Threaten, CountToThree}});
    ReplyNextOnce(answer, HowAreYou, Story.zivavSmallTalk, {Chat1, Chat2, Chat6, Chat7});
    OfferFirst({WhoAreYou, WhereIsHome}, ZivavNeutralSpace);
    // The threat takes two steps as well: Three replaces Threaten, and only Three starts the
    // battle.
    OfferFirst({{Threaten, ZivavNeutralSpace}, {Three, [] { PartForBattle(Right); }}});
    Offer(HowAreYou, ZivavNeutralSpace);
    OfferParting(Goodbye, Farewell);
}

/// Before the gossip is told: its first piece spreads rumours, and its last is the end of it.
void NoteGossip()
{
    constexpr int kLastNews = 3;
    if (Story.zivavNews == 0) {
        Story.kalvexNoteRumour.set(Rumour::Heard);
        Story.dudoViNoteRumour.set(Rumour::Heard);
    }
    // The counter still points at the piece about to be told. Of the four pieces, step 3 is
    // NoMoreGossip, and once that is heard AnyGossip is left out of the friendly menu.
    Story.zivavNewsExhausted.set(Story.zivavNews == kLastNews);
}

void ZivavFriendlySpace(Phrase answer)
{
    // While a gift is due, the reminder replaces the small talk and uses up none of it. This
    // branch bypasses ReplyNextOnce, so it has to disable the question itself.
    if (answer == HowIsEveryone && kNextGift.isDue()) {
        Say(ShipsAreReady);
        Disable(answer);
    } else {
        ReplyNextOnce(answer, HowIsEveryone, Story.zivavSmallTalk,
                      {Chat1, Chat2, Chat3, Chat4, Chat5, Chat6, Chat7, Chat8});
    }
    if (answer == AnyGossip)
        NoteGossip();
    ReplyNextOnce(answer, AnyGossip, Story.zivavNews,
                  {SecondSentence, RorarGossip, RoruzeGossip, NoMoreGossip});
    ReplyNextOnce(answer, AnyAdvice, Story.zivavAdvice,
                  {Advice1, Advice2, Advice3, Advice4, Advice5, Advice6, Advice7, Advice8});

    OfferEach({HowIsEveryone, Story.zivavNewsExhausted ? Answer() : AnyGossip, AnyAdvice},
              ZivavFriendlySpace);
    OfferParting(GoodbyeDears, FarewellLamb);
}

/// Each plea can be tried once in a game. Only a worry turns the fleet round.
void MeetMigrants()
{
    // Each flag is a bit of its own, so one number holds the pleas tried: NeedYou and later
    // ForbidIt leave 2 | 8 = 10, with 1 and 4 still open. The number is kept in Story, so the
    // flags must stay distinct and keep their values.
    struct Plea {
        Phrase answer;
        Phrase reply;
        int flag;
        bool worries;
    };
    static constexpr std::array<Plea, 4> kPleas = {{
        {AnyFireguard, TheFireguard, 1, true},
        {TheyWillShoot, BeenInPieces, 4, false},
        {NeedYou, WeKnewIt, 2, true},
        {ForbidIt, OrderIndeed, 8, false},
    }};

    SayNext(Story.zivavMigrantGreetings, {OnTheMove, OnTheMove2, OnTheMove3, OnTheMove4, OnTheMove5,
                                          OnTheMove6, OnTheMove7, OnTheMove8});
    for (const Plea& plea : kPleas) {
        if (Story.zivavMigrantPleas.has(plea.flag))
            continue;
        Offer(plea.answer, [plea] {
            PartInPeace(plea.reply);
            Story.zivavMigrantPleas.set(Story.zivavMigrantPleas.get() | plea.flag);
            // The same event that Adopt sets six months ahead, here with no delay. The other two
            // pleas end the talk and change nothing but their flag.
            if (plea.worries)
                AddEvent({}, ZIVAV_MIGRATION_EVENT);
        });
    }
    OfferParting(SafeJourney, BeGood);
}

void WelcomeHome()
{
    // Worked out before GiveSpindle can set spindleTaken, so the warning never falls on the visit
    // that hands over the spindle. It also waits until the first calendar year is over.
    const bool warn =
        Story.spindleTaken && GlobData.clock.date.year > kFirstDate.year && !Story.clearanceBegun;
    if (warn && Story.zivavWarningGiven.firstTime())
        Say(ClearanceWarning);
    GiveSpindle();

    // For a friend, a count of 0 means no welcome since Befriend, and that welcome comes first
    // even when ships are due. With no free bay nothing is recorded, so the ships are still owed
    // next time.
    if (Story.zivavAttitude == Attitude::Neutral) {
        SayNext(Story.zivavHomeVisits, {Welcome, WelcomeAgain, WelcomeThird, WelcomeLast});
    } else if (Story.zivavHomeVisits == 0 || !kNextGift.isDue()) {
        SayNext(Story.zivavHomeVisits,
                {FriendWelcome, FriendWelcome2, FriendWelcome3, FriendWelcome4, FriendWelcome5,
                 FriendWelcome6, FriendWelcome7, FriendWelcome8});
    } else if (FreeEscortBays() == 0) {
        Say(NoRoomForMore);
    } else {
        Say(MoreShips);
        RecordGift(AddEscorts(Race::Zivav, kShipsGiven));
    }
    ZivavHome({});
}

// The order of the tests matters. A quarrel outranks the place, so angry or hostile Zivav never
// reach WelcomeHome; home outranks the migration; and a fleet on the move is met as such by
// friends and neutral captains alike.
void Intro()
{
    const auto greetings = Story.zivavSpaceGreetings;
    if (InOuttakes()) {
        PartInPeace(Outtake);
    } else if (Story.zivavAttitude == Attitude::Hostile) {
        SayNext(greetings, {Disowned, Disowned2, Disowned3, Disowned4});
        Story.battleFollows.set();
    } else if (Story.zivavAttitude == Attitude::Angry) {
        SayNext(greetings, {AngryHello, AngryHello2, AngryHello3, AngryHello4});
        ZivavAngry({});
    } else if (MetAtHome()) {
        WelcomeHome();
    } else if (IsMigrating()) {
        MeetMigrants();
    } else if (Story.zivavAttitude == Attitude::Friendly) {
        SayNext(greetings, {FriendHello, FriendHello2, FriendHello3, FriendHello4, FriendHello5,
                            FriendHello6, FriendHello7, FriendHello8});
        ZivavFriendlySpace({});
    } else {
        SayNext(greetings, {Hello, HelloAgain, HelloThird, HelloLast});
        ZivavNeutralSpace({});
    }
}

void RememberBattle()
{
    ResentBattle(Story.zivavAttitude, {Story.zivavSpaceGreetings, Story.zivavHomeVisits});
}

} // namespace

COMM_DESC init_zivav_comm()
{
    // The names must follow the order of the ambient entries, since WaitsFor takes positions.
    // kNeedles is there to make kYarn 1 and kBlink 2, which wait for each other.
    enum Fidget { kNeedles, kYarn, kBlink };
    constexpr Delay kNowAndThen = {840, 2520};

    Story.battleFollows.set(Story.zivavAttitude != Attitude::Friendly && !InOuttakes());
    return {
        .intro_func = Intro,
        .post_enc_func = RememberBattle,
        .stem = "zivav",
        .ambient =
            {
                {3, 4, ANIM_CYCLE | ANIM_HALT_FOR_TALK, {28, 0}, kNowAndThen},
                {7, 4, ANIM_PINGPONG | ANIM_HALT_FOR_TALK, {84, 0}, kNowAndThen, WaitsFor(kBlink)},
                {11, 3, ANIM_PINGPONG | ANIM_HALT_FOR_TALK, {28, 0}, kNowAndThen, WaitsFor(kYarn)},
            },
        .talk = {1, 2, 0, {56, 140}, {70, 420}},
    };
}

} // namespace ovn
