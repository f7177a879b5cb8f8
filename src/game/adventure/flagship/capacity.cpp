/*
 * Answers what the flagship carries and could carry, reading GlobData.sis afresh at each call so
 * that a refit shows at once.
 */
#include "game/adventure/flagship/capacity.h"

#include "game/state/glob_data.h"

#include <algorithm>

namespace ovn {
namespace {

int SumOverModules(int (*capacityOf)(Module))
{
    int sum = 0;
    for (const Module kind : GlobData.sis.module_slots)
        sum += capacityOf(kind);
    return sum;
}

} // namespace

int GetCrewCount()
{
    return GlobData.sis.crew;
}

int FuelAboard()
{
    return static_cast<int>(GlobData.sis.fuel);
}

bool CanAfford(int resourceUnits)
{
    // Compared in 64 bits, so that neither a very large balance nor a negative price is changed by
    // a sign conversion.
    return std::int64_t{GlobData.sis.resource_units} >= resourceUnits;
}

int GetCrewPodCapacity()
{
    return SumOverModules(GetModuleCrewCapacity);
}

int GetStorageBayCapacity()
{
    return SumOverModules(GetModuleStorageCapacity);
}

int GetFuelTankCapacity()
{
    // Two fuel cells and one big one give 10 + 2 * 50 + 100 = 210 times kFuelScale.
    return kFuelReserve + SumOverModules(GetModuleFuelCapacity);
}

int CountSISPieces(Module kind)
{
    const auto countIn = [kind](const auto& slots) {
        return static_cast<int>(std::count(slots.begin(), slots.end(), kind));
    };
    const SIS_STATE& sis = GlobData.sis;
    if (kind == MOD_THRUSTER)
        return countIn(sis.drive_slots);
    return kind == MOD_JETS ? countIn(sis.jet_slots) : countIn(sis.module_slots);
}

} // namespace ovn
