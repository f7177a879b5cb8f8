// The Dared, who made the Va-Zuder's lock. Under their sheet they can only advise; once they are
// warm and free, they cut the flagship into a key.

#include "assets/conversations/dared/dialogue.h"
#include "game/adventure/universe.h"
#include "game/battle/allies.h"
#include "game/comm/communication.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"
#include "game/state/glob_data.h"

#include <algorithm>

namespace ovn {
namespace {

using dared::Phrase;
using enum Phrase;

// Carries the Dared from captivity to the finished key. Intro tests the latest stage first: refit
// begun or complete, free with both parts aboard, free with a part missing, just emerging, or
// still under the sheet. Handlers reply to the phrase they get and offer the next ones, often
// leading back to themselves, and the empty phrase opens a stage. All ways to the bomb meet in
// ImproveBomb, whose CutTheKey calls BeginRefit; that rebuilds the flagship's state and moves it
// to Earth. Story keeps the stage and the counters between visits.
constexpr int kColdColors = 1;
constexpr TimeCount kThawTime = 2 * kOneSecond;

// How the refit leaves the flagship.
constexpr std::uint32_t kBoundlessResources = 1'000'000;
constexpr std::uint32_t kFuelAfterRefit = 10 * kFuelScale;
constexpr std::uint8_t kEarth = 3;
constexpr POINT kEarthInSystem = {-725, 597};
constexpr POINT kAtStarbase = {86, 113};
constexpr POINT kAboveEarth = {121, 113};
// BeginRefit copies these ten over the first ten module slots. The copy does not check the room at
// its target, so the slot array must hold at least as many.
constexpr std::array kBombModules = {
    MOD_BOMB_PART_5, MOD_BOMB_PART_6, MOD_BOMB_PART_4, MOD_BOMB_PART_2, MOD_BOMB_PART_1,
    MOD_BOMB_PART_2, MOD_BOMB_PART_4, MOD_BOMB_PART_5, MOD_BOMB_PART_6, MOD_BOMB_PART_3};

// ---- Under the sheet

void DaredShielded(Phrase answer);

void DaredAdvice(Phrase answer)
{
    Reply(answer, {{NeedAdvice, StateTheFault}});
    ReplyOnce(answer, {{HowToWin, ItCanBeHit},
                       {HavePolly, AboutPolly},
                       {HaveBoiler, AboutBoiler},
                       {HavePilotLight, AboutPilotLight},
                       {AskVaZuder, AboutVaZuder}});
    if (answer == HowToWin)
        Story.bombStage.set(RefitStage::Described);

    const auto onlyIf = [](StoryFlag known, Phrase topic) {
        return known ? Answer(topic) : Answer();
    };
    // Unknown topics become empty answers, which are not offered. When nothing at all was offered,
    // NeedAdvice is disabled too, or DaredShielded would lead the captain back to an empty list.
    if (!OfferEach({HowToWin, onlyIf(Story.pollyAboard, HavePolly),
                    onlyIf(Story.boilerAboard, HaveBoiler),
                    onlyIf(Story.pilotLightAboard, HavePilotLight),
                    onlyIf(Story.vaZuderKnown, AskVaZuder)},
                   DaredAdvice))
        Disable(NeedAdvice);
    Offer(EnoughAdvice, DaredShielded);
}

void DaredShielded(Phrase answer)
{
    // Built afresh on each call, because the progress lives in Story.daredTopic. The chain must
    // reply to the chosen question before next() is asked for the one to offer.
    const QuestionChain questions{Story.daredTopic, {WhySlow, CanYouEscape, CanIHelp}};
    ReplyOnce(answer, {{WhoAreYou, Locksmiths}});
    Reply(answer, {{EnoughAdvice, NoCharge}});
    questions.reply(answer);

    Offer(questions.next(), DaredShielded);
    Offer(WhoAreYou, DaredShielded);
    Offer(NeedAdvice, DaredAdvice);
    OfferParting(ColdGoodbye, ColdFarewell);
}

// ---- The refit

/// The flagship is delivered to Earth.
void SendFlagshipHome()
{
    const POINT sol = UniverseToLog(kHomeStar);
    GlobData.sis.log_x = sol.x;
    GlobData.sis.log_y = sol.y;
    GlobData.ship_facing = 1;
    GlobData.ip_planet = kEarth;
    GlobData.in_orbit = 0;
    GlobData.ip_location = kEarthInSystem;
    GlobData.ship_stamp.origin = Story.starbaseAllied ? kAtStarbase : kAboveEarth;
}

/// With a starbase to outfit it again, the ship is stripped. Without, it keeps what the bow holds.
void MakeRoomForBomb(SIS_STATE& sis)
{
    if (!Story.starbaseAllied) {
        // Moves the empty slots to the front and keeps the order of the modules behind them, so A,
        // empty, B becomes empty, A, B. The ten bomb parts then cover the front. With eight slots
        // empty, they also replace the first two modules; with ten or more, none is lost.
        std::ranges::stable_partition(sis.module_slots,
                                      [](Module slot) { return slot == NO_MODULE; });
        return;
    }
    sis.fuel = kFuelAfterRefit;
    sis.crew = 0;
    sis.element_mass = 0;
    sis.element_amounts.fill(0);
    sis.module_slots.fill(NO_MODULE);
    GlobData.module_costs[MOD_CARGO_BAY] = 0;
}

void BeginRefit()
{
    PartInPeace(HoldStill);
    FormAlliance(Race::Dared);
    // Both counters are used again after the refit: daredVisits then picks the key greetings, and
    // daredTopic tells AfterBomb whether directions were given. Old counts would skip the first
    // line of each.
    ResetCounters({Story.daredVisits, Story.daredTopic});
    Story.bombStage.set(RefitStage::Begun);
    Story.boilerAboard.clear();

    SIS_STATE& sis = GlobData.sis;
    sis.resource_units = kBoundlessResources;
    sis.landers = 0;
    GlobData.module_costs[MOD_LANDER] = 0;
    // Must come before the bomb is copied in. Afterwards, stripping the slots would remove the
    // bomb, and sorting them would move it.
    MakeRoomForBomb(sis);
    sis.drive_slots.fill(MOD_THRUSTER);
    sis.jet_slots.fill(MOD_JETS);
    std::ranges::copy(kBombModules, sis.module_slots.begin());
    SendFlagshipHome();
}

// ---- Free

bool HasBothParts()
{
    return Story.pollyAboard && Story.boilerAboard;
}

void NotReady(Phrase answer)
{
    if (answer == Phrase{})
        Say(PartsMissing);
    ReplyOnce(answer,
              {{MoreHelp, BuildLodestones}, {WhereBomb, TryTheRazur}, {WhereVoice, TryTheDoved}});
    if (Reply(answer, {{JoinUs, WeJoin}}))
        FormAlliance(Race::Dared);

    Offer(IsAllied(Race::Dared) ? MoreHelp : JoinUs, NotReady);
    // Callers come here with at least one part missing, so at least one of these two questions can
    // apply, and a part already aboard is not asked about.
    if (!Story.boilerAboard)
        Offer(WhereBomb, NotReady);
    if (!Story.pollyAboard)
        Offer(WhereVoice, NotReady);
    OfferParting(BackWithParts, TicketKept);
}

void ImproveBomb(Phrase answer)
{
    if (answer == Phrase{})
        Say(Estimate);
    ReplyOnce(answer,
              {{WhatIsLeft, SixSlots}, {WhatOfCrew, CrewGetsAway}, {WhatCost, UnderGuarantee}});
    if (Reply(answer, {{FightBesideUs, WeWillFight}}))
        FormAlliance(Race::Dared);

    OfferFirst({WhatIsLeft, WhatOfCrew, WhatCost}, ImproveBomb);
    if (!IsAllied(Race::Dared))
        Offer(FightBesideUs, ImproveBomb);
    // No parting is offered here: once both parts are aboard, the talk goes round the questions
    // until the captain has the key cut.
    Offer(CutTheKey, BeginRefit);
}

void DaredFree()
{
    Say(ThePlan, Story.vaZuderKnown ? YouKnowTheLock : TheLockIs);
    // Set after the line above has read it; the other way round, TheLockIs would not be spoken.
    Story.vaZuderKnown.set();
    Say(Story.pollyAboard ? VoiceAboard : VoiceNeeded);
    Say(Story.boilerAboard ? BombAboard : BombNeeded);
    if (HasBothParts())
        ImproveBomb({});
    else
        NotReady({});
}

void ThankCaptain()
{
    Say(WeOweYou);
    AlienTalkSegue();
    Story.daredEmerging.clear();
    OfferEach({OpenTheLock, FreeEarth, SorryToWake}, DaredFree);
}

void Emerge()
{
    SetCommIntroMode(CommIntro::FadeIn, kThawTime);
    Say(Warm);
    // A count above zero means the captain met them under the sheet, so no introduction is needed.
    // It has to be read before the reset below.
    if (Story.daredVisits != 0) {
        ThankCaptain();
    } else {
        Say(WhoLitIt);
        Offer(Compose(IAm, CaptainName(), OfThe, FlagshipName(), IAmEnd), ThankCaptain);
        OfferEach({ALodger, AnAccident}, ThankCaptain);
    }
    // From now on Intro takes the free branches, which it tests before daredEmerging. A talk that
    // ends before ThankCaptain clears that flag therefore does not repeat the thaw.
    Story.daredFree.set();
    Story.daredVisits.set(0);
}

void AfterBomb(Phrase answer)
{
    // The table is built before the counter changes, so the first asking gets Directions. On a
    // later visit the counter is 1 and the reply is DirectionsAgain.
    ReplyOnce(answer, {{WhereNow, Story.daredTopic == 0 ? Directions : DirectionsAgain},
                       {HowToBreakIt, TumblersFirst}});
    if (answer == WhereNow)
        Story.daredTopic.set(1);

    OfferEach({WhereNow, HowToBreakIt}, AfterBomb);
    OfferParting(WishUsLuck, NoLuckNeeded);
}

void Intro()
{
    // Tested first because daredFree stays set after the refit, and BeginRefit takes away the
    // boiler; without this branch they would ask for parts again.
    if (Story.bombStage == RefitStage::Begun || Story.bombStage == RefitStage::Complete) {
        SayNext(Story.daredVisits, {KeyGreeting, KeyGreetingAgain});
        AfterBomb({});
    } else if (Story.daredFree && HasBothParts()) {
        Say(PartsComplete);
        ImproveBomb({});
    } else if (Story.daredFree) {
        NotReady({});
    } else if (Story.daredEmerging) {
        Emerge();
    } else {
        CommData.colormap = kColdColors;
        SayNext(Story.daredVisits, {ColdGreeting1, ColdGreeting2, ColdGreeting3, ColdGreeting4});
        DaredShielded({});
    }
}

COMM_ANIM_DESC NowAndThen(int firstFrame, int frameCount, int kind)
{
    return {firstFrame, frameCount, kind, {42, 0}, {840, 2520}};
}

} // namespace

COMM_DESC init_dared_comm()
{
    Story.battleFollows.clear();
    return {
        .intro_func = Intro,
        .stem = "dared",
        .ambient = {NowAndThen(12, 5, ANIM_CYCLE), // Three wards turn,
                    NowAndThen(17, 5, ANIM_CYCLE), NowAndThen(22, 5, ANIM_CYCLE),
                    NowAndThen(27, 20, ANIM_PINGPONG),  // the eye roams behind its loupe,
                    NowAndThen(47, 14, ANIM_PINGPONG),  // a claw tries the padlock,
                    NowAndThen(61, 24, ANIM_PINGPONG)}, // and the tail sways.
        .talk = {1, 11, 0, {14, 0}, {14, 0}},
    };
}

} // namespace ovn
