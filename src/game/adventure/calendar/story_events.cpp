/*
 * Carries out the story events that reach EventHandler. Handlers change fleets and story fields,
 * and many queue their own successor, either with AddEvent or with SetRaceDest, whose arrival
 * event Travel runs when the trip is over. MoveFleets is the daily pulse: it lets the fleets grow
 * and travel, then queues itself for the next day. The campaigns are small state machines that
 * find their next step from a story field, a fleet's location or its growth. AddInitialGameEvents
 * sets the chains going.
 */
#include "game/adventure/calendar/story_events.h"

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/star_lookup.h"
#include "game/adventure/universe.h"
#include "game/battle/allies.h"
#include "game/battle/angles.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"

namespace ovn {
namespace {

constexpr int kWeek = 7;
constexpr int kFortnight = 14;
constexpr int kHalfYear = 182;

// Only for races that have a fleet record, since the result of FindFleet is dereferenced at once.
FLEET_INFO& Fleet(Race race)
{
    return *FindFleet(race);
}

// Strength 0 is what the other functions take as the sign of a lost fleet: MoveFleets passes over
// it, so a trip under way stops and its arrival event doesn't run.
void Destroy(FLEET_INFO& fleet)
{
    fleet.strength = 0;
    fleet.alliance = Alliance::Gone;
}

void ClearAll(const auto&... fields)
{
    (fields.clear(), ...);
}

/// Nothing happens to a place before the player's eyes: the event is put off for a week.
bool PutOffWhileVisiting(SpecialSystem system, StoryEvent id)
{
    if (!GameActivity.is(ACT_SOLAR_SYSTEM) || !IsCurrentSystem(system))
        return false;
    AddEvent({.days = kWeek}, id);
    // Tells the caller to return without doing anything, as the event is already queued again.
    return true;
}

// Growth and travel.

constexpr int kMaxStrength = 2794;
constexpr int kGrowthFractions = 256;

// Splits the daily loss into whole ships and 256ths of a ship. A loss of 100 over 14 days gives
// growth -7 and fraction 2 * 256 / 14 = 36. The whole part has to fit a signed byte.
void SetDailyLoss(FLEET_INFO& fleet, int loss, int days)
{
    fleet.growth = static_cast<std::int8_t>(-(loss / days));
    fleet.growth_fraction = static_cast<std::uint8_t>(loss % days * kGrowthFractions / days);
}

void LoseHalfOver(int days, FLEET_INFO& fleet)
{
    // Starts the countdown in Grow from a known point, whatever an earlier loss has left there.
    fleet.growth_error = kSteadyGrowthError;
    SetDailyLoss(fleet, fleet.strength / 2, days);
}

void StopLosses(FLEET_INFO& fleet)
{
    fleet.growth = 0;
    fleet.growth_fraction = 0;
}

void Grow(FLEET_INFO& fleet)
{
    int strength = fleet.strength + fleet.growth;
    // The error counts down by the fraction each day, and on the day it runs out one more ship
    // comes or goes. With fraction 36 it goes 127, 91, 55, 19; since 19 <= 36, the fourth day
    // takes the extra ship and the byte wraps to 239. A growth of 0 counts as a loss here, so
    // losses below one ship a day work too.
    if (fleet.growth_error <= fleet.growth_fraction)
        strength += fleet.growth > 0 ? 1 : -1;
    fleet.growth_error = static_cast<std::uint8_t>(fleet.growth_error - fleet.growth_fraction);

    if (strength < 1)
        Destroy(fleet);
    else
        fleet.strength = static_cast<std::uint16_t>(std::min(strength, kMaxStrength));
}

void Travel(FLEET_INFO& fleet)
{
    // Divides what is left of the way by the days left, so rounding is made up for as the fleet
    // goes, and on the last day it lands exactly on its destination. MoveFleets calls this only
    // while days_left isn't 0.
    fleet.location += (fleet.destination - fleet.location) / fleet.days_left;
    // The arrival event finds days_left at 0 and the fleet at its destination, which several
    // campaigns test. It may send the same fleet off again at once.
    if (--fleet.days_left == 0)
        EventHandler(fleet.arrival_event);
}

void MoveFleets()
{
    for (FLEET_INFO& fleet : GlobData.race_q) {
        if (fleet.strength == 0 || fleet.strength == kUnlimitedStrength)
            continue;
        Grow(fleet);
        // The strength is tested again because Grow may just have destroyed the fleet.
        if (fleet.strength != 0 && fleet.days_left != 0)
            Travel(fleet);
    }
    // Comes after the loop, so that the check sees where the fleets are now.
    if (GameActivity.is(ACT_HYPERSPACE) && !InQuasispace())
        check_hyperspace_encounter();
    AddEvent({.days = 1}, FLEET_MOVE_EVENT);
}

// The monthly portal.

void OpenPortal()
{
    constexpr int kDaysOpen = 3;
    GS_PORTAL_OPEN.set();
    AddEvent({.days = kDaysOpen}, PORTAL_CLOSE_EVENT);
}

void ScheduleNextMonthsPortal()
{
    constexpr int kOpeningDay = 17;
    // The day offset leads to the 17th of next month, from either side: ClosePortal runs on the
    // 20th, and 20 - 3 = 17. From the first date, 17 February, the offset is 0 and the first
    // opening falls on 17 March.
    AddEvent({.months = 1, .days = kOpeningDay - GlobData.clock.date.day}, PORTAL_OPEN_EVENT);
}

void ClosePortal()
{
    GS_PORTAL_OPEN.clear();
    ScheduleNextMonthsPortal();
}

// The Clearance.

/// Destroys the fleets at `here`, and finds the nearest one left. The Zivizi always come first.
const FLEET_INFO* ClearAndFindNextVictim(POINT here)
{
    const FLEET_INFO* nearest = nullptr;
    for (FLEET_INFO& fleet : GlobData.race_q) {
        // These are neither destroyed nor chosen as a victim, even when they are at `here`.
        if (fleet.species == Species::Kalvex || fleet.species == Species::DudoVi ||
            fleet.strength == kUnlimitedStrength)
            continue;
        // Done before the strength is tested, so that a fleet destroyed just now isn't chosen as
        // the next victim.
        if (fleet.location == here)
            Destroy(fleet);
        if (fleet.strength == 0)
            continue;
        if (fleet.species == Species::Zivizi)
            return &fleet;
        // Squared distances sort like real ones and need no root. Of two equally near fleets, the
        // earlier in the queue stays.
        if (!nearest ||
            LengthSquared(fleet.location - here) < LengthSquared(nearest->location - here))
            nearest = &fleet;
    }
    return nearest;
}

void LoseGame()
{
    GameActivity.clear(ACTF_BATTLE_ON);
    GlobData.sis.crew = kFlagshipLost;
    Story.clearanceComplete.set();
}

// One leg of the Clearance. Each arrival runs it again through DUDOVI_TARGET_EVENT: the fleets at
// the place reached are destroyed, and the DudoVi leave for the next victim. When none is left
// they head for kHomeStar, and reaching it loses the game.
void ChooseDudoViTarget()
{
    constexpr int kUnitsPerDay = 158;
    constexpr int kLongestTrip = 255;
    // Only the start can be put off. Once clearanceBegun is set, the player's whereabouts no
    // longer matter.
    if (!Story.clearanceBegun && PutOffWhileVisiting(SpecialSystem::VaZuder, DUDOVI_TARGET_EVENT))
        return;

    const POINT here = Fleet(Race::DudoVi).location;
    const FLEET_INFO* victim = ClearAndFindNextVictim(here);
    if (!victim && here == kHomeStar)
        return LoseGame();

    Story.clearanceBegun.set();
    ClearAll(Story.dudoViGreetings, Story.dudoViFirstTopic, Story.dudoViSecondTopic,
             Story.dudoViThirdTopic, Story.kalvexGreetings);
    const POINT target = victim ? victim->location : kHomeStar;
    // At least one day, because MoveFleets doesn't move a fleet with 0 days left and its arrival
    // would never come; at most 255, the most that the byte days_left can hold. A distance of 1000
    // takes 1000 / 158 = 6 days.
    const int days = std::clamp(Length(target - here) / kUnitsPerDay, 1, kLongestTrip);
    SetRaceDest(Race::DudoVi, target, days, DUDOVI_TARGET_EVENT);
}

void StartClearance()
{
    // Once the Razur and Veroz campaign has begun, the first target waits a year. The question
    // isn't asked again then, as the queued event goes straight to ChooseDudoViTarget.
    if (Story.razurVerozCampaign != 0)
        AddEvent({.years = 1}, DUDOVI_TARGET_EVENT);
    else
        ChooseDudoViTarget();
}

// Campaigns and migrations.

void MigrateZivav()
{
    constexpr POINT kRorarSpace = {4970, 400};
    constexpr POINT kZivavSpace = {502, 401};
    constexpr int kMonthsAtHome = 3;

    FLEET_INFO& zivav = Fleet(Race::Zivav);
    if (zivav.strength == 0)
        return;
    const bool outbound = Story.zivavMigration.get() % 2 != 0;
    // days_left may also be 0 before the first trip, so the count tells a fleet that has arrived
    // from one that hasn't left.
    const bool arrived = Story.zivavMigration != 0 && zivav.days_left == 0;

    if (arrived && (outbound || zivav.location == kRorarSpace)) {
        Destroy(zivav);
        Story.zivavRejoinedRorar.set();
        RevealFleet(Race::Rorar);
        Story.zivavMigration.add(1);
    } else if (arrived && zivav.location == kZivavSpace && Story.zivavMigrationPending) {
        // With the flag cleared, the event three months later skips this branch and takes the last
        // one, which sends the fleet out again.
        Story.zivavMigrationPending.clear();
        AddEvent({.months = kMonthsAtHome}, ZIVAV_MIGRATION_EVENT);
    } else {
        Story.zivavMigrationPending.set();
        Story.zivavMigrationAskedAbout.clear();
        // Turning round takes as many days as the trip has lasted: with 132 of 182 days left, 182
        // - 132 = 50. From home, days_left is 0 and the trip takes the full 182.
        SetRaceDest(Race::Zivav, outbound ? kZivavSpace : kRorarSpace, kHalfYear - zivav.days_left,
                    ZIVAV_MIGRATION_EVENT);
        Story.zivavMigration.add(1);
    }
}

enum RavuvuzidStage { kNotSent, kMarching, kFighting, kReturning, kBackHome };

constexpr POINT kRavuvuzidSpace = {2535, 8358};

// Each run goes one stage further, and the arrival event of a trip brings the next run. The
// fighting is a trip as well: the fleet is already at the front, so the 14 days pass without
// movement and serve as a timer.
void AdvanceRavuvuzidCampaign()
{
    constexpr POINT kFront = {4879, 7201};

    FLEET_INFO& fleet = Fleet(Race::Ravuvuzid);
    const int stage = Story.ravuvuzidCampaign.get() + 1;
    if (stage <= kReturning && fleet.strength != 0) {
        if (stage == kFighting)
            LoseHalfOver(kFortnight, fleet);
        if (stage == kReturning)
            StopLosses(fleet);
        SetRaceDest(Race::Ravuvuzid, stage == kReturning ? kRavuvuzidSpace : kFront, kFortnight,
                    RAVUVUZID_CAMPAIGN_EVENT);
    }
    Story.ravuvuzidCampaign.set(stage);
    // Lets AdvanceVidizirCampaign send the fleet on to the battlefield. The stage must be stored
    // before this, because CallRavuvuzidToWar reads it.
    if (stage == kBackHome && Story.vidizirRavuvuzidWar)
        EventHandler(VIDIZIR_CAMPAIGN_EVENT);
}

constexpr POINT kBattlefield = {2517, 8214};

void BeginVidizirWar()
{
    constexpr int kDaysToAnnihilation = 128;
    Story.vidizirRavuvuzidWar.set();
    Story.helixUnguarded.set();
    Story.ravuvuzidSpaceGreetings.clear();
    for (const Race race : {Race::Vidizir, Race::Ravuvuzid})
        SetDailyLoss(Fleet(race), Fleet(race).strength, kDaysToAnnihilation);
    // The Vidizir arrive a day before the 128 days of losses are over, and the arrival event
    // destroys what is left of both fleets.
    SetRaceDest(Race::Vidizir, kBattlefield, kDaysToAnnihilation - 1, VIDIZIR_CAMPAIGN_EVENT);
    EndAlliance(Race::Ravuvuzid);
}

// A fleet on its own campaign is first marched home. Setting kReturning makes its arrival count as
// kBackHome, which leads here again by way of AdvanceVidizirCampaign. A fleet that is already
// returning just finishes its trip.
void CallRavuvuzidToWar()
{
    constexpr int kForcedMarchDays = 10;
    const int stage = Story.ravuvuzidCampaign.get();
    if (stage == kMarching || stage == kFighting) {
        SetRaceDest(Race::Ravuvuzid, kRavuvuzidSpace, kForcedMarchDays, RAVUVUZID_CAMPAIGN_EVENT);
        Story.ravuvuzidCampaign.set(kReturning);
    } else if (stage != kReturning) {
        // One day longer than the Vidizir need, so that they arrive first and their event settles
        // the battle for both.
        SetRaceDest(Race::Ravuvuzid, kBattlefield, Fleet(Race::Vidizir).days_left + 1);
    }
}

// The first run sends the fleet to the border, the arrival there begins the war, and the arrival
// at the battlefield ends both fleets. A call from AdvanceRavuvuzidCampaign during the war finds
// days_left above 0 and only sends the Ravuvuzid on.
void AdvanceVidizirCampaign()
{
    constexpr POINT kBorder = {2500, 8070};
    constexpr int kDaysToBorder = 90;

    FLEET_INFO& vidizir = Fleet(Race::Vidizir);
    if (vidizir.location == kBattlefield) {
        Destroy(vidizir);
        Destroy(Fleet(Race::Ravuvuzid));
    }
    if (vidizir.strength == 0)
        return;
    if (!Story.vidizirRavuvuzidWar && vidizir.destination != kBorder)
        return SetRaceDest(Race::Vidizir, kBorder, kDaysToBorder, VIDIZIR_CAMPAIGN_EVENT);
    // Has to precede CallRavuvuzidToWar, which times the other fleet by the days_left set in here.
    if (vidizir.days_left == 0)
        BeginVidizirWar();
    CallRavuvuzidToWar();
}

void MarchRazurAndVeroz(POINT razurGoal, POINT verozGoal)
{
    constexpr int kDays = 21;
    ClearAll(Story.razurSpaceGreetings, Story.razurCampaignTopic, Story.verozSpaceGreetings,
             Story.verozCampaignTopic);
    // Only the Razur carry the arrival event; if both did, each march would advance the campaign
    // twice.
    SetRaceDest(Race::Razur, razurGoal, kDays, RAZUR_VEROZ_CAMPAIGN_EVENT);
    SetRaceDest(Race::Veroz, verozGoal, kDays);
}

// Marches out for 21 days, fights for twice 80 days and marches home. The field is raised first,
// so `stage` is the step to do now and the field already holds the next.
void AdvanceRazurVerozCampaign()
{
    enum Stage { kAtHome, kOnTheWay, kFirstHalf, kUnused, kSecondHalf };
    constexpr POINT kRazurFront = {7208, 7000};
    constexpr POINT kVerozFront = {6479, 7541};
    constexpr POINT kRazurSpace = {8534, 8797};
    constexpr POINT kVerozSpace = {7468, 9246};
    constexpr int kDaysOfWar = 160;

    FLEET_INFO& razur = Fleet(Race::Razur);
    FLEET_INFO& veroz = Fleet(Race::Veroz);
    const int stage = Story.razurVerozCampaign.get();
    Story.razurVerozCampaign.add(1);
    // The arrival at home comes with stage 5 and ends the campaign here.
    if (stage > kSecondHalf || razur.strength == 0)
        return;

    if (stage == kAtHome) {
        MarchRazurAndVeroz(kRazurFront, kVerozFront);
    } else if (stage == kOnTheWay) {
        AddEvent({.days = kDaysOfWar / 2}, RAZUR_VEROZ_CAMPAIGN_EVENT);
        LoseHalfOver(kDaysOfWar, razur);
        // A strength of 0 or 1 halves to nothing, and the growth of the Veroz is then left as it
        // was.
        if (veroz.strength / 2 != 0)
            LoseHalfOver(kDaysOfWar, veroz);
        ClearAll(Story.razurAllyTopics, Story.verozAllyTopics);
    } else if (stage == kFirstHalf) {
        AddEvent({.days = kDaysOfWar / 2}, RAZUR_VEROZ_CAMPAIGN_EVENT);
        // Replaces the 3 that add(1) has just stored, so that the next event finds kSecondHalf.
        Story.razurVerozCampaign.set(kSecondHalf);
    } else {
        StopLosses(razur);
        StopLosses(veroz);
        ClearAll(Story.razurAllyTopics, Story.verozAllyTopics);
        MarchRazurAndVeroz(kRazurSpace, kVerozSpace);
    }
}

// Has no stage field: a growth other than 0 means that the losses of the ambush are running, and
// the location tells the other steps apart. The fleet travels 30 days, loses ships for 14, and
// goes home for 30 with no further event.
void MigrateVudad()
{
    constexpr POINT kAmbush = {6858, 577};
    constexpr POINT kVudadSpace = {6392, 2200};
    constexpr int kTripDays = 30;

    FLEET_INFO& vudad = Fleet(Race::Vudad);
    if (vudad.strength == 0)
        return;
    if (vudad.growth != 0) {
        Story.vudadAmbushed.set();
        StopLosses(vudad);
        SetRaceDest(Race::Vudad, kVudadSpace, kTripDays);
    } else if (vudad.location == kAmbush) {
        AddEvent({.days = kFortnight}, VUDAD_MIGRATION_EVENT);
        LoseHalfOver(kFortnight, vudad);
    } else {
        SetRaceDest(Race::Vudad, kAmbush, kTripDays, VUDAD_MIGRATION_EVENT);
    }
}

// Single turns of the story.

void ThreatenVavEzaZiz()
{
    constexpr int kMonthsOfSiege = 6;
    if (PutOffWhileVisiting(SpecialSystem::VavEzaZizHome, VAVEZAZIZ_THREAT_EVENT))
        return;
    Story.vavEzaZizDistress.set(DistressStage::UnderAttack);
    AddEvent({.months = kMonthsOfSiege}, VAVEZAZIZ_DEFEAT_EVENT);
}

void DefeatVavEzaZiz()
{
    // If the distress is back at None by the time this falls due, the fleet is spared.
    if (PutOffWhileVisiting(SpecialSystem::VavEzaZizHome, VAVEZAZIZ_DEFEAT_EVENT) ||
        Story.vavEzaZizDistress == DistressStage::None)
        return;
    Destroy(Fleet(Race::VavEzaZiz));
    Story.vavEzaZizDistress.set(DistressStage::Destroyed);
}

void WelcomeRorezezu()
{
    constexpr int kCrewDiscount = 2;
    FormAlliance(Race::Rorezezu);
    // The cost stops at 1: from 3 it falls to 1, and from 2 to 1 as well, not to 0.
    GlobData.crew_cost = static_cast<std::uint8_t>(std::max(1, GlobData.crew_cost - kCrewDiscount));
    Story.crewHired.clear();
}

void WithdrawZedere()
{
    if (PutOffWhileVisiting(SpecialSystem::ZedereHome, ZEDERE_WITHDRAW_EVENT) ||
        Fleet(Race::Zedere).strength == 0)
        return;
    EndAlliance(Race::Zedere);
    Story.zedereWithdrawn.set();
    // Sets the strength alone, since Destroy would also replace the alliance that EndAlliance has
    // just settled.
    Fleet(Race::Zedere).strength = 0;
}

void SplitRorar()
{
    constexpr POINT kRebelSpace = {5150, 0};
    FLEET_INFO& loyal = Fleet(Race::Rorar);
    FLEET_INFO& rebels = Fleet(Race::RorarRebel);
    rebels.location = kRebelSpace;
    // Both sides get two thirds of the old strength, not a half: 900 becomes 600 loyal and 600
    // rebel.
    rebels.strength = loyal.strength = static_cast<std::uint16_t>(2 * loyal.strength / 3);
    RevealFleet(Race::RorarRebel);
}

void MultiplyProbes()
{
    constexpr int kHighestLevel = 4;
    if (Story.stopCodeKnown || Story.probeLevel >= kHighestLevel)
        return;
    Story.probeLevel.add(1);
    // Queued only after a rise, so the growth ends for good when the level has reached 4 or the
    // stop code is known.
    AddEvent({.days = kHalfYear}, ZERIZUVEV_GROWTH_EVENT);
}

void ThinProbes()
{
    constexpr int kDaysPerLevel = 23;
    // Looks at the level before it is lowered: from 2 it queues another event and drops to 1, and
    // from 1 it drops to 0 and queues none.
    if (Story.probeLevel > 1)
        AddEvent({.days = kDaysPerLevel}, ZERIZUVEV_DECLINE_EVENT);
    if (Story.probeLevel > 0)
        Story.probeLevel.add(-1);
}

} // namespace

// The clock must have its date by now, as the offsets count from today.
void AddInitialGameEvents()
{
    constexpr int kYearsUntilClearance = 4;
    AddEvent({.days = 1}, FLEET_MOVE_EVENT);
    ScheduleNextMonthsPortal();
    AddEvent({.years = kYearsUntilClearance}, DUDOVI_START_EVENT);
    // Runs at once instead of being queued, so the first rise comes on the first day; the handler
    // queues the next.
    EventHandler(ZERIZUVEV_GROWTH_EVENT);
}

void EventHandler(StoryEvent id)
{
    switch (id) {
    case PORTAL_OPEN_EVENT:
        return OpenPortal();
    case PORTAL_CLOSE_EVENT:
        return ClosePortal();
    case FLEET_MOVE_EVENT:
        return MoveFleets();
    case DUDOVI_START_EVENT:
        return StartClearance();
    case ZIVAV_MIGRATION_EVENT:
        return MigrateZivav();
    case RAVUVUZID_CAMPAIGN_EVENT:
        return AdvanceRavuvuzidCampaign();
    case VAVEZAZIZ_THREAT_EVENT:
        return ThreatenVavEzaZiz();
    case VAVEZAZIZ_DEFEAT_EVENT:
        return DefeatVavEzaZiz();
    case ROREZEZU_ALLY_EVENT:
        return WelcomeRorezezu();
    case RAZUR_VEROZ_CAMPAIGN_EVENT:
        return AdvanceRazurVerozCampaign();
    case DUDOVI_TARGET_EVENT:
        return ChooseDudoViTarget();
    case ZEDERE_WITHDRAW_EVENT:
        return WithdrawZedere();
    case VIDIZIR_CAMPAIGN_EVENT:
        return AdvanceVidizirCampaign();
    case VUDAD_MIGRATION_EVENT:
        return MigrateVudad();
    case VIDEZI_STATE_EVENT:
        return Story.waddingSearch.set(WaddingSearch::Found);
    case RORAR_SPLIT_EVENT:
        return SplitRorar();
    case ZERIZUVEV_GROWTH_EVENT:
        return MultiplyProbes();
    case ZERIZUVEV_DECLINE_EVENT:
        return ThinProbes();
    case NO_EVENT:
        return;
    }
}

// Replaces a trip under way together with its arrival event. `days` must lie between 1 and 255: it
// is stored in a byte, and with 0 the fleet wouldn't move and `arrival` wouldn't run.
void SetRaceDest(Race race, POINT destination, int days, StoryEvent arrival)
{
    FLEET_INFO& fleet = Fleet(race);
    fleet.destination = destination;
    fleet.days_left = static_cast<std::uint8_t>(days);
    fleet.arrival_event = arrival;
}

} // namespace ovn
