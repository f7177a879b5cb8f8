/*
 * Reads and changes the fleet records and the flagship's escort queue on behalf of the adventure.
 * Alliances and known spheres live in the FLEET_INFO that FindFleet gives, while escorts are
 * fragments copied from that record into GlobData.escort_q. The queue is kept in order of bay,
 * which Berth relies on to find a gap. Adding or removing escorts ends with a redraw of the
 * gauges.
 */
#include "game/battle/allies.h"

#include "game/adventure/flagship/status_panel.h"
#include "game/battle/starship.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

/// In resource units, by race.
constexpr std::array<int, kRaceCount> kEscortValues = {
    1600, 3000, 1100, 2300, 2000, 500, 1800, 1600, 1000, 2200, 1200, 2300,
    3600, 1700, 1000, 2100, 4400, 700, 3000, 600,  1300, 3000, 2300, 0,
};

void SetAlliance(Race race, Alliance alliance)
{
    FLEET_INFO* fleet = FindFleet(race);
    if (fleet && fleet->alliance != Alliance::Gone)
        fleet->alliance = alliance;
}

/// Moves the last escort to the lowest free bay.
void Berth(SHIP_FRAGMENT& escort)
{
    // The escort must leave the queue first, or the walk would meet its own slot. Starting from
    // slot 0 with bays 0, 1 and 3 taken, it climbs to 2 and goes in ahead of bay 3.
    RemoveQueue(GlobData.escort_q, escort);
    SHIP_FRAGMENT* above = GlobData.escort_q.head;
    for (; above && above->slot <= escort.slot; above = above->succ)
        ++escort.slot;
    InsertQueue(GlobData.escort_q, escort, above);
}

} // namespace

void FormAlliance(Race race)
{
    SetAlliance(race, Alliance::Allied);
}

void EndAlliance(Race race)
{
    SetAlliance(race, Alliance::NotAllied);
}

Alliance AllianceWith(Race race)
{
    const FLEET_INFO* fleet = FindFleet(race);
    return fleet ? fleet->alliance : Alliance::Gone;
}

bool IsAllied(Race race)
{
    return AllianceWith(race) == Alliance::Allied;
}

int KnownFleetStrength(Race race)
{
    const FLEET_INFO* fleet = FindFleet(race);
    return fleet ? fleet->known_strength : 0;
}

bool RevealFleet(Race race)
{
    FLEET_INFO* fleet = FindFleet(race);
    if (!fleet)
        return false;
    // A fleet of unlimited strength has no sphere to show, yet the call still returns true for it.
    // A sphere already known keeps its recorded strength and place.
    const bool hasSphere = fleet->strength != 0 && fleet->strength != kUnlimitedStrength;
    if (hasSphere && fleet->known_strength == 0) {
        fleet->known_strength = 1;
        fleet->known_location = fleet->location;
    }
    return fleet->strength != 0 || fleet->alliance != Alliance::Gone;
}

SHIP_FRAGMENT* CloneShipFragment(Race race, QUEUE<SHIP_FRAGMENT>& queue, int crew)
{
    const FLEET_INFO* fleet = FindFleet(race);
    if (!fleet)
        return nullptr;
    return AppendLink(
        queue, {.species = fleet->species,
                .race = race,
                .captain = ToByte(race == Race::Drone ? 0 : NameCaptain(queue, fleet->species)),
                .crew_level = ToWord(crew != 0 ? crew : fleet->crew_level),
                .max_crew = fleet->max_crew,
                .max_energy = fleet->max_energy,
                .looks = fleet->looks});
}

int AddEscorts(Race race, int count)
{
    if (!FindFleet(race))
        return 0;
    // Each ship is berthed before the next is cloned, so the next one sees that bay as taken. A
    // full queue ends the loop early, and the count so far is returned.
    int added = 0;
    for (; added < count; ++added) {
        SHIP_FRAGMENT* escort = CloneShipFragment(race, GlobData.escort_q);
        if (!escort)
            break;
        Berth(*escort);
    }
    RedrawSISGauges();
    return added;
}

void RemoveEscorts(Race race)
{
    if (!HasEscorts(race))
        return;
    // The other escorts keep their slots, so the gaps stay until Berth fills them.
    ForAllLinks(GlobData.escort_q, [race](SHIP_FRAGMENT& escort) {
        if (escort.race == race)
            EraseLink(GlobData.escort_q, escort);
    });
    RedrawSISGauges();
}

bool HasEscorts(Race race)
{
    return std::any_of(GlobData.escort_q.begin(), GlobData.escort_q.end(),
                       [race](const SHIP_FRAGMENT& escort) { return escort.race == race; });
}

int FreeEscortBays()
{
    return kMaxEscorts - CountLinks(GlobData.escort_q);
}

int EscortPrice(Race race)
{
    // A race outside the table makes at() throw.
    return kEscortValues.at(static_cast<std::size_t>(race));
}

int EscortValue()
{
    int value = 0;
    for (const SHIP_FRAGMENT& escort : GlobData.escort_q)
        value += EscortPrice(escort.race);
    return value;
}

std::optional<int> SetEscortCrewComplement(Race race, int crew, int captain)
{
    const FLEET_INFO* fleet = FindFleet(race);
    for (SHIP_FRAGMENT& escort : GlobData.escort_q) {
        // The usual crew marks an escort as not yet changed. Repeated calls thus move on to the
        // next such escort, unless crew is itself the usual number.
        if (fleet && escort.race == race && escort.crew_level == fleet->crew_level) {
            escort.crew_level = ToWord(crew);
            escort.captain = ToByte(captain);
            return GetIndexFromStarShip(GlobData.escort_q, escort);
        }
    }
    return std::nullopt;
}

} // namespace ovn
