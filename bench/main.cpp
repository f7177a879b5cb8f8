// The benchmark program and its yardstick. Machines differ, so every figure is quoted as a multiple
// of frame_copy, measured in the same run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void frame_copy(benchmark::State& state)
{
    constexpr std::size_t kPixels = 640 * 480;
    const std::vector<std::uint32_t> source(kPixels, 0x00336699);
    std::vector<std::uint32_t> target(kPixels);
    for ([[maybe_unused]] auto pass : state) {
        std::memcpy(target.data(), source.data(), kPixels * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(frame_copy);

} // namespace

BENCHMARK_MAIN();
