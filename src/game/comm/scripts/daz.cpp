// The DAZ, who fight whatever is said to them, and Ombry, their collector, who wants the Hearthrug.

#include "assets/conversations/daz/dialogue.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"

namespace ovn {
namespace {

using daz::Phrase;
using enum Phrase;

// Holds two conversations behind one Intro: Ombry when met at the site, and the ordinary DAZ
// elsewhere. Ombry's three topics each have a step counter in Story; OfferOmbryTopics offers the
// current step of each, and Menagerie replies, advances the counter and offers again, until the
// captain leaves, fights or hands over the Hearthrug. With the ordinary DAZ, NormalDaz loops
// through questions, while proofs, threats, pleas and goodbyes end in battle.
constexpr int kLastStep = 3;
constexpr int kFirstProof = 3; ///< The step of the provenance topic from which it ends in battle.
// Three opening questions plus eleven proofs: the provenance topic runs from 0 to 13, and at 14
// nothing is left of it.
constexpr int kProofsExhausted = 14;
constexpr int kFoughtOverTapers = 2;
constexpr int kAlarmColors = 1;

// The values are positions in the list that OfferOmbryTopics builds, so both must keep the same
// order.
enum OmbryTopic { kCollection, kPersonal, kTapers };

void DeliverHearthrug()
{
    // The first wait covers LaysItDown, so the alarm colors come up as the second line, StepsOnIt,
    // begins.
    Say(LaysItDown, StepsOnIt);
    AlienTalkSegue(1);
    FadeToColorMap(kAlarmColors, kOneSecond / 4);
    AlienTalkSegue();
    Story.hearthrugAboard.clear();
    Story.hearthrugDelivered.set();
    Story.battleFollows.clear();
}

void Bargain(Phrase answer)
{
    ReplyOnce(answer, {{IHaveIt, BringItIn},
                       {TapersFirst, AfterDelivery},
                       {YourWord, MyWord},
                       {ItBites, ItBitesBuyers}});
    OfferFirst({TapersFirst, YourWord, ItBites}, Bargain);
    Offer(HandOver, DeliverHearthrug);
}

void Menagerie(Phrase answer);

void OfferOmbryTopics(OmbryTopic leading)
{
    const bool canDeliver = Story.hearthrugRequested && Story.hearthrugAboard;
    // The collection counter is capped at 3, where WhereAgain stays for later visits. The personal
    // topic has just three entries, so the same cap carries it past the end and it vanishes. Once
    // the rug is both asked for and aboard, IHaveIt takes the place of the collection question.
    OfferTopics(
        {canDeliver ? Answer(IHaveIt)
                    : AtStep(Story.ombryCollectionTopic.get(),
                             {WhyCivil, WhatCollection, WhatIsMissing, WhereAgain}),
         AtStep(Story.ombryPersonalTopic.get(), {WhoAreYou, WhyHated, AreYouLonely}),
         AtStep(Story.ombryTapersTopic.get(), {AboutTapers, DemandTapers, AskNicely, DemandAgain})},
        leading, Menagerie);
    OfferParting(GoodbyeOmbry, DoNotGetRestored);
}

void Menagerie(Phrase answer)
{
    if (answer == IHaveIt) {
        Bargain(answer);
    } else if (answer == DemandTapers) {
        // DemandTapers is step 1, so the next visit starts at AskNicely, step 2, and that leads to
        // DemandAgain, step 3, which brings a fight without moving the counter. The value 2 also
        // turns Ombry's greetings wary.
        Story.ombryTapersTopic.set(kFoughtOverTapers);
        // The wary greetings share this counter with the friendly ones, so it starts again from
        // the first of them.
        Story.ombryVisits.clear();
        PartForBattle(NotForSale);
    } else if (answer == DemandAgain) {
        PartForBattle(GuardsAgain);
    } else if (Reply(answer, {{AboutTapers, SixTapers}, {AskNicely, OnlyAnExchange}})) {
        Story.ombryTapersTopic.advance(kLastStep);
        OfferOmbryTopics(kTapers);
    } else if (Reply(answer, {{WhoAreYou, TheStocktaking},
                              {WhyHated, NoMakersMark},
                              {AreYouLonely, Unique}})) {
        Story.ombryPersonalTopic.advance(kLastStep);
        // AreYouLonely ends the personal topic, so the lead passes to the collection.
        OfferOmbryTopics(answer == AreYouLonely ? kCollection : kPersonal);
    } else {
        ReplyOnce(answer, {{WhyCivil, IHaveTaste},
                           {WhatCollection, LastThings},
                           {WhatIsMissing, TheHearthrug},
                           {WhereAgain, LowerAttic}});
        Story.ombryCollectionTopic.advance(kLastStep);
        if (answer == WhatIsMissing)
            Story.hearthrugRequested.set();
        OfferOmbryTopics(kCollection);
    }
}

/// The reply to a proof or a plea follows it in the table.
void Reject(Phrase answer, StoryField<> counter, int lastStep)
{
    // The reply is found by its place in the phrase list, not in a table here, so a proof or plea
    // must be directly followed by its answer.
    counter.advance(lastStep);
    PartForBattle(After(answer));
}

void NormalDaz(Phrase answer)
{
    if (Reply(answer,
              {{WhyForgery, NoProvenance}, {WhoSaysSo, TheAppraisal}, {AboutTheHat, NineHours}})) {
        Story.dazProvenanceTopic.advance(kFirstProof);
    }
    ReplyNextOnce(answer, Question, Story.dazQuestions, {Answer1, Answer2, Answer3, Answer4});

    // Read after the advance above, so the menu shows the new step. At step 2 the proof index is
    // -1 and no proof is offered; at 3 it is 0, Proof1; at 14 it is 11, past the last proof, and
    // the pleas for a truce appear.
    const int step = Story.dazProvenanceTopic.get();
    Offer(AtStep(step, {WhyForgery, WhoSaysSo, AboutTheHat}), NormalDaz);
    Offer(
        AtStep(step - kFirstProof, {Proof1, Proof2, Proof3, Proof4, Proof5, Proof6, Proof7, Proof8,
                                    Proof9, Proof10, Proof11}),
        +[](Phrase proof) { Reject(proof, Story.dazProvenanceTopic, kProofsExhausted); });
    // The threat is picked by counting on from Threat1, and the cap of 3 keeps repeating the
    // fourth. The threats must therefore stand together in the phrase list.
    Offer(After(Threat1, Story.dazThreats.get()), [] {
        Story.dazThreats.advance(kLastStep);
        PartForBattle(Iconoclast);
    });
    Offer(Question, NormalDaz);
    if (step >= kProofsExhausted) {
        Offer(
            AtStep(Story.dazTrucePleas.get(), {Truce1, Truce2, Truce3, Truce4}),
            +[](Phrase plea) { Reject(plea, Story.dazTrucePleas, kLastStep); });
    }
    Offer(Goodbye, [] { PartForBattle(After(Farewell1, Story.dazFarewells.advance(kLastStep))); });
}

void Intro()
{
    if (InOuttakes()) {
        PartInPeace(Outtake);
    } else if (MetAtSite()) {
        if (Story.ombryTapersTopic.get() < kFoughtOverTapers)
            SayNext(Story.ombryVisits, {OmbryHello, OmbryHello2, OmbryHello3, OmbryHello4});
        else
            SayNext(Story.ombryVisits, {OmbryWary, OmbryWary2});
        OfferOmbryTopics(kCollection);
    } else {
        if (MetAtHome())
            SayNext(Story.dazHomeVisits, {HomeHello, HomeHello2, HomeHello3, HomeHello4});
        else
            SayNext(Story.dazSpaceGreetings, {Hello, Hello2, Hello3, Hello4});
        NormalDaz({});
    }
}

constexpr Delay kQuick{28, 28};
constexpr Delay kSlow{56, 56};
constexpr Delay kSeldom{4200, 4200};
// Positions in the ambient list of init_daz_comm, counted from 0, not frame numbers. The two
// feelers wait for each other, so adding an entry before them means changing both.
constexpr int kLeftFeeler = 12;
constexpr int kRightFeeler = 14;

COMM_ANIM_DESC Flame(int firstFrame, int frameCount)
{
    return {firstFrame, frameCount, ANIM_RANDOM, kQuick, kQuick};
}

} // namespace

COMM_DESC init_daz_comm()
{
    Story.battleFollows.set(!MetAtSite() && !InOuttakes());
    return {
        .intro_func = Intro,
        .stem = "daz",
        .text_baseline = {181, 0},
        .text_width = 112,
        .ambient = {Flame(12, 3),
                    Flame(15, 5),
                    {20, 14, ANIM_CYCLE, {28, 0}, {28, 0}}, // A price label swings,
                    {34, 7, ANIM_CYCLE, kQuick, kQuick},    // and another,
                    Flame(41, 6),
                    {47, 11, ANIM_CYCLE, kQuick, kQuick}, // and a third.
                    Flame(58, 3),
                    Flame(61, 4),
                    Flame(65, 4),
                    Flame(69, 2),
                    {71, 3, ANIM_PINGPONG, {42, 0}, {840, 2520}}, // A blink.
                    {74, 6, ANIM_PINGPONG, kSlow, kSlow},         // The hand with the loupe.
                    {80, 5, ANIM_PINGPONG, kSlow, kSlow, WaitsFor(kRightFeeler)},
                    {85, 5, ANIM_PINGPONG, kSlow, kSlow}, // The cravat pin.
                    {90, 5, ANIM_PINGPONG, kSlow, kSlow, WaitsFor(kLeftFeeler)},
                    {95, 4, ANIM_PINGPONG, kSlow, kSeldom}, // The colleagues tilt their heads.
                    {99, 4, ANIM_PINGPONG, kSlow, kSeldom}},
        .talk = {1, 11, 0, {56, 0}, {70, 0}},
    };
}

} // namespace ovn
