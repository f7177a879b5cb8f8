/*
 * Plays short decoded sounds on a fixed set of channels, each with its own mixer source and one
 * remembered game object. Starting a sound first stops its channel and frees the buffers of
 * finished effects, then queues the sound's first buffer and plays it. The objects sit in a plain
 * array without a lock, while queueing and stopping hold the source's mutex.
 */
#include "libs/sound/effects.h"

#include "libs/sound/sound_source.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ovn {
namespace {

constinit std::array<void*, kEffectChannelCount> positionalObjects{};

// Turns pixels into mixer units, with the screen's y as depth. Nearer sounds are pushed out to
// half a unit in the same direction: 40 pixels to the right is 0.25 units, is stretched by 2 and
// lands at 0.5. A distance of zero has no direction and would divide by zero, so it counts as
// straight ahead.
SourcePosition PlaceOfSound(SoundPosition position)
{
    constexpr float kPixelsPerUnit = 160;
    constexpr float kNearest = 0.5F;
    constexpr SourcePosition kStraightAhead{.z = -1};

    const float x = static_cast<float>(position.x) / kPixelsPerUnit;
    const float z = static_cast<float>(position.y) / kPixelsPerUnit;
    const float distance = std::hypot(x, z);
    if (!position.positional || distance == 0)
        return kStraightAhead;
    const float stretch = std::max(kNearest / distance, 1.0F);
    return {.x = x * stretch, .z = z * stretch};
}

} // namespace

void PlayChannel(int channel, SOUND sound, SoundPosition position, void* object)
{
    StopChannel(channel);
    // A finished effect stays in its channel's queue, and can be in only one at a time.
    for (int other = 0; other < kEffectChannelCount; ++other) {
        if (EffectSources()[other].state() == SourceState::Stopped)
            StopChannel(other);
    }
    if (sound == nullptr)
        return;

    // This has to follow StopChannel(), which clears the object.
    SetPositionalObject(channel, object);
    if (optStereoSFX)
        UpdateSoundPosition(channel, position);

    SoundSource& source = EffectSources()[channel];
    const std::scoped_lock lock(source.mutex);
    // The mixer refuses a buffer that is still queued elsewhere, and then this channel stays
    // silent.
    if (mixer_SourceQueueBuffer(source.source, sound->buffers.front())) {
        source.sample = sound;
        mixer_SourcePlay(source.source);
    }
}

void StopChannel(int channel)
{
    SetPositionalObject(channel, nullptr);
    SoundSource& source = EffectSources()[channel];
    const std::scoped_lock lock(source.mutex);
    StopStream(source);
}

void StopSound()
{
    for (int channel = 0; channel < kEffectChannelCount; ++channel)
        StopChannel(channel);
}

bool ChannelPlaying(int channel)
{
    // A paused channel does not count as playing.
    return EffectSources()[channel].state() == SourceState::Playing;
}

void WaitForSoundEnd(int channel)
{
    WaitWhilePlaying([channel] { return ChannelPlaying(channel); });
}

void SetChannelVolume(int channel, int volume)
{
    // The cast comes before the division, which in whole numbers would give 0 for any volume from
    // 0 to 254. A volume of 51 gives a fifth of sfxVolumeScale.
    mixer_SetSourceGain(EffectSources()[channel].source,
                        static_cast<float>(volume) / kMaxChannelVolume * sfxVolumeScale);
}

void UpdateSoundPosition(int channel, SoundPosition position)
{
    mixer_SetSourcePosition(EffectSources()[channel].source, PlaceOfSound(position));
}

void* GetPositionalObject(int channel)
{
    return positionalObjects[channel];
}

void SetPositionalObject(int channel, void* object)
{
    positionalObjects[channel] = object;
}

} // namespace ovn
