/*
 * Keeps the table of installed palettes and blends slots from one palette to another over time.
 * SetColorMap parses a byte block and installs it at once, while XFormColorMap stores the parsed
 * block as a transform, which XFormColorMap_step advances until the target is installed. Palettes
 * enter the table through Install, which puts a fresh object in the slot, so a ColorMapRef
 * obtained earlier still shows its old palette. One lock guards the table and another the
 * transforms.
 */
#include "libs/graphics/color_map.h"

#include "libs/bytes/byte_reader.h"
#include "libs/graphics/fade.h"
#include "libs/log/log.h"
#include "libs/threads/locks.h"

#include <vector>

namespace ovn {

namespace {

constexpr int kLastSlot = kColorMapSlots - 1;
constexpr std::size_t kMaxTransforms = 16;

/// Palettes for consecutive slots.
struct MapBlock {
    int firstSlot = 0;
    std::vector<Palette> palettes;
};

// A change in progress. `from` is what the first slot held at `start`; later slots of the target
// have no counterpart, since they change only at the end.
struct Transform {
    Palette from;
    MapBlock target;
    TimeCount start = 0;
    int duration = 0;
};

struct ColorMapState {
    Mutex mapLock{"Colormaps Lock", SyncClass::Video};
    std::array<ColorMapRef, kColorMapSlots> maps;

    /// Taken before `mapLock`.
    Mutex transformLock{"Transform Lock", SyncClass::Video};
    std::array<std::optional<Transform>, kMaxTransforms> transforms;
};

ColorMapState& State()
{
    // Never destroyed, since other threads may still draw while the program exits.
    static auto& state = *new ColorMapState;
    return state;
}

// Parses everything before the caller installs anything, so a damaged block leaves the slots as
// they were. A result has at least one palette, which PartWay relies on.
std::optional<MapBlock> ReadBlock(COLORMAP bytes)
{
    ByteReader reader(bytes);
    const int first = reader.u8();
    const int last = reader.u8();
    // The order is judged only if both bytes were there; a shorter block is reported below.
    if (reader.ok() && last < first) {
        log_add(LogLevel::Warning,
                "ERROR: SetColorMap(): starting map (%d) not less or eq ending (%d)", first, last);
        return std::nullopt;
    }
    if (first > kLastSlot) {
        log_add(LogLevel::Warning, "ERROR: SetColorMap(): starting map (%d) beyond range (0-%d)",
                first, kLastSlot);
        return std::nullopt;
    }
    if (last > kLastSlot)
        log_add(LogLevel::Warning, "SetColorMap(): ending map (%d) beyond range (0-%d)\n", last,
                kLastSlot);

    MapBlock block{first, {}};
    // Both ends are included, and maps beyond the table are left unread: slots 248 to 255 yield
    // two palettes, for 248 and 249.
    for (int slot = first; slot <= std::min(last, kLastSlot) && reader.ok(); ++slot) {
        // Braces guarantee left-to-right reading, so the bytes arrive as red, green and blue.
        // Alpha keeps its default of 255.
        for (COLOR& color : block.palettes.emplace_back())
            color = {reader.u8(), reader.u8(), reader.u8()};
    }
    if (!reader.ok()) {
        log_add(LogLevel::Warning, "Warning: A colour map block is cut short (%zu bytes).",
                bytes.size());
        return std::nullopt;
    }
    return block;
}

ColorMapRef FindMap(int slot)
{
    if (slot < 0 || slot > kLastSlot)
        return nullptr;
    const std::scoped_lock lock(State().mapLock);
    return State().maps[static_cast<std::size_t>(slot)];
}

// The slots must lie within the table, as ReadBlock ensures. One lock spans the whole run, so no
// lookup gets in between its palettes.
void Install(int firstSlot, std::span<const Palette> palettes)
{
    const std::scoped_lock lock(State().mapLock);
    auto slot = static_cast<std::size_t>(firstSlot);
    for (const Palette& palette : palettes) {
        ColorMapRef& map = State().maps[slot++];
        map = std::make_shared<ZEB_ColorMap>(ZEB_ColorMap{map ? map->version + 1 : 1, palette});
    }
}

// The caller holds `transformLock`. An empty entry stays empty, so this can be applied to the
// whole array.
void Finish(std::optional<Transform>& transform)
{
    if (transform)
        Install(transform->target.firstSlot, transform->target.palettes);
    transform.reset();
}

/// The place for a new transform of `slot`. Whatever is in its way is finished first.
std::optional<Transform>& ClaimTransform(int slot)
{
    auto& transforms = State().transforms;
    // An entry with the same first slot wins over a free one, so no two transforms share a first
    // slot.
    auto place = std::ranges::find_if(
        transforms, [slot](const auto& other) { return other && other->target.firstSlot == slot; });
    if (place == transforms.end())
        place = std::ranges::find_if(transforms, [](const auto& other) { return !other; });
    // With all 16 places taken, stepping back from the end picks the last entry, which then jumps
    // to its target.
    if (place == transforms.end()) {
        log_add(LogLevel::Debug, "WARNING: XFormPLUT(): no slots available");
        --place;
    }
    Finish(*place);
    return *place;
}

// Blends the first slot only. XFormColorMap_step calls this while `elapsed` is still below the
// duration. At 30 of 120 units the fraction is 16384, so a channel going from 100 to 200 stands at
// 125.
Palette PartWay(const Transform& transform, int elapsed)
{
    constexpr int kWhole = 0x10000;
    const int fraction = elapsed * kWhole / transform.duration;
    const auto mix = [fraction](int from, int to) {
        return from + (to - from) * fraction / kWhole;
    };

    Palette palette;
    std::ranges::transform(transform.from, transform.target.palettes.front(), palette.begin(),
                           [&](COLOR from, COLOR to) {
                               return Rgb(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b));
                           });
    return palette;
}

} // namespace

