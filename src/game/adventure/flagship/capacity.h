// What the flagship can carry with the modules that are fitted. Fuel is in hundredths.

#pragma once

#include "game/state/flagship.h"

namespace ovn {

inline constexpr int kCrewPerQuarters = 50;
inline constexpr int kMassPerCargoBay = 500;
inline constexpr int kFuelPerCell = 50 * kFuelScale;
inline constexpr int kFuelPerBigCell = 100 * kFuelScale;

/// What the flagship holds with no tank at all.
inline constexpr int kFuelReserve = 10 * kFuelScale;

constexpr int GetModuleCrewCapacity(Module kind)
{
    return kind == MOD_CREW_QUARTERS ? kCrewPerQuarters : 0;
}

constexpr int GetModuleStorageCapacity(Module kind)
{
    return kind == MOD_CARGO_BAY ? kMassPerCargoBay : 0;
}

constexpr int GetModuleFuelCapacity(Module kind)
{
    return kind == MOD_FUEL_CELL ? kFuelPerCell : kind == MOD_BIG_FUEL_CELL ? kFuelPerBigCell : 0;
}

int GetCrewCount();
int FuelAboard();
bool CanAfford(int resourceUnits);

int GetCrewPodCapacity();
int GetStorageBayCapacity();
int GetFuelTankCapacity();

/// How many slots hold `kind`: drive slots for thrusters, jet slots for jets, else module slots.
int CountSISPieces(Module kind);

} // namespace ovn
