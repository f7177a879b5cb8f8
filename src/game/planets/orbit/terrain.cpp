#include "game/planets/orbit/terrain.h"

#include "game/planets/draws.h"

#include <cstdlib>
#include <utility>

namespace ovn {
namespace {

constexpr int kWidth = kMapSize.width;
constexpr int kHeight = kMapSize.height;

using Cells = std::span<std::int8_t>;

void AddWrapping(Cells cells, int delta)
{
    for (std::int8_t& cell : cells)
        cell = static_cast<std::int8_t>(cell + delta);
}

/// One side of a fault, followed down the rows.
class FaultEdge {
public:
    FaultEdge(int top, int bottom, int rows)
        : x_(top), direction_(bottom < top ? -1 : 1), run_(2 * std::abs(bottom - top)),
          rise_(2 * (rows - 1)), error_(-std::max(run_, rise_) / 2)
    {
    }

    [[nodiscard]] int x() const { return x_; }

    void nextRow()
    {
        if (rise_ < run_) {
            do {
                error_ += rise_;
                x_ += direction_;
            } while (error_ < 0);
            error_ -= run_;
        } else if ((error_ += run_) >= 0) {
            x_ += direction_;
            error_ -= rise_;
        }
    }

private:
    int x_;
    int direction_;
    int run_;
    int rise_;
    int error_;
};

/// Adds `delta` from `left` up to `right`, round the back of the world if need be, and takes it
/// from the rest of the row. A cell that would overflow stays as it is.
void ShearRow(Cells row, int left, int right, int delta)
{
    // This is the hot loop of generation. Its fixed length and byte arithmetic let it be
    // vectorised.
    std::array<std::int8_t, 256> cells{};
    std::array<std::int8_t, 256> changes;
    changes.fill(static_cast<std::int8_t>(-delta));
    const int end = left + std::clamp(right - left, 0, kWidth);
    const auto raised = static_cast<std::int8_t>(delta);
    std::fill(&changes[left], &changes[std::min(end, kWidth)], raised);
    std::fill_n(changes.begin(), std::max(end - kWidth, 0), raised);

    std::ranges::copy(row, cells.begin());
    for (std::size_t x = 0; x < cells.size(); ++x) {
        const auto sum = static_cast<std::int8_t>(cells[x] + changes[x]);
        const bool overflows = (sum < cells[x]) != (changes[x] < 0);
        cells[x] = overflows ? cells[x] : sum;
    }
    std::copy_n(cells.begin(), kWidth, row.begin());
}

void DeltaTopography(int faults, Cells strip, int depth)
{
    const int rows = static_cast<int>(strip.size()) / kWidth;
    for (int fault = 0; fault < faults; ++fault) {
        if (!Draw().odd())
            depth = -depth;
        const Draw ends;
        const int top = ends.byte(0) % kWidth;
        const int bottom = ends.byte(1) % kWidth;
        FaultEdge left(top, bottom, rows);
        FaultEdge right(top + ends.byte(2) % (kWidth - 1) + 1,
                        bottom + ends.byte(3) % (kWidth - 1) + 1, rows);
        for (int y = 0; y < rows; ++y) {
            ShearRow(strip.subspan(y * kWidth, kWidth), left.x(), right.x(), depth);
            left.nextRow();
            right.nextRow();
        }
    }
}

struct CraterProfile {
    int rim;
    int inside;
    bool levelFirst = false;
};

void CarveRow(Cells span, std::size_t rimLength, CraterProfile profile)
{
    if (profile.levelFirst)
        std::ranges::fill(span, 0);
    for (std::size_t x = 0; x < span.size(); ++x) {
        const bool onRim = x < rimLength || x + rimLength >= span.size();
        AddWrapping(span.subspan(x, 1), onRim ? profile.rim : profile.inside);
    }
}

/// Traces the ellipse in `box` by the midpoint method, from its top and bottom rows inward.
void MakeCrater(ElevationMap& map, const RECT& box, CraterProfile profile)
{
    const int a = box.width / 2;
    const int b = box.height / 2;
    const auto carve = [&](POINT edge, int rimLength) {
        const int reach = std::min(edge.x, a);
        for (int y = b - edge.y; y <= b + edge.y; y += std::max(2 * edge.y, 1))
            CarveRow(map.rows(box.y + y, 1).subspan(box.x + a - reach, 2 * reach + 1), rimLength,
                     profile);
    };

    const int aa = a * a;
    const int bb = b * b;
    POINT edge{0, b};
    int decision = bb + aa / 4 - aa * b;
    for (int run = 1; bb * edge.x < aa * edge.y; ++run) {
        if (decision > 0) {
            carve(edge, std::exchange(run, 0));
            decision -= 2 * aa * --edge.y;
        }
        decision += bb + 2 * bb * ++edge.x;
    }
    decision += (3 * (aa - bb) / 2 - 2 * (bb * edge.x + aa * edge.y)) / 2;
    while (edge.y > 0) {
        carve(edge, 1);
        if (decision < 0)
            decision += 2 * bb * ++edge.x;
        decision += aa - 2 * aa * --edge.y;
    }
    carve(edge, 1);
}

/// Of a crater or a storm: one in 32 is large, and four are middling.
int FeatureSize(int rarityByte, int sizeByte)
{
    const int rarity = rarityByte % 32;
    return rarity == 0 ? sizeByte % 18 + 18 : rarity <= 4 ? sizeByte % 9 + 9 : sizeByte % 4 + 4;
}

RECT PlaceFeature(const Draw& draw, EXTENT size)
{
    return MakeRect({draw.byte(1) % (kWidth - size.width), draw.byte(0) % (kHeight - size.height)},
                    size);
}

void AddNoise(ElevationMap& map)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < map.cells.size(); ++i) {
        bits = i % 4 == 0 ? ZEB_Random() : bits >> 8;
        AddWrapping({&map.cells[i], 1}, 4 - static_cast<int>(bits % 8));
    }
}

