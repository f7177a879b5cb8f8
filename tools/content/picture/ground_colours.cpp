// `ground NAME PATTERN COLOURS [level=N reach=N]`: the colour table and the translate table of a
// type of world, each with an entry for a cold, a temperate and a hot one.

#include "libs/bytes/byte_writer.h"
#include "picture/easel.h"
#include "text/string_table.h"

#include <cmath>
#include <map>

namespace ovn::content {

namespace {

constexpr int kLevels = 256;
constexpr int kShades = 128;

/// From 0 up to 1 and down again, `times` over.
double Ridges(double height, double times)
{
    return 2 * std::abs(height * times - std::round(height * times));
}

/// Gives a place among the colours for a height. Both run from about 0 to 1.
using Pattern = double (*)(double height);

const std::map<std::string, Pattern> kPatterns = {
    {"craters", [](double h) { return 0.1 + 0.72 * h + 0.1 * Ridges(h, 4); }},
    {"dunes", [](double h) { return 0.08 + 0.6 * h + 0.28 * Ridges(h, 4); }},
    {"facets", [](double h) { return 0.1 + 0.45 * h + 0.4 * (h * 4 - std::floor(h * 4)); }},
    {"cracks", [](double h) { return 0.08 + 0.3 * h + 0.62 * std::pow(Ridges(h, 2), 7); }},
    {"swirls", [](double h) { return Ridges(h, 0.9); }},
    {"continents", [](double h) { return h < 0.5 ? 0.05 + 0.7 * h : 0.58 + 0.8 * (h - 0.5); }},
    {"bands", [](double h) { return 0.18 + 0.6 * Ridges(h - 0.08, 1) + 0.2 * Ridges(h, 7); }},
};

/// To six bits. Dark shades are lifted, since the sphere's lighting dims them again.
std::uint8_t StoredChannel(int channel)
{
    constexpr double kGamma = 0.8;
    return static_cast<std::uint8_t>(std::lround(63 * std::pow(channel / 255.0, kGamma)));
}

/// Frost lies on the light shades of a cold world, and the dark ones of a hot world are scorched.
std::vector<std::string> ColourEntries(const std::vector<COLOR>& stops)
{
    constexpr COLOR kFrost = {216, 236, 255};
    constexpr COLOR kScorch = {190, 70, 16};
    ByteWriter cold;
    ByteWriter temperate;
    ByteWriter hot;
    const auto add = [](ByteWriter& entry, COLOR colour) {
        for (const int channel : {colour.r, colour.g, colour.b})
            entry.u8(StoredChannel(channel));
    };
    for (ByteWriter* entry : {&cold, &temperate, &hot}) {
        entry->u8(0);
        entry->u8(kShades - 1);
    }
    for (int shade = 0; shade < kShades; ++shade) {
        const int place = shade * kFull / (kShades - 1);
        const COLOR colour = Along(stops, place);
        add(cold, Along(std::vector{colour, kFrost}, place * place / kFull / 3));
        add(temperate, colour);
        add(hot, Along(std::vector{colour, kScorch}, (kFull - place) / 4));
    }
    return {std::string(AsText(cold.data())), std::string(AsText(temperate.data())),
            std::string(AsText(hot.data()))};
}

std::string TranslateEntry(Pattern pattern, int middle, int reach)
{
    constexpr std::size_t kHeaderBytes = 6;
    std::string entry(kHeaderBytes, '\0');
    for (int level = 0; level < kLevels; ++level) {
        const double place = pattern(0.5 + 0.5 * (level - middle) / reach);
        // Beyond either end the colours run back, so that peaks and pits keep their detail.
        entry += static_cast<char>(std::lround(Ridges(place, 0.5) * (kShades - 1)));
    }
    return entry;
}

void BuildGround(Job& job)
{
    const Statement& asset = job.asset();
    asset.allowOptions({"level", "reach"});
    const auto pattern = kPatterns.find(asset.word(1));
    if (pattern == kPatterns.end())
        asset.fail("there is no such pattern of ground");

    const auto addTable = [&](const std::string& kind, const std::vector<std::string>& entries) {
        const std::string key = "planet." + job.name() + "." + kind;
        const std::string path = job.pathOf(key) + ".tab";
        job.addFile(path, EncodeBinaryTable(entries));
        job.addKey(key, "BINTAB", path);
    };
    Easel easel{.job = job, .picture = asset};
    const std::string translate = TranslateEntry(
        pattern->second, asset.integer("level", kLevels / 2), asset.integer("reach", kLevels / 2));
    addTable("colortable", ColourEntries(easel.colours(asset, asset.word(2))));
    addTable("translatetable", {translate, translate, translate});
}

const AssetKind kGround("ground", BuildGround);

} // namespace

} // namespace ovn::content
