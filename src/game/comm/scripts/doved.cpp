// The Doved: jokers at first, then puppets of the Polly, then grateful, which is no safer.

#include "assets/conversations/doved/dialogue.h"
#include "game/battle/allies.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

using doved::Phrase;
using enum Phrase;

// Plays the Doved through four states that Intro tells apart by Story flags: ships already given,
// under the Voice, freed, and the jokers of before. The jokers and the freed have handlers that
// loop on their questions and lead to a fight, while under the Voice the captain can also leave in
// peace. battleFollows starts out set unless they are grateful or in outtakes, and single branches
// change it. The count in dovedSpaceGreetings is shared by the greetings of all states.
constexpr int kRewardBioUnits = 500;
constexpr int kRewardShips = 4;
// CombatIsInevitable raises the joke counter from 0 to 1, which is still below this, so that joke
// alone does not take AskForSecrets away from DovedReward.
constexpr int kAllJokesSprung = 2;

void CombatIsInevitable(Phrase answer)
{
    Story.battleFollows.set();
    Reply(answer, {{AskForPeace, PeaceReply},
                   {AskForRealPeace, RealPeaceReply},
                   {AskForJoke, JokeReply},
                   {Leave, LeaveReply},
                   {Threaten, ThreatReply},
                   {Insist, InsistReply}});
    // Remembered in Story, so at the next meeting NormalDoved offers AskForRealPeace in place of
    // this one and leaves out a joke already sprung.
    if (answer == AskForPeace)
        Story.dovedFirstJokeSprung.set();
    else if (answer == AskForJoke)
        Story.dovedSecondJokeSprung.set(1);
}

void NormalDoved(Phrase answer)
{
    ReplyOnce(answer, {{AskAboutWork, WorkReply}, {AskAboutKalvex, KalvexReply}});
    Offer(Story.dovedFirstJokeSprung ? AskForRealPeace : AskForPeace, CombatIsInevitable);
    OfferEach({AskAboutWork, AskAboutKalvex}, NormalDoved);
    if (Story.dovedSecondJokeSprung == 0)
        Offer(AskForJoke, CombatIsInevitable);
    Offer(Leave, CombatIsInevitable);
}

// ---- Under the Voice

void NameTheVoice()
{
    PartForBattle(Accused);
    Story.voiceEncountered.set();
    // The next greetings come from the Hunting set but use the same counter; without the reset
    // they would start somewhere in the middle.
    Story.dovedSpaceGreetings.set(0);
}

/// For a captain who knew them before.
void Zombies(Phrase answer)
{
    ReplyOnce(answer, {{AskForFlower, FlowerReply},
                       {AskWhatChanged, NothingHappened},
                       {AskAboutCage, CageReply}});
    // The accusation is reached in steps: AskWhatChanged must be used up first, then AskAboutCage,
    // and then Accuse takes its place.
    if (IsEnabled(AskWhatChanged)) {
        OfferEach({AskForFlower, AskWhatChanged}, Zombies);
    } else {
        OfferFirst({{AskAboutCage, Zombies}, {Accuse, NameTheVoice}});
        Offer(AskForFlower, Zombies);
    }
    Offer(Threaten, CombatIsInevitable);
    OfferParting(Humour, HumourReply);
}

void UnknownZombies(Phrase answer)
{
    // Insist and AccuseStranger end the talk, so they return before anything is offered below.
    if (answer == Insist) {
        CombatIsInevitable(answer);
        return;
    }
    if (answer == AccuseStranger) {
        NameTheVoice();
        return;
    }

    // The number is the position of a topic in the OfferTopics list below. The topic just answered
    // leads the next menu: AskIfWell gives 1, so AccuseStranger or AskWhatIsWrong, at 3, stays
    // behind. The empty phrase keeps 0, friendship.
    int leading = 0;
    ReplyOnce(answer, {{AskForFriendship, FriendshipReply}});
    if (ReplyOnce(answer, {{IAm, IntroductionReply}, {AskIfWell, WellReply}}))
        leading = 1;
    else if (ReplyOnce(answer, {{AskAboutTrade, TradeReply},
                                {AskAboutToys, ToysReply},
                                {AskAboutSeed, SeedReply}}))
        leading = 2;
    else if (ReplyOnce(answer, {{AskWhatIsWrong, NothingHappened}}))
        leading = 3;

    OfferTopics(
        {FirstEnabled({AskForFriendship, Insist}),
         FirstEnabled({Compose(IAm, CaptainName(), IAmOf, FlagshipName(), IAmEnd), AskIfWell}),
         FirstEnabled({AskAboutTrade, AskAboutToys, AskAboutSeed}),
         FirstEnabled({AskWhatIsWrong, AccuseStranger})},
        leading, UnknownZombies);
    OfferParting(LeaveStranger, LeaveStrangerReply);
}

void GreetUnderTheVoice()
{
    // Tested before voiceEncountered, which may still be set from an earlier accusation and would
    // otherwise bring the Hunting greetings.
    if (Story.pollyAboardGreetings != 0) {
        SayNext(Story.dovedSpaceGreetings, {Bereft1, Bereft2, Bereft3, Bereft4});
        Story.battleFollows.set();
    } else if (Story.voiceEncountered) {
        SayNext(Story.dovedSpaceGreetings, {Hunting1, Hunting2, Hunting3, Hunting4});
        Story.battleFollows.set();
    } else {
        SayNext(Story.dovedSpaceGreetings, {Dazed1, Dazed2, Dazed3, Dazed4});
        if (Story.dovedMetWhileFree)
            Zombies({});
        else
            UnknownZombies({});
    }
}

