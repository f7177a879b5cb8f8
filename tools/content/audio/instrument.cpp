#include "audio/instrument.h"

#include "audio/recipe.h"
#include "core/job.h"

#include <cmath>
#include <numeric>

namespace ovn::content {
namespace {

double FrequencyOf(int pitch)
{
    constexpr int kConcertA = 57;
    return 440 * std::exp2((pitch - kConcertA) / 12.0);
}

// Fades the end into what precedes the loop, so that the jump back cannot be heard. The loop is a
// whole number of periods, which keeps the two in phase.
void BlendLoop(Samples& samples, std::size_t loopLength)
{
    const std::size_t fade = std::min(loopLength, samples.size() - loopLength) / 2;
    for (std::size_t i = 0; i < fade; ++i) {
        const std::size_t index = samples.size() - fade + i;
        const float progress = static_cast<float>(i + 1) / static_cast<float>(fade);
        samples[index] = std::lerp(samples[index], samples[index - loopLength], progress);
    }
}

// Brings a held sound down to the loudness of a struck one of the same peak.
void EvenLoudness(Samples& samples, double gain)
{
    constexpr double kLoudestRms = 0.32;
    const auto count = std::min(samples.size(), static_cast<std::size_t>(kInstrumentRate / 2));
    const double energy =
        std::inner_product(samples.data(), samples.data() + count, samples.data(), 0.0);
    const double excess = std::sqrt(energy / static_cast<double>(count)) / (kLoudestRms * gain);
    if (excess > 1)
        for (float& sample : samples)
            sample /= static_cast<float>(excess);
}

// Instruments make no file of their own.
const AssetKind kInstrument("instrument", [](Job&) {});

} // namespace

ModuleInstrument SampleInstrument(const Statement& recipe, int rootPitch)
{
    recipe.allowOptions(
        {"length", "loop", "release", "vibrato", "fixed", "echo", "reverb", "gain"});
    const double length = recipe.number("length", 1);
    const double loop = recipe.number("loop", 0);
    if (loop >= length)
        recipe.fail("the loop must be shorter than the instrument");

    // A drum's pitches are in hertz, like an effect's.
    const double frequency = recipe.integer("fixed", 0) ? 1 : FrequencyOf(rootPitch);
    Patch patch = ParseRecipe(recipe, {.length = length, .release = loop > 0 ? 0 : length / 4});
    patch.gain = recipe.number("gain", 1);
    Samples samples = Synthesize(patch, frequency, kInstrumentRate);

    std::size_t loopLength = 0;
    if (loop > 0) {
        samples.resize(static_cast<std::size_t>(length * kInstrumentRate));
        loopLength = std::lround(std::floor(loop * frequency) / frequency * kInstrumentRate);
        BlendLoop(samples, loopLength);
    }
    EvenLoudness(samples, patch.gain);
    return {.name = recipe.word(0),
            .samples = ToPcm16(samples),
            .rootPitch = rootPitch,
            .loopLength = loopLength,
            .release = recipe.number("release", 0.1),
            .vibrato = recipe.number("vibrato", 0)};
}

} // namespace ovn::content
