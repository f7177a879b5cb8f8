// Streams: long sounds that are decoded a little ahead of where they play. The caller of each
// function holds the source's mutex. StopStream is in sound_source.h.

#pragma once

#include "libs/sound/sound_source.h"

namespace ovn {

struct StreamOptions {
    bool looping = false;
    bool scope = false; ///< Keep a copy for the oscilloscope.
    bool rewind = true; ///< Otherwise go on from where the decoder stands.
};

/// Replaces what the source plays, and fills all of the sample's buffers before it returns.
void PlayStream(ZEB_SoundSample& sample, SoundSource& source, StreamOptions options);

void PauseStream(SoundSource& source);
void ResumeStream(SoundSource& source);
void SeekStream(SoundSource& source, std::uint32_t positionMs);

/// The stream task's work: reports the buffers that have been played, refills them, and notices the
/// stream's end. False when the source is not streaming.
bool ServiceStream(SoundSource& source);

/// Whole ticks in a length that a decoder gives.
constexpr TimeCount TicksFromSeconds(float seconds)
{
    return static_cast<TimeCount>(static_cast<std::int64_t>(double{seconds} * kOneSecond));
}

} // namespace ovn
