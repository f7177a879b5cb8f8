// The software mixer. A buffer holds sound, a source plays a queue of buffers, and the mix adds the
// playing sources together. One lock guards it all, so any thread may call it.

#pragma once

#include "libs/bytes/byte_order.h"
#include "libs/sound/audio.h"
#include "libs/sound/resampler.h"

#include <vector>

namespace ovn {

struct MixerConfig {
    std::uint32_t rate = 44100;
    std::uint32_t channels = 2;
    AudioQuality quality = AudioQuality::Medium;
    bool fakeData = false; ///< Buffers keep only their length; mix with mixer_MixFake.
};

/// Its fields are the mixer's. It must be out of its queue before it is destroyed.
struct mixer_Buffer {
    Waveform wave;
    std::size_t givenSize = 0; ///< Bytes before conversion.
    bool queued = false;
};

enum class SourceState { Initial, Stopped, Playing, Paused };

/// Where a source is, seen from the listener. The mix does not take it into account.
struct SourcePosition {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// Its fields are the mixer's. It must be stopped before it is destroyed.
struct mixer_Source {
    SourceState state = SourceState::Initial;
    float gain = 1.0F;
    SourcePosition place;
    std::vector<mixer_Buffer*> queue;
    std::size_t processed = 0; ///< How many buffers at the front of the queue have been played.
    WavePosition position = 0; ///< Within the first buffer that has not.
};

struct SourceStatus {
    SourceState state = SourceState::Initial;
    std::size_t queued = 0;
    std::size_t processed = 0;
};

/// Sources beyond this many count as playing, but are not heard.
inline constexpr std::size_t kMaxActiveSources = 8;

/// Sets the output's format. No source may be playing, and buffers need their data again.
void mixer_Init(const MixerConfig& config);

/// Converts `data` for the mix. Fails for a buffer that is in a queue, and for no data.
bool mixer_BufferData(mixer_Buffer& buffer, ByteSpan data, const PcmFormat& format);

/// Fails for a buffer that has no data or is already in a queue.
bool mixer_SourceQueueBuffer(mixer_Source& source, mixer_Buffer& buffer);

/// Takes the oldest played buffer out of the queue. Null when none has been played.
mixer_Buffer* mixer_SourceUnqueueBuffer(mixer_Source& source);

/// Starts or resumes. A stopped source whose queue has been played out starts again from its front.
void mixer_SourcePlay(mixer_Source& source);

void mixer_SourcePause(mixer_Source& source);

/// Stops the source, empties its queue and makes it Initial again.
void mixer_SourceStop(mixer_Source& source);

void mixer_SetSourceGain(mixer_Source& source, float gain);
void mixer_SetSourcePosition(mixer_Source& source, SourcePosition place);

SourceStatus mixer_GetSourceStatus(const mixer_Source& source);

/// Fills `output` with the next frames of the mix, and stops the sources that run out. This is the
/// audio device's callback: it neither allocates, reads files nor logs.
void mixer_MixChannels(std::span<std::int16_t> output);

/// Moves the sources on exactly as mixing that many frames would.
void mixer_MixFake(std::size_t frames);

} // namespace ovn
