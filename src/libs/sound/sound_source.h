// The seven places where sound plays (five effect channels, music and speech), and the samples that
// play there.

#pragma once

#include "libs/sound/decoders/decoder.h"
#include "libs/sound/mixer.h"
#include "libs/sound/scope_ring.h"
#include "libs/threads/locks.h"

#include <functional>
#include <optional>

namespace ovn {

struct ZEB_SoundSample;

/// One of a sample's buffers.
struct SampleBuffer : mixer_Buffer {
    /// Handed to onTaggedBuffer once the buffer has been played.
    std::optional<std::size_t> tag;
};

/// How the owner of a streamed sample follows it. Every call comes with the source's mutex held, on
/// the stream task or on the thread that starts the stream.
class ZEB_SoundSampleCallbacks {
public:
    /// False cancels the start.
    virtual bool onStartStream(ZEB_SoundSample& /*sample*/) { return true; }

    /// The decoder has run out. True when the sample has been given another one to go on with.
    /// `lastQueued` holds the old one's end, and is null if that has been played already.
    virtual bool onEndChunk(ZEB_SoundSample& /*sample*/, SampleBuffer* /*lastQueued*/)
    {
        return false;
    }

    virtual void onEndStream() {}
    virtual void onTaggedBuffer(std::size_t /*tag*/) {}
    virtual void onQueueBuffer(ZEB_SoundSample& /*sample*/, SampleBuffer& /*buffer*/) {}

protected:
    ~ZEB_SoundSampleCallbacks() = default;
};

/// An effect, whole in one buffer, or a stream, whose decoder refills its buffers as they play.
struct ZEB_SoundSample {
    explicit ZEB_SoundSample(std::size_t bufferCount) : buffers(bufferCount) {}
    ZEB_SoundSample(const ZEB_SoundSample&) = delete;
    ZEB_SoundSample& operator=(const ZEB_SoundSample&) = delete;

    /// Stops the sources that play it, so the caller must hold none of their mutexes.
    ~ZEB_SoundSample();

    std::vector<SampleBuffer> buffers;
    SoundDecoder* decoder = nullptr;
    ZEB_SoundSampleCallbacks* callbacks = nullptr;
    TimeCount offset = 0; ///< Where the decoder's start lies on the stream's clock.
};

struct SoundSource {
    [[nodiscard]] SourceState state() const { return mixer_GetSourceStatus(source).state; }

    mixer_Source source;

    /// Guards the rest. It comes before the mixer's lock.
    Mutex mutex{"stream mutex", SyncClass::Audio};
    ZEB_SoundSample* sample = nullptr;
    bool streaming = false;  ///< The stream task keeps the source fed.
    TimeCount startTime = 0; ///< When the stream's clock stood at 0.
    std::optional<TimeCount> pauseTime;
    SampleBuffer* lastQueued = nullptr;
    std::optional<ScopeRing> scope;
};

std::span<SoundSource> SoundSources();
std::span<SoundSource> EffectSources();
SoundSource& MusicSource();
SoundSource& SpeechSource();

/// Stops the source and makes it forget its sample. The caller holds its mutex.
void StopStream(SoundSource& source);

/// Sleeps until `isPlaying` says no, or until the player has closed the window.
void WaitWhilePlaying(const std::function<bool()>& isPlaying);

} // namespace ovn