// Running transforms are not cancelled, so the next step of one on the same slot replaces what is
// installed here.
bool SetColorMap(COLORMAP block)
{
    if (block.empty())
        return true;
    const std::optional<MapBlock> maps = ReadBlock(block);
    if (maps)
        Install(maps->firstSlot, maps->palettes);
    return maps.has_value();
}

ColorMapRef ZEB_GetColorMap(int slot)
{
    ColorMapRef map = FindMap(slot);
    if (!map)
        log_fatal("BUG: get_colormap(): map not present");
    return map;
}

TimeCount XFormColorMap(COLORMAP block, TimeCount duration)
{
    if (block.empty())
        return 0;
    const int slot = block.front();
    if (!FindMap(slot)) {
        log_add(LogLevel::Warning, "BUG: XFormPLUT(): no current map");
        return 0;
    }
    std::optional<MapBlock> target = ReadBlock(block);
    if (!target)
        return 0;

    const std::scoped_lock lock(State().transformLock);
    std::optional<Transform>& transform = ClaimTransform(slot);
    // The slot is looked up again after the claim, because finishing an older transform may just
    // have changed its palette. It cannot have become empty, as slots are only ever refilled.
    transform = {FindMap(slot)->palette, std::move(*target), GetTimeCounter(),
                 EffectDuration(duration)};
    return transform->start + static_cast<TimeCount>(transform->duration);
}

bool XFormColorMap_step()
{
    const std::scoped_lock lock(State().transformLock);
    const TimeCount now = GetTimeCounter();
    bool changed = false;
    for (std::optional<Transform>& transform : State().transforms) {
        if (!transform)
            continue;
        // A transform that ends in this very call still counts, so the caller learns of the final
        // palette too.
        changed = true;
        const TimeCount elapsed = now - transform->start;
        if (elapsed >= static_cast<TimeCount>(transform->duration)) {
            Finish(transform);
        } else {
            const Palette palette = PartWay(*transform, static_cast<int>(elapsed));
            Install(transform->target.firstSlot, {&palette, 1});
        }
    }
    return changed;
}

void FlushColorXForms()
{
    FinishFade();
    const std::scoped_lock lock(State().transformLock);
    std::ranges::for_each(State().transforms, Finish);
}

} // namespace ovn
