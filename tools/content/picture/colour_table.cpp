/*
 * Paints colour maps and packs them into binary tables. A map is an Easel image one pixel high in
 * which x is the palette index, so `ramp`, `cycle` and other registered picture steps can all edit
 * it. A `colortable` asset sends each `map` line through PaintMap, then hands the finished
 * palettes to AddColourTable, which encodes them and files the table under the asset's key.
 */
#include "picture/colour_table.h"

#include "libs/bytes/byte_writer.h"
#include "text/string_table.h"

namespace ovn::content {

namespace {

/// `colortable KEY SLOTS`, with a `map` line for each entry.
void BuildColourTable(Job& job)
{
    const Statement& asset = job.asset();
    asset.allowBody({"map"});
    std::vector<Palette> maps;
    for (const Statement& map : asset.body)
        maps.push_back(PaintMap(job, map, {}));
    AddColourTable(job, job.name(), asset.toIntegers(asset.word(1)), maps);
}

/// `ramp FIRST COLOURS [length=N]`: sets entries of a map.
void PaintRamp(Easel& easel, const Statement& step)
{
    // When the length equals the number of stops, the colours are copied unmixed. Otherwise entry
    // i lies at i * kFull / (length - 1), so the first and last entries hit the end stops exactly;
    // the max avoids dividing by zero at length 1.
    const std::vector<COLOR> stops = easel.colours(step, step.word(1));
    const int length = step.integer("length", static_cast<int>(stops.size()));
    for (int i = 0; i < length; ++i)
        easel.image.set(step.integer(0) + i, 0,
                        length == std::ssize(stops)
                            ? stops[i]
                            : Along(stops, i * kFull / std::max(1, length - 1)));
}

/// `cycle FIRST..LAST STEPS`: moves entries of a map round.
void CycleEntries(Easel& easel, const Statement& step)
{
    const std::vector<int> entries = step.toIntegers(step.word(0));
    // Reading from a copy keeps colours that the loop has already overwritten. `cycle 16..19 1`
    // moves 16 to 17, and 19 wraps round to 16.
    const Image before = easel.image;
    for (std::size_t i = 0; i < entries.size(); ++i)
        easel.image.set(entries[(i + step.integer(1)) % entries.size()], 0,
                        before.at(entries[i], 0));
}

/// The palette only names colours for other assets.
void BuildPalette(Job&) {}

const AssetKind kColourTable("colortable", BuildColourTable);
const AssetKind kPalette("shades", BuildPalette);
const PictureStep kRamp("ramp", PaintRamp);
const PictureStep kCycle("cycle", CycleEntries);

} // namespace

Palette PaintMap(Job& job, const Statement& map, const Palette& palette)
{
    Easel easel{.job = job,
                .picture = job.asset(),
                .image = Image({0, 0, static_cast<int>(palette.size()), 1})};
    easel.image.pixels().assign(palette.begin(), palette.end());
    easel.run(map.body);
    Palette result;
    // Steps may leave partly clear pixels, but a palette entry always comes out opaque.
    for (int i = 0; i < std::ssize(result); ++i)
        result[i] = WithAlpha(easel.image.at(i, 0), kFull);
    return result;
}

// An entry is the first slot, the last slot, then three bytes for each colour, with the whole map
// repeated for each slot. Slots 2..4 take 2 + 3 * 768 = 2306 bytes. Just the ends of the list
// count, so 2,5 would fill 3 and 4 as well. An empty list throws at `at(0)`, before front or back
// is reached.
void AddColourTable(Job& job, const std::string& key, const std::vector<int>& slots,
                    const std::vector<Palette>& maps)
{
    std::vector<std::string> entries;
    for (const Palette& map : maps) {
        ByteWriter entry;
        entry.u8(static_cast<std::uint8_t>(slots.at(0)));
        entry.u8(static_cast<std::uint8_t>(slots.back()));
        for (int slot = slots.front(); slot <= slots.back(); ++slot)
            for (const COLOR colour : map)
                entry.bytes(std::array{colour.r, colour.g, colour.b});
        entries.emplace_back(AsText(entry.data()));
    }
    const std::string path = job.pathOf(key) + ".ct";
    job.addFile(path, EncodeBinaryTable(entries));
    job.addKey(key, "BINTAB", path);
}

} // namespace ovn::content
