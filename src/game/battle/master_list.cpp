/*
 * Keeps one vector of design summaries, filled by loading the species in turn and then sorted, and
 * answers lookups by species or by position. The pointers and the span it hands out lead into that
 * vector, so they must not be kept across another load or a free. The cost and icon lookups lean
 * on GetMasterShipFromIndex for the range check.
 */
#include "game/battle/master_list.h"

#include <algorithm>

namespace ovn {
namespace {

std::vector<MASTER_SHIP_INFO> master_q;

std::string_view SortKey(const MASTER_SHIP_INFO& ship)
{
    return ship.ship_info.race_strings->text(kSortKeyString);
}

} // namespace

void LoadMasterShipList(const std::function<void()>& progress)
{
    master_q.clear();
    for (int number = 1; number <= kMeleeSpeciesCount; ++number) {
        if (progress)
            progress();
        const auto species = static_cast<Species>(number);
        if (const RaceDescPtr desc = load_ship(species, ShipLoad::Summary))
            master_q.push_back({species, std::move(desc->info), desc->fleet});
    }
    // Positions end up in team files and packets, so ties must fall the same way each time:
    // designs with equal keys stay in the order of their species numbers.
    std::ranges::stable_sort(master_q, {}, SortKey);
}

void FreeMasterShipList()
{
    master_q.clear();
}

std::span<const MASTER_SHIP_INFO> MasterShipList()
{
    return master_q;
}

const MASTER_SHIP_INFO* FindMasterShip(Species species)
{
    const auto found = std::ranges::find(master_q, species, &MASTER_SHIP_INFO::species);
    return found == master_q.end() ? nullptr : &*found;
}

std::optional<int> FindMasterShipIndex(Species species)
{
    const MASTER_SHIP_INFO* ship = FindMasterShip(species);
    // The vector is contiguous, so the distance from its start is the position: the third entry
    // gives 2.
    return ship ? std::optional(static_cast<int>(ship - master_q.data())) : std::nullopt;
}

const MASTER_SHIP_INFO* GetMasterShipFromIndex(int index)
{
    return index >= 0 && index < std::ssize(master_q) ? &master_q[index] : nullptr;
}

int GetShipCostFromIndex(int index)
{
    const MASTER_SHIP_INFO* ship = GetMasterShipFromIndex(index);
    return ship ? ship->ship_info.ship_cost : 0;
}

FRAME GetShipIconsFromIndex(int index)
{
    const MASTER_SHIP_INFO* ship = GetMasterShipFromIndex(index);
    return ship ? ship->ship_info.icons.first() : nullptr;
}

FRAME GetShipMeleeIconsFromIndex(int index)
{
    const MASTER_SHIP_INFO* ship = GetMasterShipFromIndex(index);
    return ship ? ship->ship_info.melee_icons.first() : nullptr;
}

} // namespace ovn