/// Levels the cliffs that are left where an elevation has wrapped round.
void RepairJumps(ElevationMap& map)
{
    const auto jumps = [](int from, int to) { return std::abs(to - from) > 128; };

    // Jumps divide the first row into two kinds of cell, of which the commoner is the sound one.
    std::array<int, 2> counts = {1, 0};
    std::array<std::int8_t, 2> firstValues = {map.cells[0], 0};
    for (int x = 1, kind = 0; x < kWidth; ++x) {
        if (jumps(map.cells[x - 1], map.cells[x]))
            kind = 1 - kind;
        if (counts[kind]++ == 0)
            firstValues[kind] = map.cells[x];
    }

    std::int8_t previous = firstValues[counts[0] > counts[1] ? 0 : 1];
    for (std::int8_t& cell : std::span(map.cells).subspan(1)) {
        if (jumps(previous, cell))
            cell = previous;
        previous = cell;
    }
}

void MakeRockyWorld(ElevationMap& map, const PLANET_TYPE_DATA& type)
{
    const SurfaceParameters& surface = type.surface;
    DeltaTopography(surface.faultCount, map.cells, surface.faultDepth);
    for (int crater = 0; crater < surface.craterCount; ++crater) {
        const Draw draw;
        const int size = FeatureSize(draw.byte(1), draw.byte(0));
        MakeCrater(map, PlaceFeature(Draw(), {size, size}),
                   {.rim = 4 * surface.faultDepth, .inside = -4 * surface.faultDepth});
    }
    if (type.terrain == Terrain::Rough)
        AddNoise(map);
    RepairJumps(map);
}

void MakeBands(ElevationMap& map, int bands, int depth)
{
    constexpr int kBandStep = 64;
    constexpr int kBorderFaults = 50;
    constexpr int kBorderRows = 5;

    const int bandHeight = kHeight / bands;
    int level = Draw().byte(0) % 4 * kBandStep + kBandStep / 2;
    int error = bands / 2;
    int evenBorder = 0;
    int top = 0;
    for (int band = 1; band <= bands; ++band) {
        const Draw draw;
        evenBorder += bandHeight;
        if ((error -= kHeight % bands) < 0) {
            ++evenBorder;
            error += bands;
        }
        int border = kHeight;
        if (band < bands) {
            border = evenBorder + (bandHeight - 2) / 2 - draw.byte(2) % (bandHeight - 2) - 1;
            DeltaTopography(kBorderFaults, map.rows(border - kBorderRows / 2, kBorderRows), depth);
        }
        AddWrapping(map.rows(top, border - top), level);
        top = border;
        level += draw.odd() ? kBandStep : -kBandStep;
    }
}

bool Crowds(const RECT& storm, const RECT& other)
{
    constexpr int kClearance = 4;
    return BoxIntersect(storm.grownBy(kClearance), other).has_value();
}

/// Rings within rings, each a little higher than the one around it.
void MakeStorm(ElevationMap& map, RECT box, int level)
{
    constexpr int kFringe = 6;
    const auto ring = [&](int step) {
        MakeCrater(map, box, {.rim = level + step, .inside = level + step, .levelFirst = true});
        box = box.grownBy(-1);
    };
    MakeCrater(map, box, {.rim = kFringe, .inside = kFringe});
    box = box.grownBy(-1);
    ring(0);
    for (const int step : {2, 4}) {
        if (box.width > 2 && box.height > 2)
            ring(step);
    }
    ring(8);
}

void MakeStorms(ElevationMap& map)
{
    constexpr int kLevelBits = 0xD4;
    const std::size_t count = Draw().byte(0) % 4 + 5;
    std::vector<RECT> storms;
    while (storms.size() < count) {
        const Draw size;
        const Draw place;
        const int rolled = FeatureSize(size.byte(3), size.byte(2));
        const int height = rolled == 4 ? 8 : rolled;
        const RECT storm = PlaceFeature(place, {height + place.byte(0) % height, height});
        if (std::ranges::none_of(storms, [&](const RECT& other) { return Crowds(storm, other); })) {
            storms.push_back(storm);
            MakeStorm(map, storm, place.byte(1) & kLevelBits);
        }
    }
}

} // namespace

ElevationMap GenerateTopography(const PLANET_TYPE_DATA& type)
{
    ElevationMap map;
    if (type.terrain == Terrain::Banded) {
        MakeBands(map, type.surface.faultCount, type.surface.faultDepth);
        MakeStorms(map);
        AddNoise(map);
    } else {
        MakeRockyWorld(map, type);
    }
    return map;
}

} // namespace ovn
