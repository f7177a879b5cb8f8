/*
 * Holds the fixed set of sources, with the effect channels first, then music, then speech, and
 * ends playback on them. StopStream takes no lock itself, so its callers hold the source's mutex.
 */
#include "libs/sound/sound_source.h"

#include "libs/input/input.h"
#include "libs/sound/effects.h"

#include <array>

namespace ovn {
namespace {

constexpr std::size_t kMusicSource = kEffectChannelCount;
constexpr std::size_t kSpeechSource = kMusicSource + 1;
constexpr std::size_t kSourceCount = kSpeechSource + 1;

} // namespace

std::span<SoundSource> SoundSources()
{
    // Never destroyed, since the program may exit while the device is still playing.
    static auto& sources = *new std::array<SoundSource, kSourceCount>;
    return sources;
}

std::span<SoundSource> EffectSources()
{
    return SoundSources().first(kEffectChannelCount);
}

SoundSource& MusicSource()
{
    return SoundSources()[kMusicSource];
}

SoundSource& SpeechSource()
{
    return SoundSources()[kSpeechSource];
}

ZEB_SoundSample::~ZEB_SoundSample()
{
    // An effect may be playing on several sources at once, so all are searched before the sample's
    // buffers go.
    for (SoundSource& source : SoundSources()) {
        const std::scoped_lock lock(source.mutex);
        if (source.sample == this)
            StopStream(source);
    }
}

void StopStream(SoundSource& source)
{
    // The mixer is stopped before the source forgets its sample.
    mixer_SourceStop(source.source);
    source.sample = nullptr;
    source.streaming = false;
    source.pauseTime.reset();
    source.lastQueued = nullptr;
    source.scope.reset();
}

void WaitWhilePlaying(const std::function<bool()>& isPlaying)
{
    // The end of the sound may be noticed up to a twentieth of a second late.
    constexpr TimeCount kPollInterval = kOneSecond / 20;
    while (isPlaying()) {
        SleepThread(kPollInterval);
        // On a quit this returns even though the sound may still be playing.
        if (QuitPosted)
            return;
    }
}

} // namespace ovn
