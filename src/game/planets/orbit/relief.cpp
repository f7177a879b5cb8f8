/*
 * Reduces a height map to its local relief, so that each cell tells how far it stands above or
 * below its surroundings. The heights are first stretched to a common range. Then, row by row, the
 * map is summarised in columns, and each cell subtracts a level blended from the columns around
 * it. Columns wrap round the world, while rows stop at the top and bottom edges.
 */
#include "game/planets/orbit/terrain.h"

#include <numeric>

namespace ovn {
namespace {

constexpr int kReach = 8;

/// For offsets from -kReach to kReach.
constexpr std::array kWeights = {51,  102, 153, 204, 255, 255, 255, 255, 255,
                                 255, 255, 255, 255, 204, 153, 102, 51};
constexpr int kTotalWeight = std::accumulate(kWeights.begin(), kWeights.end(), 0);

void Normalize(ElevationMap& map)
{
    const auto [lowest, highest] = std::ranges::minmax(map.cells);
    const int middle = (lowest + highest) / 2;
    const int range = highest - middle;
    // Flatter maps are stretched less far. Heights from -20 to 40 have middle 10 and range 30, so
    // they become -100 to 100; a range of 29 would reach 60. A map of one height becomes all 0,
    // which avoids a division by zero.
    const int scale = range < 10 ? 30 : range < 30 ? 60 : 100;
    for (std::int8_t& cell : map.cells)
        cell = static_cast<std::int8_t>(range == 0 ? 0 : (cell - middle) * scale / range);
}

/// What one column adds to the surroundings of the cells beside it.
struct ColumnSummary {
    int level = 0;
    int lowest = 127;
    int highest = -128;
};

ColumnSummary Summarize(const ElevationMap& map, int x, int y)
{
    const int first = std::max(y - kReach, 0);
    const int end = std::min(y + kReach, kMapSize.height);
    ColumnSummary summary;
    int weights = 0;
    for (int row = first; row < end; ++row) {
        const int cell = map.at(x, row);
        const int weight = kWeights[row - y + kReach];
        summary.level += weight * cell;
        weights += weight;
        summary.lowest = std::min(summary.lowest, cell);
        summary.highest = std::max(summary.highest, cell);
    }
    summary.level = summary.level / weights / (end - first);
    return summary;
}

int SurroundingLevel(std::span<const ColumnSummary> columns, int x)
{
    ColumnSummary all;
    // Adding the width keeps the index from going negative: for x = 3 the window starts five
    // columns from the right edge.
    int index = (x - kReach + kMapSize.width) % kMapSize.width;
    for (const int weight : kWeights) {
        const ColumnSummary& column = columns[index];
        all.level += weight * column.level;
        all.lowest = std::min(all.lowest, column.lowest);
        all.highest = std::max(all.highest, column.highest);
        index = index + 1 == kMapSize.width ? 0 : index + 1;
    }
    // Averages the midpoint of the extremes with the weighted mean: extremes -10 and 30 with a
    // mean of 4 give (10 + 4) / 2 = 7.
    return ((all.lowest + all.highest) / 2 + all.level / kTotalWeight) / 2;
}

} // namespace

ElevationMap LocalRelief(ElevationMap map)
{
    Normalize(map);

    // The map is changed in place, so each cell sees its earlier neighbours already levelled.
    std::array<ColumnSummary, kMapSize.width> columns;
    for (int y = 0; y < kMapSize.height; ++y) {
        for (int x = 0; x < kMapSize.width; ++x)
            columns[x] = Summarize(map, x, y);
        for (int x = 0; x < kMapSize.width; ++x) {
            map.at(x, y) = static_cast<std::int8_t>(map.at(x, y) - SurroundingLevel(columns, x));
            // Without this refresh, the cells still to come in the row would count this one at its
            // old height.
            columns[x] = Summarize(map, x, y);
        }
    }
    return map;
}

} // namespace ovn
