#include "libs/sound/oscilloscope.h"

#include "libs/sound/sound_source.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

namespace ovn {
namespace {

/// Frames from one column to the next, for sound at the base rate.
constexpr std::uint32_t kSpeechStep = 1;
constexpr std::uint32_t kMusicStep = 4;
constexpr std::uint32_t kBaseRate = 11025;

/// A typical peak swings this fraction of the height.
constexpr int kSwingsPerHeight = 4;

/// A trace whose mean energy is no higher is a pause, and leaves the gain alone.
constexpr std::int64_t kQuietEnergy = 100;
constexpr std::int64_t kEnergyUnit = 65536;

/// Follows the peaks of the last hundred or so traces, so that soft and loud voices look alike.
class AutomaticGain {
public:
    constexpr AutomaticGain() { pages_.fill(kInitialAmplitude); }

    [[nodiscard]] int amplitude() const
    {
        return std::accumulate(pages_.begin(), pages_.end(), 0) / kPageCount;
    }

    void addPeak(int peak)
    {
        peakSum_ += peak;
        if (++peakCount_ < kPeaksPerPage)
            return;
        pages_[oldestPage_] = peakSum_ / kPeaksPerPage;
        oldestPage_ = (oldestPage_ + 1) % kPageCount;
        peakSum_ = 0;
        peakCount_ = 0;
    }

private:
    static constexpr int kInitialAmplitude = 28000;
    static constexpr int kPageCount = 16;
    static constexpr int kPeaksPerPage = 8;

    std::array<int, kPageCount> pages_{};
    int oldestPage_ = 0;
    int peakSum_ = 0;
    int peakCount_ = 0;
};

constinit AutomaticGain gain;

/// The caller holds the source's mutex.
bool Trace(const SoundSource& source, std::uint32_t baseStep, std::span<std::uint8_t> columns,
           int height)
{
    if (!source.streaming || !source.scope)
        return false;
    const PcmFormat format = source.sample->decoder->format();
    const std::size_t step = std::max(baseStep * format.rate / kBaseRate, 1U) * format.frameSize();
    const int scale = std::max(gain.amplitude() / (height / kSwingsPerHeight), 1);

    std::size_t position = source.scope->playPosition(format);
    std::int64_t energy = 0;
    int peak = 0;
    for (std::uint8_t& y : columns) {
        const int value = source.scope->frameAt(position, format);
        energy += std::int64_t{value} * value / kEnergyUnit;
        peak = std::max(peak, std::abs(value));
        y = static_cast<std::uint8_t>(std::clamp(value / scale + height / 2, 0, height - 1));
        position += step;
    }
    if (energy / std::ssize(columns) > kQuietEnergy)
        gain.addPeak(peak);
    return true;
}

bool HasNoVoice(const SoundSource& speech)
{
    return speech.sample != nullptr && speech.sample->decoder->isSilent();
}

} // namespace

bool GraphForegroundStream(std::span<std::uint8_t> columns, int height)
{
    if (columns.empty() || height < kSwingsPerHeight)
        return false;
    if (speechVolumeScale != 0.0F) {
        const std::scoped_lock lock(SpeechSource().mutex);
        if (!HasNoVoice(SpeechSource()))
            return Trace(SpeechSource(), kSpeechStep, columns, height);
    }
    const std::scoped_lock lock(MusicSource().mutex);
    return musicVolumeScale != 0.0F && Trace(MusicSource(), kMusicStep, columns, height);
}

} // namespace ovn
