// The lander's map: every cell of the flat map becomes a block of four by four, whose heights lie
// on rough lines between those that are known.

#include "game/planets/orbit/terrain.h"

#include <cstdlib>

namespace ovn {
namespace {

constexpr int kFractionBits = 8;
constexpr int kLast = kSurfaceScale; ///< A block shares this row and column with its neighbours.

/// Heights in fixed point, by row and then column.
using Block = std::array<std::array<int, kLast + 1>, kLast + 1>;

struct FillLine {
    POINT start;
    POINT step;
    int steps = 0;
};

constexpr POINT kUphill = {1, -1};
constexpr POINT kDownhill = {1, 1};
constexpr POINT kAcross = {1, 0};
constexpr POINT kDown = {0, 1};

/// The four ways to cover the inside of a block with lines from edge to edge.
constexpr FillLine kFillPatterns[4][5] = {
    {{{0, 2}, kUphill, 2},
     {{0, 3}, kUphill, 3},
     {{0, 4}, kUphill, 4},
     {{1, 4}, kUphill, 3},
     {{2, 4}, kUphill, 2}},
    {{{0, 2}, kDownhill, 2},
     {{0, 1}, kDownhill, 3},
     {{0, 0}, kDownhill, 4},
     {{1, 0}, kDownhill, 3},
     {{2, 0}, kDownhill, 2}},
    {{{0, 1}, kAcross, 4}, {{0, 2}, kAcross, 4}, {{0, 3}, kAcross, 4}},
    {{{1, 0}, kDown, 4}, {{2, 0}, kDown, 4}, {{3, 0}, kDown, 4}},
};

std::uint32_t NextNoise()
{
    static std::uint32_t state = 0x12345678;
    state = state != 0 ? (state >> 4) * 227 : 224049;
    return state;
}

class BlockFiller {
public:
    explicit BlockFiller(const PLANET_TYPE_DATA& type)
        : baseNoise_((type.surface.faultDepth << kFractionBits) *
                     (type.terrain == Terrain::Rough ? 2 : 1)),
          slopeNoise_((type.surface.faultCount << kFractionBits) / 1000)
    {
    }

    /// Sets the far corner of an edge, and the cells on the way to it.
    void edge(Block& block, POINT start, POINT step, int elevation) const
    {
        cell(block, start + step * kLast) = elevation << kFractionBits;
        fill(block, {start, step, kLast}, kLast - 1);
    }

    void inside(Block& block) const
    {
        for (const FillLine& line : kFillPatterns[NextNoise() % 4]) {
            if (line.steps > 0)
                fill(block, line, line.steps);
        }
    }

private:
    static int& cell(Block& block, POINT point) { return block[point.y][point.x]; }

    void fill(Block& block, const FillLine& line, int slopeDivisor) const
    {
        const int from = cell(block, line.start);
        const int slope = (cell(block, line.start + line.step * line.steps) - from) / slopeDivisor;
        const int amplitude = baseNoise_ + (std::abs(slope) * slopeNoise_ >> kFractionBits);
        for (int k = 1; k < line.steps; ++k)
            cell(block, line.start + line.step * k) = from + k * slope + noise(amplitude);
    }

    static int noise(int amplitude)
    {
        if (amplitude == 0)
            return 0;
        return static_cast<int>(NextNoise() % static_cast<unsigned>(amplitude)) - amplitude / 2;
    }

    int baseNoise_;
    int slopeNoise_;
};

void StoreBlock(const Block& block, ElevationMap& large, POINT corner)
{
    for (int y = 0; y < kLast; ++y) {
        std::int8_t* const row = &large.at(corner.x, corner.y + y);
        for (int x = 0; x < kLast; ++x)
            row[x] = static_cast<std::int8_t>(std::clamp(block[y][x] >> kFractionBits, -128, 127));
    }
}

} // namespace

ElevationMap EnlargeTopography(const ElevationMap& map, const PLANET_TYPE_DATA& type)
{
    const auto [width, height] = kMapSize;
    const BlockFiller filler(type);
    ElevationMap large(kSurfaceSize);

    // One row of blocks, each of which hands its bottom edge up to be the next row's top.
    std::vector<Block> blocks(width);
    for (int x = 0; x < width; ++x) {
        blocks[x][kLast][0] = map.at(x, 0) << kFractionBits;
        filler.edge(blocks[x], {0, kLast}, kAcross, map.at((x + 1) % width, 0));
    }

    for (int y = 0; y < height; ++y) {
        const int below = std::min(y + 1, height - 1);
        for (int x = 0; x < width; ++x) {
            Block& block = blocks[x];
            block[0] = block[kLast];
            if (x == 0) {
                filler.edge(block, {0, 0}, kDown, map.at(0, below));
            } else {
                for (int row = 1; row <= kLast; ++row)
                    block[row][0] = blocks[x - 1][row][kLast];
            }
            const int farCorner = map.at((x + 1) % width, below);
            filler.edge(block, {0, kLast}, kAcross, farCorner);
            filler.edge(block, {kLast, 0}, kDown, farCorner);
            filler.inside(block);
            StoreBlock(block, large, POINT{x, y} * kSurfaceScale);
        }
    }
    return large;
}

} // namespace ovn
