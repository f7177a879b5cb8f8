// The FleetMelee designs in the order of their sort keys, with what menus show of them. A position
// in this list is the ship number that team files and packets store.

#pragma once

#include "game/battle/race_desc.h"

#include <functional>
#include <span>

namespace ovn {

struct MASTER_SHIP_INFO {
    Species species = Species::None;
    SHIP_INFO ship_info;
    HomeFleet fleet;
};

/// Calls `progress` before each design, and leaves out those that cannot be loaded.
void LoadMasterShipList(const std::function<void()>& progress = {});
void FreeMasterShipList();

std::span<const MASTER_SHIP_INFO> MasterShipList();

// Each gives null, nothing or 0 for a design that is not in the list.
const MASTER_SHIP_INFO* FindMasterShip(Species species);
std::optional<int> FindMasterShipIndex(Species species);
const MASTER_SHIP_INFO* GetMasterShipFromIndex(int index);
int GetShipCostFromIndex(int index);
FRAME GetShipIconsFromIndex(int index);
FRAME GetShipMeleeIconsFromIndex(int index);

} // namespace ovn
