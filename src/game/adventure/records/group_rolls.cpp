/*
 * Decides by chance which race patrols a star, in how many groups, with which ships, and where
 * each group starts. RollPatrol walks a table of races and settles on one at most; the caller then
 * uses RollGroupShips to fill the NPC ship queue for each group, and PlaceGroup to give a launched
 * group its orders. All the rolls draw on ZEB_Random, so adding, removing or reordering draws
 * changes the results of those that follow.
 */
#include "game/adventure/records/group_rolls.h"

#include "game/battle/allies.h"
#include "game/battle/angles.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/math/random.h"

namespace ovn {
namespace {

constexpr int kPercent = 100;
constexpr int kChanceAtCentre = 70;
constexpr int kChanceAtEdge = 10;

struct Draw {
    int low;
    int high;
};

/// The halves of one number of the game's generator.
Draw DrawHalves()
{
    // One number serves two rolls, each from 0 to 65535: 0x00030010 gives low 16 and high 3.
    // Neither is negative, so the remainders taken from them are not either.
    const std::uint32_t number = ZEB_Random();
    return {static_cast<int>(number & 0xFFFF), static_cast<int>(number >> 16)};
}

/// The races that fly in star systems by chance, in the order of their fleets.
struct Traveller {
    Race race;
    int chance; ///< In percent; it counts only while the race has no bounded sphere.
    SpecialSystem home = SpecialSystem::None;
    int crowding = kChanceAtCentre; ///< Up to half as many groups are at its home.
};

// Multiplied by the probe level in RollPatrol, so level 3 makes 15 percent.
constexpr int kChancePerProbeLevel = 5;
// Halved, this leaves one possible result, a single group, which RollPatrol then raises to its
// minimum for a home star.
constexpr int kDeserted = 2;

constexpr std::array<Traveller, 16> kTravellers = {{
    {Race::Zuz, 20, SpecialSystem::ZuzHome},
    {Race::Zivav, 20, SpecialSystem::ZivavHome},
    {Race::Zedere, 10, SpecialSystem::ZedereHome, kDeserted},
    {Race::Veroz, 20, SpecialSystem::VerozHome, kDeserted},
    {Race::Ravuvuzid, 20, SpecialSystem::RavuvuzidHome},
    {Race::Razur, 20, SpecialSystem::RazurHome},
    {Race::Daz, 20, SpecialSystem::DazHome},
    {Race::Rorar, 40, SpecialSystem::RorarHome},
    {Race::Zivizi, 20, SpecialSystem::ZiviziHome},
    {Race::Vidizir, 60, SpecialSystem::VidizirHome},
    {Race::Vudad, 20, SpecialSystem::VudadHome},
    {Race::Zerizuvev, kChancePerProbeLevel},
    {Race::Doved, 20, SpecialSystem::DovedHome},
    {Race::Kalvex, 40},
    {Race::DudoVi, 40},
    {Race::RorarRebel, 40},
}};

bool IsAtHome(const Traveller& traveller, const STAR_DESC& star)
{
    // During stages 2 to 4 of the campaign these two races lose their certain place at home, and
    // their home star is rolled for like other stars.
    const bool awayAtWar = (traveller.race == Race::Razur || traveller.race == Race::Veroz) &&
                           Story.razurVerozCampaign >= 2 && Story.razurVerozCampaign <= 4;
    return traveller.home != SpecialSystem::None && traveller.home == star.index && !awayAtWar;
}

/// Nothing when the star is outside the fleet's sphere.
std::optional<int> ChanceAt(const STAR_DESC& star, const FLEET_INFO& fleet, int chanceAnywhere)
{
    if (fleet.strength == kUnlimitedStrength)
        return chanceAnywhere;
    // Strength 100 makes a radius of 550. At a distance of 275 the chance is 70 - 275 * 60 / 550 =
    // 40 percent. A star on the rim counts as outside, which also keeps a radius of 0 from
    // reaching the division.
    const int radius = fleet.strength * 11 / 2;
    const POINT offset = star.position() - fleet.location;
    if (LengthSquared(offset) >= LengthSquared({radius, 0}))
        return std::nullopt;
    return kChanceAtCentre - Length(offset) * (kChanceAtCentre - kChanceAtEdge) / radius;
}

int RollGroupCount(int crowding)
{
    // Crowding must be at least 2, or the remainder would be taken by zero. A crowding of 40 gives
    // 1 to 20 groups before the cap.
    return std::min(DrawHalves().low % (crowding / 2) + 1, kMaxIpGroups);
}

} // namespace

std::optional<Patrol> RollPatrol(const STAR_DESC& star)
{
    constexpr int kLeastGroupsAtHome = 5;
    constexpr int kCrowdingWithoutSphere = 4;

    std::optional<Race> chosen;
    int crowding = 0;
    for (const Traveller& traveller : kTravellers) {
        const FLEET_INFO& fleet = *FindFleet(traveller.race);
        const int level = traveller.race == Race::Zerizuvev ? Story.probeLevel.get() : 1;
        if (fleet.strength == 0 || level == 0)
            continue;
        // Being at home ends the search at once, whatever race was chosen before, so the order of
        // the table matters if two races could share a home.
        if (IsAtHome(traveller, star))
            return Patrol{traveller.race,
                          std::max(RollGroupCount(traveller.crowding), kLeastGroupsAtHome)};

        const std::optional<int> chance = ChanceAt(star, fleet, traveller.chance * level);
        if (!chance)
            continue;
        const Draw draw = DrawHalves();
        // The first half decides whether the race turns up at all, the second whether it ousts the
        // race chosen earlier. Against a crowding of 40, a chance of 20 wins 20 times in 60.
        if (draw.low % kPercent < *chance &&
            (!chosen || draw.high % (crowding + *chance) < *chance)) {
            chosen = traveller.race;
            // This is both the weight that the next race has to beat and the basis of the group
            // count. A race without a bounded sphere gets 4, so it is easily ousted and comes in
            // one or two groups.
            crowding = fleet.strength == kUnlimitedStrength ? kCrowdingWithoutSphere : *chance;
        }
    }
    if (!chosen)
        return std::nullopt;
    return Patrol{*chosen, RollGroupCount(crowding)};
}

void RollGroupShips(Race race)
{
    constexpr int kMostCompanions = 4;
    const int companions = race == Race::Zerizuvev ? 0 : kMostCompanions;
    for (int i = 0; i < companions; ++i) {
        if (DrawHalves().low % kPercent < kPercent / 2)
            CloneShipFragment(race, GlobData.npc_ship_q);
    }
    // Added without a roll, so that a group is not left empty by four failed ones. A group thus
    // has one to five ships, and the queue has to be emptied between groups.
    CloneShipFragment(race, GlobData.npc_ship_q);
}

void PlaceGroup(IP_GROUP& group, std::span<const POINT> planets)
{
    constexpr std::array kTasks = {kTaskStay, kTaskWander, kTaskGuard};
    constexpr int kSpread = 10000;
    constexpr int kGuardRadius = 1600;
    constexpr int kMostLapsBeforeWandering = 4;
    if (planets.empty())
        return;

    const Draw orders = DrawHalves();
    // The low half is split again: its upper byte picks the planet and its lower byte the task.
    const std::size_t planet = static_cast<std::size_t>(orders.low >> 8) % planets.size();
    group.orbit_position = static_cast<std::uint8_t>(NormalizeFacing(orders.high));
    // Planets are stored from 1, so index 2 becomes 3, because 0 in system_location means that the
    // group is near none of them.
    group.destination = group.system_location = static_cast<std::uint8_t>(planet + 1);
    group.task = kTasks.at(static_cast<std::size_t>(orders.low & 0xFF) % kTasks.size());
    // With a single planet there is nowhere to wander to.
    if (group.task == kTaskWander && planets.size() == 1)
        group.task = kTaskStay;

    const Draw place = DrawHalves();
    // Each coordinate falls between -5000 and 4999.
    group.location = {place.low % kSpread - kSpread / 2, place.high % kSpread - kSpread / 2};
    if (group.task == kTaskWander) {
        const int laps = DrawHalves().low % (kMostLapsBeforeWandering + 1);
        group.group_counter = static_cast<std::uint16_t>(laps * kFacingCount);
    } else if (group.task == kTaskGuard) {
        // A guard starts 1600 from its planet, one facing ahead of its orbit position. This
        // replaces the random place, and the group is then outside the planet's own surroundings.
        group.location = planets[planet] + Ahead(group.orbit_position + 1, kGuardRadius);
        group.system_location = 0;
    }
}

} // namespace ovn
