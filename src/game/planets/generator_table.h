// The callbacks through which a star system is built and populated. They run again on every visit
// and must give the same result each time.

#pragma once

#include "game/planets/generate/default_generator.h"

namespace ovn {

struct Site;

/// A table names only the callbacks in which it differs from an ordinary system.
struct GenerateFunctions {
    using SystemSlot = void (*)(SOLARSYS_STATE& state);
    using WorldSlot = void (*)(SOLARSYS_STATE& state, PLANET_DESC& world);
    /// Gives all the world's nodes of one kind, taken or not, in their fixed order.
    using NodeSlot = NodeList (*)(SOLARSYS_STATE& state, PLANET_DESC& world);
    /// Answers whether the lander takes the node away.
    using PickupSlot = bool (*)(SOLARSYS_STATE& state, PLANET_DESC& world, int node);

    SystemSlot initNpcs = GenerateDefault_initNpcs;
    SystemSlot reinitNpcs = GenerateDefault_reinitNpcs;
    SystemSlot uninitNpcs = GenerateDefault_uninitNpcs;
    SystemSlot generatePlanets = GenerateDefault_generatePlanets;
    WorldSlot generateMoons = GenerateDefault_generateMoons;
    WorldSlot generateName = GenerateDefault_generateName;
    WorldSlot generateOrbital = GenerateDefault_generateOrbital;
    NodeSlot generateMinerals = GenerateDefault_generateMinerals;
    NodeSlot generateEnergy = GenerateDefault_generateEnergy;
    NodeSlot generateLife = GenerateDefault_generateLife;
    PickupSlot pickupMinerals = GenerateDefault_pickupMinerals;
    PickupSlot pickupEnergy = GenerateDefault_pickupEnergy;
    PickupSlot pickupLife = GenerateDefault_pickupLife;

    /// What there is to discover. The default callbacks load these and give them their nodes.
    std::array<const Site*, 2> sites{};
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