// ---- Freed

void GiveShipsAndAttack()
{
    PartForBattle(Gift);
    AddEscortsWhenHeard(Race::Doved, kRewardShips);
    // Intro tests this flag first, so from now on they greet with the Honouring lines and fight;
    // the reward cannot be had twice.
    Story.dovedShipsGiven.set();
}

void DovedReward(Phrase answer)
{
    if (Reply(answer, {{AskForData, DataReply}, {AskForPayment, PaymentReply}})) {
        // Data and payment are two ways to ask for one reward. Either adds 500 and both are then
        // disabled, so the total is 500, not 1000.
        GlobData.sis.bio_mass += kRewardBioUnits;
        Disable(AskForData);
        Disable(AskForPayment);
    }
    ReplyOnce(answer, {{AskHowItBegan, HowItBeganReply},
                       {AskForSecrets, SecretsReply},
                       {AskWhoTheyAre, WhoTheyAreReply},
                       {AskAboutLaughing, LaughingReply},
                       {AskForAlliance, AllianceReply}});

    if (!Story.dovedMetWhileFree)
        OfferFirst({AskWhoTheyAre, AskAboutLaughing}, DovedReward);
    OfferEach({AskForData, AskForPayment}, DovedReward);
    OfferFirst(
        {AskHowItBegan, Story.dovedSecondJokeSprung < kAllJokesSprung ? AskForSecrets : Answer()},
        DovedReward);
    Offer(AskForAlliance, DovedReward);
    // The way out of this talk, and it brings the four ships and a battle together, although
    // init_doved_comm began without one.
    Offer(TakeLeave, GiveShipsAndAttack);
}

void Intro()
{
    if (Story.dovedShipsGiven) {
        SayNext(Story.dovedSpaceGreetings, {Honouring1, Honouring2, Honouring3, Honouring4});
        Story.battleFollows.set();
    } else if (Story.dovedCompelled) {
        GreetUnderTheVoice();
    } else if (Story.pollyTaken && MetAtHome()) {
        Say(Presentation);
        DovedReward({});
    } else if (Story.pollyTaken) {
        SayNext(Story.dovedSpaceGreetings, {Freed1, Freed2});
        Story.battleFollows.clear();
    } else {
        if (MetAtHome())
            SayNext(Story.dovedHomeVisits, {Home1, Home2, Home3, Home4});
        else
            SayNext(Story.dovedSpaceGreetings, {Space1, Space2, Space3, Space4});
        NormalDoved({});
    }
}

void post_doved_enc()
{
    // Runs as the post-encounter function, after the talk has read the flag. At a first meeting it
    // is therefore still unset, and DovedReward can offer AskWhoTheyAre. Later it makes
    // GreetUnderTheVoice choose Zombies over UnknownZombies.
    if (!Story.dovedCompelled)
        Story.dovedMetWhileFree.set();
}

} // namespace

COMM_DESC init_doved_comm()
{
    const bool grateful = Story.pollyTaken && !Story.dovedShipsGiven;
    Story.battleFollows.set(!grateful && !InOuttakes());
    // The numbers in WaitsFor are positions in the ambient list, counted from 0. Soldier 0 hops at
    // entry 0 and totters at entry 5, and the two wait for each other so that one figure is not
    // drawn in both; the top does the same with 14 and 15. Inserting an entry means renumbering
    // these.
    return {
        .intro_func = Intro,
        .post_enc_func = post_doved_enc,
        .stem = "doved",
        .ambient =
            {
                // Five toy soldiers hop...
                {5, 3, ANIM_PINGPONG, {42, 0}, {840, 2520}, WaitsFor(5)},
                {8, 3, ANIM_PINGPONG, {42, 0}, {840, 2520}, WaitsFor(6)},
                {11, 2, ANIM_PINGPONG, {42, 0}, {840, 2520}, WaitsFor(7)},
                {13, 2, ANIM_PINGPONG, {42, 0}, {840, 2520}, WaitsFor(8)},
                {15, 2, ANIM_PINGPONG, {42, 0}, {840, 2520}, WaitsFor(9)},
                // ...or totter.
                {17, 3, ANIM_CYCLE, {98, 0}, {2520, 2520}, WaitsFor(0)},
                {20, 3, ANIM_CYCLE, {98, 0}, {2520, 2520}, WaitsFor(1)},
                {23, 2, ANIM_CYCLE, {98, 0}, {2520, 2520}, WaitsFor(2)},
                {25, 2, ANIM_CYCLE, {98, 0}, {2520, 2520}, WaitsFor(3)},
                {27, 2, ANIM_CYCLE, {98, 0}, {2520, 2520}, WaitsFor(4)},
                {29, 3, ANIM_PINGPONG, {84, 0}, {840, 2520}},             // The speaker blinks.
                {32, 3, ANIM_PINGPONG, {84, 0}, {840, 2520}},             // The flower squirts.
                {35, 5, ANIM_PINGPONG, {84, 0}, {840, 2520}},             // A colleague nods.
                {40, 6, ANIM_PINGPONG, {84, 0}, {84, 0}},                 // The rocking horse.
                {46, 2, ANIM_CYCLE, {168, 0}, {840, 2520}, WaitsFor(15)}, // The top leans left,
                {48, 2, ANIM_CYCLE, {168, 0}, {840, 2520}, WaitsFor(14)}, // and right.
            },
        .talk = {1, 4, 0, {56, 0}, {70, 0}},
    };
}

} // namespace ovn
