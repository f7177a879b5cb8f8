/*
 * Draws a world's mineral deposits, life forms and other nodes from its scan seeds, so that the
 * same world yields the same list each time. Each generator sets its kind's seed for its own
 * duration, fills a list in the order of the draws, and returns it with the seed it reached.
 * Deposits follow the world type's table and the star's size, while life first has to pass a roll
 * against temperature and atmosphere. An added, dropped or reordered draw would shift those after
 * it.
 */
#include "game/planets/nodes.h"

#include "game/battle/dice.h"
#include "game/planets/draws.h"

namespace ovn {
namespace {

constexpr int kMapMargin = 8;
constexpr int kCommonSpeciesCount = 23;

// One step of a table: the chance holds for values under the bound that no earlier step has
// caught.
struct LifeFactor {
    int below;
    int chance;
};

// Closes each table, so that the search finds a step for any value under this bound.
constexpr int kAnything = 0x10000;

// The chance of life is the sum of one entry of each.
constexpr LifeFactor kLifeByTemperature[] = {{-151, -300}, {-51, -100},      {0, 100},
                                             {50, 300},    {150, 50},        {250, -100},
                                             {500, -400},  {kAnything, -800}};
constexpr LifeFactor kLifeByAtmosphere[] = {{1, -640},   {15, 460},   {30, 560},       {100, 660},
                                            {1000, 510}, {2500, 360}, {kAnything, 260}};

int ChanceAt(std::span<const LifeFactor> factors, int value)
{
    // Takes the first bound above the value, so the tables must ascend. A temperature of 20 gives
    // 300 and a density of 50 gives 660, together 960 in 1024.
    return std::ranges::find_if(factors, [&](LifeFactor f) { return value < f.below; })->chance;
}

bool RollForLife(WORLD_INFO& info)
{
    PLANETARY_ANALYSIS& analysis = info.analysis;
    // Gas giants return before the roll, so they use up no draw.
    if (info.typeData->size == WorldSize::GasGiant) {
        analysis.lifeChance = -1;
        return false;
    }
    analysis.lifeChance = ChanceAt(kLifeByTemperature, analysis.temperature) +
                          ChanceAt(kLifeByAtmosphere, analysis.atmosphereDensity);

    // Even the most hostile world has a small chance.
    constexpr int kLeastChance = 10;
    // The floor applies to the roll alone; the stored chance keeps its unraised, perhaps negative,
    // sum.
    return RandomBelow(1024) < std::max(analysis.lifeChance, kLeastChance);
}

NODE RollDeposit(const DepositKind& kind, int starSize)
{
    // With a deposit quality of 1, a star size of 1 and a roll of 60, this is 160: an amount of 17
    // and size class 1. It is drawn before the location, and that order is part of the result.
    const int quality = RandomBelow(100) + (kind.quality + starSize) * 50;
    return {.location = GenerateRandomLocation(),
            .type = kind.element,
            .amount = quality / 10 + 1,
            .sizeClass = quality < 150   ? 0
                         : quality < 225 ? 1
                                         : 2};
}

} // namespace

POINT GenerateRandomLocation()
{
    const Draw draw;
    // Two bytes of one draw give both coordinates, each at least 8 from the map's edges: y runs
    // from 8 to 66.
    return {draw.byte(0) % (kMapSize.width - 2 * kMapMargin) + kMapMargin,
            draw.byte(1) % (kMapSize.height - 2 * kMapMargin) + kMapMargin};
}

GeneratedNodes GenerateMineralDeposits(const WORLD_INFO& info)
{
    const ScopedRandomSeed seed(info.scanSeeds[kMineralScan]);
    NodeList nodes;
    // An unused entry takes its draw like any other.
    for (const DepositKind& kind : info.typeData->deposits) {
        for (int count = Draw().byte(0) % (kind.mostNodes + 1); count > 0; --count) {
            nodes.push_back(RollDeposit(kind, info.starSize));
            // Node numbers are bits of a 32-bit mask, so the list stops at 32. The seed returned
            // is then the one reached here, with the remaining entries undrawn.
            if (nodes.size() == kMaxNodes)
                return {nodes, CurrentRandomSeed()};
        }
    }
    // The seed is read while the scoped one is still in force, before the global seed comes back.
    return {nodes, CurrentRandomSeed()};
}

GeneratedNodes GenerateLifeForms(WORLD_INFO& info)
{
    constexpr int kMostSpecies = 3;
    constexpr int kLargestHerd = 10;
    static_assert(kMostSpecies * kLargestHerd <= kMaxNodes);

    const ScopedRandomSeed seed(info.scanSeeds[kLifeScan]);
    NodeList nodes;
    if (RollForLife(info)) {
        for (int species = Draw().byte(0) % kMostSpecies + 1; species > 0; --species) {
            // One draw settles the herd's size, 1 to 10, and the species all its members share.
            // Two herds may turn out to be the same species.
            const Draw herd;
            for (int count = herd.byte(1) % kLargestHerd + 1; count > 0; --count)
                nodes.push_back({GenerateRandomLocation(), herd.byte(0) % kCommonSpeciesCount});
        }
    }
    return {nodes, CurrentRandomSeed()};
}

GeneratedNodes GenerateRandomNodes(const WORLD_INFO& info, ScanType scan, int count, int type)
{
    const ScopedRandomSeed seed(info.scanSeeds[scan]);
    NodeList nodes(count);
    for (NODE& node : nodes)
        node = {GenerateRandomLocation(), type};
    return {nodes, CurrentRandomSeed()};
}

} // namespace ovn
