// The callbacks through which a star system is built and populated. They run again on every visit
// and must give the same result each time.

#pragma once

#include "game/planets/nodes.h"
#include "game/planets/system_state.h"

namespace ovn {

struct GenerateFunctions {
    using SystemSlot = void (*)(SOLARSYS_STATE& state);
    using WorldSlot = void (*)(SOLARSYS_STATE& state, PLANET_DESC& world);
    /// Gives all the world's nodes of one kind, taken or not, in their fixed order.
    using NodeSlot = NodeList (*)(SOLARSYS_STATE& state, PLANET_DESC& world);
    /// Answers whether the lander takes the node away.
    using PickupSlot = bool (*)(SOLARSYS_STATE& state, PLANET_DESC& world, int node);

    SystemSlot initNpcs = nullptr;
    SystemSlot reinitNpcs = nullptr;
    SystemSlot uninitNpcs = nullptr;
    SystemSlot generatePlanets = nullptr;
    WorldSlot generateMoons = nullptr;
    WorldSlot generateName = nullptr;
    WorldSlot generateOrbital = nullptr;
    NodeSlot generateMinerals = nullptr;
    NodeSlot generateEnergy = nullptr;
    NodeSlot generateLife = nullptr;
    PickupSlot pickupMinerals = nullptr;
    PickupSlot pickupEnergy = nullptr;
    PickupSlot pickupLife = nullptr;
};

inline NodeList callGenerateForScanType(SOLARSYS_STATE& state, PLANET_DESC& world, ScanType scan)
{
    const GenerateFunctions& table = *state.generatorTable;
    const std::array slots = {table.generateMinerals, table.generateEnergy, table.generateLife};
    return slots.at(scan)(state, world);
}

inline bool callPickupForScanType(SOLARSYS_STATE& state, PLANET_DESC& world, int node,
                                  ScanType scan)
{
    const GenerateFunctions& table = *state.generatorTable;
    const std::array slots = {table.pickupMinerals, table.pickupEnergy, table.pickupLife};
    return slots.at(scan)(state, world, node);
}

} // namespace ovn
