/*
 * Creates, steers and retires the fleets of GlobData.encounter_q. check_hyperspace_encounter rolls
 * race by race and appends a bare record without ships; StepFleets then gives it ships, a place
 * and an element. While that element has a death function, the fleet is playing its appearing or
 * vanishing pictures; without one it flies after the flagship. When a step returns false,
 * StepFleets removes the fleet from the queue. ReleaseFleets cuts the links to the elements, but
 * the records stay.
 */
#include "game/adventure/hyperspace/roaming_fleets.h"

#include "game/adventure/hyperspace.h"
#include "game/adventure/hyperspace/passages.h"
#include "game/adventure/hyperspace/radar.h"
#include "game/adventure/universe.h"
#include "game/battle/arena.h"
#include "game/battle/effects.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/math/random.h"

namespace ovn {
namespace {

struct Habits {
    int chance = 0; ///< Per cent a day, inside the race's sphere.
    int speed = 0;  ///< Thirty-seconds of a log unit a frame.
    int fewestShips = 1;
    int mostShips = 5;
};

// Indexed by the number of the race, so the rows must keep the order of Race. Rows with two
// numbers take the default of one to five ships.
constexpr std::array<Habits, kRaceCount> kHabits = {{
    {20, 640},      // Videzi
    {0, 432, 0, 0}, // Dared
    {0, 384, 0, 0}, // Earthling
    {20, 640},      // Zuz
    {40, 640},      // Zivav
    {0, 560, 0, 0}, // Rorezezu
    {20, 768},      // Zedere
    {40, 640},      // Veroz
    {60, 800},      // Ravuvuzid
    {40, 480},      // Razur
    {40, 336},      // Daz
    {60, 480},      // Rorar
    {0, 640, 1, 1}, // Ozevari
    {30, 320},      // Zivizi
    {60, 400},      // Vidizir
    {40, 432},      // Vudad
    {2, 960, 1, 1}, // Zerizuvev
    {30, 288},      // Doved
    {70, 480},      // Kalvex
    {0, 640},       // VavEzaZiz
    {0, 576, 0, 0}, // Roruze
    {70, 480},      // DudoVi
    {60, 480},      // RorarRebel
    {0, 0, 0, 0},   // Drone
}};

constexpr int kCertain = 100;
constexpr int kChanceOfAnotherShip = 50;
constexpr int kChanceOfRescue = 30;
constexpr int kChancePerProbeLevel = 2;

// In universe units.
constexpr std::uint16_t kEverywhere = 20000;
constexpr int kLeash = 100; ///< How far a fleet gives chase beyond its sphere.
constexpr POINT kFleetViewReach = {63, 50};

constexpr int kMostPlacingDraws = 100'000;
constexpr int kSteeringPause = 3;

/// The last pictures of the star set show a fleet appearing. The very last is the fleet itself.
constexpr int kAppearingPictures = 9;
constexpr int kReturnDelay = 100;

const Habits& HabitsOf(Race race)
{
    return kHabits.at(static_cast<std::size_t>(race));
}

// At 100 every remainder from 0 to 99 passes, and at 0 none does.
bool Rolls(int percent)
{
    return ToWord(ZEB_Random()) % kCertain < percent;
}

bool IsNearerThan(POINT a, POINT b, int distance)
{
    return LengthSquared(a - b) < LengthSquared({distance, 0});
}

bool IsAbroad(Race race)
{
    return std::any_of(GlobData.encounter_q.begin(), GlobData.encounter_q.end(),
                       [race](const ENCOUNTER& fleet) { return fleet.race == race; });
}

/// For the races without a sphere, which send one fleet at a time. Returns the chance of it.
int PlanRover(ENCOUNTER& fleet)
{
    int chance = HabitsOf(fleet.race).chance;
    fleet.radius = kEverywhere;
    if (fleet.race == Race::Zerizuvev) {
        fleet.one_shot = true;
        // Until the starbase is allied the chance is certain; afterwards the level decides, so
        // level 3 gives 6 per cent.
        chance = Story.starbaseAllied ? kChancePerProbeLevel * Story.probeLevel.get() : kCertain;
    } else if (fleet.race == Race::Ozevari && (GlobData.sis.fuel == 0 || GS_OZEVARI_CALL) &&
               Story.ozevariMood < OzevariMood::Hostile) {
        fleet.one_shot = true;
        chance = GS_OZEVARI_CALL ? kCertain : kChanceOfRescue;
    }
    if (IsAbroad(fleet.race))
        return 0;
    if (fleet.race == Race::Ozevari && chance == kCertain)
        GS_OZEVARI_COMING.set();
    return chance;
}

void RollForFleet(Race race, const FLEET_INFO& sphere)
{
    ENCOUNTER fleet{.origin = sphere.location,
                    .radius = ToWord(sphere.strength * kSphereDiameterPerStrength / 2),
                    .race = race};
    // Must come before the distance test: for a race of unlimited strength, PlanRover replaces the
    // radius computed from the strength.
    const int chance =
        sphere.strength == kUnlimitedStrength ? PlanRover(fleet) : HabitsOf(race).chance;
    if (IsNearerThan(FlagshipPosition(), fleet.origin, fleet.radius) && Rolls(chance))
        AppendLink(GlobData.encounter_q, fleet);
}

// Starts from the fewest and tosses a coin for each further place, so a range of one to five
// averages three ships.
void RollShips(ENCOUNTER& fleet)
{
    const Habits& habits = HabitsOf(fleet.race);
    fleet.ship_count = ToByte(habits.fewestShips);
    for (int i = habits.fewestShips; i < habits.mostShips; ++i) {
        if (Rolls(kChanceOfAnotherShip))
            ++fleet.ship_count;
    }
    const FLEET_INFO& design = *FindFleet(fleet.race);
    std::fill_n(fleet.ships.begin(), fleet.ship_count,
                EncounterShip{fleet.race, design.crew_level, design.max_crew, design.max_energy});
}

/// Looks for a place that is both on the radar and in the fleet's sphere.
bool RollPlace(ENCOUNTER& fleet)
{
    // The sphere may overlap the radar only in a sliver, which can take many draws. If all of them
    // miss, Materialize fails and the fleet is dropped.
    for (int i = 0; i < kMostPlacingDraws; ++i) {
        const std::uint32_t draw = ZEB_Random();
        // One draw serves both axes. In x, an offset of 0 to 1007 less the reach of 504 gives -504
        // to 503, and clamping moves places outside the universe to its edge.
        const POINT offset = {ToWord(draw) % (2 * kRadarReach.x),
                              ToWord(draw >> 16) % (2 * kRadarReach.y)};
        fleet.location = ClampToUniverse(FlagshipPosition() - kRadarReach + offset);
        if (LengthSquared(fleet.location - fleet.origin) <= LengthSquared({fleet.radius, 0})) {
            const POINT log = UniverseToLog(fleet.location);
            fleet.log_x = log.x;
            fleet.log_y = log.y;
            return true;
        }
    }
    return false;
}

/// As an element's death function, this keeps it alive while its pictures play: backwards if it has
/// hit points.
void encounter_transition(ELEMENT& element)
{
    Revive(element);
    if (!EveryPause(element.turn_wait, 1))
        return;
    const bool leaving = element.hit_points != 0;
    // The index wraps to 0 after the last picture. Clearing the death function there hands the
    // fleet from StepTransition over to Fly.
    if (!leaving && GetFrameIndex(IncFrameIndex(element.current.image)) == 0)
        element.death = nullptr;
    else
        StepFrame(element, leaving ? -1 : 1);
}

void encounter_collision(ELEMENT& element, ELEMENT& other, const Contact&)
{
    if (!other.isShip() || !GameActivity.has(ACTF_BATTLE_ON))
        return;
    Depart(other, element, Departure::ToFleet);
    for (ENCOUNTER& fleet : GlobData.encounter_q) {
        if (fleet.element)
            fleet.element->flags.set(ELEM_NO_CONTACT | ELEM_SKIP_KIN);
    }
    // Read twice later: Chase stops steering, and ReleaseFleets can tell which fleet caught the
    // flagship.
    element.target = &other;
    element.velocity = {};
}

/// False when the fleet is not to be seen again.
bool Materialize(ENCOUNTER& fleet)
{
    if (InQuasispace())
        return false;
    // A reforming fleet waits out a delay before it shows again, but one that comes only once, or
    // has no ships left, goes for good.
    if (std::exchange(fleet.reforming, false)) {
        fleet.transition = kReturnDelay;
        if (fleet.one_shot || fleet.ship_count == 0)
            return false;
    }
    const bool fresh = fleet.ship_count == 0;
    if (fresh) {
        RollShips(fleet);
        if (!RollPlace(fleet))
            return false;
    }

    // Counts back from the last picture: a settled fleet with transition 0 gets 1, the fleet
    // itself; one vanishing at -3 resumes at 3; a delay of 100 is cut to 9.
    const int fromEnd =
        fresh ? kAppearingPictures : std::clamp(std::abs(fleet.transition), 1, kAppearingPictures);
    ELEMENT element =
        HyperElement(fleet.location, StarImages().count() - fromEnd, encounter_collision);
    if (fresh || fleet.transition != 0)
        element.death = encounter_transition;
    element.hit_points = fleet.transition < 0 ? 1 : 0;
    element.turn_wait = 1;
    element.primitive.type = PrimitiveType::None;
    element.flags.set(ELEM_STILL | ELEM_NO_CONTACT);
    fleet.element = InsertElement(element, disp_q.tail);
    return fleet.element != nullptr;
}

/// Turns a facing toward the flagship, or two at half speed. Returns this frame's step, with y
/// growing upward.
POINT Chase(const ENCOUNTER& fleet)
{
    ELEMENT& element = *fleet.element;
    const POINT step = GetNextVelocityComponents(element.velocity, 1);
    if (!CountDown(element.thrust_wait) || element.target)
        return step;
    const int facing = element.travelFacing();
    const int wanted = FacingOf(FlagshipPosition() - fleet.location);
    // A matching facing is enough only for a moving fleet; one at rest still needs a velocity.
    if (facing == wanted && step != POINT{})
        return step;

    // At facing 2 with 5 wanted, the difference of -3 wraps into the upper half, so the turn is
    // +2, to facing 4 at half speed.
    const int sharpness = FacingWithin(facing, wanted, 2) ? 1 : 2;
    const int turn = NormalizeFacing(facing - wanted) >= kFacingAft ? sharpness : -sharpness;
    SetVelocityComponents(element.velocity,
                          Ahead(facing + turn, HabitsOf(fleet.race).speed / sharpness));
    element.thrust_wait = kSteeringPause;
    return GetNextVelocityComponents(element.velocity, 1);
}

bool Fly(ENCOUNTER& fleet)
{
    ELEMENT& element = *fleet.element;
    element.life_span = 1;
    const POINT step = Chase(fleet);
    fleet.log_x += step.x;
    // Log units grow downward and the step upward, hence the minus.
    fleet.log_y -= step.y;
    fleet.location = LogToUniverse({fleet.log_x, fleet.log_y});
    if (IsNearerThan(fleet.location, fleet.origin, fleet.radius + kLeash))
        return true;

    // With no life left the element reaches its death function, where the hit point makes the
    // pictures run backwards. The -1 starts StepTransition's count toward removal.
    element.flags.set(ELEM_NO_CONTACT);
    element.life_span = 0;
    if (fleet.transition != 0)
        return false;
    fleet.transition = -1;
    element.death = encounter_transition;
    element.hit_points = 1;
    return true;
}

bool StepTransition(ENCOUNTER& fleet)
{
    ELEMENT& element = *fleet.element;
    if (fleet.transition == 0 || element.turn_wait != 0)
        return true;
    // From 100 the count passes 99 to 9 with the picture held, and the stamp is switched on at 8.
    // A leaving fleet counts down from -1 and is removed at -9.
    if (--fleet.transition >= kAppearingPictures)
        ++element.turn_wait; // Holds the first picture.
    else
        element.primitive.type = PrimitiveType::Stamp;
    return fleet.transition > -kAppearingPictures;
}

/// False when the fleet has been left behind for good.
bool Show(const ENCOUNTER& fleet)
{
    ELEMENT& element = *fleet.element;
    // Out of view but within radar reach, a fleet flies on without picture or contact; beyond that
    // reach it is dropped.
    if (!IsWithin(fleet.location, FlagshipPosition(), kFleetViewReach)) {
        element.flags.set(ELEM_NO_CONTACT);
        element.primitive.type = PrimitiveType::None;
        return IsWithin(fleet.location, FlagshipPosition(), kRadarReach);
    }

    element.next.location = LogToArena({fleet.log_x, fleet.log_y});
    // The fleet has just come into view or is still appearing. Its current place may be stale, so
    // it is set to the next one, and the contact shape follows before contact is allowed.
    if (element.has(ELEM_NO_CONTACT) && fleet.transition == 0) {
        element.current.location = element.next.location;
        element.primitive.type = PrimitiveType::Stamp;
        if (!element.death) {
            element.flags.clear(ELEM_NO_CONTACT);
            element.intersect.stamp.origin = WorldToPixels(element.current.location);
        }
    }
    return true;
}

bool StepFleet(ENCOUNTER& fleet)
{
    if (!fleet.element && !Materialize(fleet))
        return false;
    return (fleet.element->death ? StepTransition(fleet) : Fly(fleet)) && Show(fleet);
}

} // namespace

void check_hyperspace_encounter()
{
    int race = 0;
    // The number follows the queue, so race_q must be in the order of Race, and entries of
    // strength 0 still count.
    for (const FLEET_INFO& sphere : GlobData.race_q) {
        if (sphere.strength != 0 && GameActivity.has(ACTF_BATTLE_ON))
            RollForFleet(static_cast<Race>(race), sphere);
        ++race;
    }
    // A call lasts for one check, whether or not a fleet answered it.
    GS_OZEVARI_CALL.clear();
}

void StepFleets()
{
    ForAllLinks(GlobData.encounter_q, [](ENCOUNTER& fleet) {
        if (StepFleet(fleet))
            return;
        if (fleet.element) {
            // Without its death function the element cannot revive itself, and so ends with its
            // fleet.
            fleet.element->life_span = 0;
            fleet.element->death = nullptr;
        }
        EraseLink(GlobData.encounter_q, fleet);
    });
}

void ReleaseFleets()
{
    QUEUE<ENCOUNTER>& fleets = GlobData.encounter_q;
    ForAllLinks(fleets, [&](ENCOUNTER& fleet) {
        // The elements must still exist here, as their target is read. With the pointer cleared, a
        // later StepFleets builds a new element from the record.
        const ELEMENT* element = std::exchange(fleet.element, nullptr);
        if (element && element->target) {
            RemoveQueue(fleets, fleet);
            InsertQueue(fleets, fleet, fleets.head);
        }
    });
}

} // namespace ovn
