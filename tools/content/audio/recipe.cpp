/*
 * Translates the text of a recipe into a patch for the synthesiser. Each line of the body starts
 * as a copy of the caller's default layer, and its options then overwrite single fields. Echo,
 * reverb and gain belong to the whole recipe and are read from its own statement. Values that
 * would break the synthesis, such as a frequency of 0 or an echo that does not fade, are refused
 * here.
 */
#include "audio/recipe.h"

#include <algorithm>
#include <tuple>

namespace ovn::content {
namespace {

constexpr std::pair<std::string_view, Wave> kWaves[] = {
    {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
    {"square", Wave::Square}, {"noise", Wave::Noise},       {"pluck", Wave::Pluck},
};

// Noise takes a new value once a turn; this many make it white.
constexpr double kWhiteNoisePitch = 1e6;

Wave ParseWave(const Statement& line)
{
    for (const auto& [name, wave] : kWaves)
        if (name == line.keyword)
            return wave;
    line.fail("there is no wave called '" + line.keyword + "'");
}

// An option replaces the whole default curve, and a missing one leaves it alone. "880>220" becomes
// two points.
void ReadCurve(const Statement& line, std::string_view name, Curve& curve)
{
    if (const auto text = line.option(name)) {
        curve.points.clear();
        for (const std::string_view point : Split(*text, '>'))
            curve.points.push_back(line.toNumber(point));
    }
}

void ReadFrequencies(const Statement& line, std::string_view name, Curve& curve)
{
    ReadCurve(line, name, curve);
    // These curves are interpolated by the ratio of neighbouring points, which needs values above
    // 0. The check runs on defaults too.
    if (std::ranges::any_of(curve.points, [](double point) { return point <= 0; }))
        line.fail(std::string(name) + " must stay above 0");
}

Wobble ParseWobble(const Statement& line, std::string_view name)
{
    const auto [rate, depth] = line.pair(name, 0, 0);
    return {.rate = rate, .depth = depth};
}

Layer ParseLayer(const Statement& line, Layer layer)
{
    line.allowOptions({"start", "length", "repeat",  "every",   "pitch",    "width",    "detune",
                       "fm",    "ratio",  "vibrato", "lowpass", "highpass", "bandpass", "resonance",
                       "drive", "level",  "attack",  "decay",   "release",  "tremolo"});
    // The wave comes before the options, so that a written pitch can still replace the one set for
    // noise. At 1000 Hz, each value is then held for about 22 samples.
    layer.wave = ParseWave(line);
    if (layer.wave == Wave::Noise)
        layer.pitch = {{kWhiteNoisePitch}};

    layer.start = line.number("start", layer.start);
    layer.length = line.number("length", layer.length);
    layer.repeat = line.integer("repeat", layer.repeat);
    // This must follow the reading of the length, its fallback: with length 0.2 and three repeats,
    // the copies start 0, 0.2 and 0.4 seconds after the first, without a gap.
    layer.every = line.number("every", layer.length);

    ReadFrequencies(line, "pitch", layer.pitch);
    ReadCurve(line, "width", layer.width);
    layer.detune = line.number("detune", layer.detune);
    ReadCurve(line, "fm", layer.fm);
    layer.fmRatio = line.number("ratio", layer.fmRatio);
    layer.vibrato = ParseWobble(line, "vibrato");

    ReadFrequencies(line, "lowpass", layer.lowpass);
    ReadFrequencies(line, "highpass", layer.highpass);
    ReadFrequencies(line, "bandpass", layer.bandpass);
    layer.resonance = line.number("resonance", layer.resonance);
    layer.drive = line.number("drive", layer.drive);

    ReadCurve(line, "level", layer.level);
    layer.attack = line.number("attack", layer.attack);
    layer.decay = line.number("decay", layer.decay);
    layer.release = line.number("release", layer.release);
    layer.tremolo = ParseWobble(line, "tremolo");
    return layer;
}

} // namespace

Patch ParseRecipe(const Statement& recipe, const Layer& defaults)
{
    constexpr double kUsualGain = 0.5;
    // Echoes are added until their level falls to 0.002, so feedback of 1 would never end. At 0.9
    // it takes 58 repeats. Reverb has its own feedback of 0.6 + 0.25 * amount, which is 0.85 at
    // the limit of 1.
    constexpr double kMostFeedback = 0.9;

    Patch patch;
    for (const Statement& line : recipe.body)
        patch.layers.push_back(ParseLayer(line, defaults));
    std::tie(patch.echoDelay, patch.echoFeedback) = recipe.pair("echo", 0, 0);
    patch.reverb = recipe.number("reverb", 0);
    patch.gain = recipe.number("gain", kUsualGain);

    if (patch.layers.empty())
        recipe.fail("a recipe needs at least one layer");
    if (patch.echoFeedback > kMostFeedback || patch.reverb > 1)
        recipe.fail("the echo or the reverb would never die away");
    return patch;
}

} // namespace ovn::content
