#include "libs/sound/mixer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <numeric>

namespace ovn {
namespace {

/// One second of the mixer's worst case: every source busy, in stereo, with cubic resampling. What
/// the samples are makes no difference to the time.
void mix_eight_sources(benchmark::State& state)
{
    constexpr std::uint32_t kRate = 44100;
    constexpr PcmFormat kFormat{.rate = 22050, .channels = 2};
    mixer_Init({.rate = kRate, .quality = AudioQuality::High});

    std::vector<std::uint8_t> sound(kFormat.rate * kFormat.frameSize());
    std::iota(sound.begin(), sound.end(), std::uint8_t{0});
    std::array<mixer_Buffer, kMaxActiveSources> buffers;
    std::array<mixer_Source, kMaxActiveSources> sources;
    for (mixer_Buffer& buffer : buffers)
        mixer_BufferData(buffer, sound, kFormat);

    std::vector<std::int16_t> output(std::size_t{kRate} * 2);
    for ([[maybe_unused]] auto pass : state) {
        for (std::size_t i = 0; i < sources.size(); ++i) {
            mixer_SourceQueueBuffer(sources[i], buffers[i]);
            mixer_SourcePlay(sources[i]);
        }
        mixer_MixChannels(output);
        benchmark::DoNotOptimize(output.data());
        for (mixer_Source& source : sources)
            mixer_SourceStop(source);
    }
    state.counters["times_real_time"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(mix_eight_sources);

} // namespace
} // namespace ovn
