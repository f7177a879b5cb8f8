/*
 * Mixes the queues of several sources into 16-bit output. Playing a source puts it in one of a few
 * active slots; each mix walks these slots, adds up the playing sources in floating point and
 * clips the sums. Played buffers stay at the front of their queue, counted by `processed`, until
 * they are unqueued or the source is stopped. The public functions take the one mutex, and the
 * helpers above them rely on its being held.
 */
#include "libs/sound/mixer.h"

#include "libs/log/log.h"
#include "libs/threads/locks.h"

#include <algorithm>
#include <array>

namespace ovn {
namespace {

/// Every gain is scaled by this, to leave room for sources that play together.
constexpr float kHeadroom = 0.75F;

/// How many samples are summed at a time.
constexpr std::size_t kBlockSize = 2048;

// The mutex also guards the fields of the sources and the `queued` flag of the buffers. The slots
// do not own their sources, so a source must leave its slot before it is destroyed.
struct Mixer {
    Mutex mutex{"mixer_SourceMutex", SyncClass::Audio};
    MixerConfig config;
    std::array<mixer_Source*, kMaxActiveSources> active{};
};

constinit Mixer mixer;

// A paused source keeps its slot. Resuming must not activate it again, or it would be mixed twice
// in each block.
bool IsRunning(const mixer_Source& source)
{
    return source.state == SourceState::Playing || source.state == SourceState::Paused;
}

void Activate(mixer_Source& source)
{
    // Without a free slot the source is still marked as playing by the caller, but no mix reaches
    // it and its queue does not move.
    if (auto* slot = std::ranges::find(mixer.active, nullptr); slot != mixer.active.end()) {
        *slot = &source;
        return;
    }
    log_add(LogLevel::Debug, "mixer_SourceActivate(): no more slots available (max=%zu)",
            kMaxActiveSources);
}

void Deactivate(mixer_Source& source)
{
    // Slots are emptied in place and never shifted, so this may run while a mix is walking over
    // them. It does nothing for a source that has no slot.
    std::ranges::replace(mixer.active, &source, static_cast<mixer_Source*>(nullptr));
}

Interpolation UpsamplingFor(AudioQuality quality)
{
    if (quality == AudioQuality::Low)
        return Interpolation::Nearest;
    return quality == AudioQuality::High ? Interpolation::Cubic : Interpolation::Linear;
}

const Waveform* QueuedWave(const mixer_Source& source, std::size_t index)
{
    return index < source.queue.size() ? &source.queue[index]->wave : nullptr;
}

/// Moves a source on by `frames` of output. `play(wave, done, count)` is told of each stretch of a
/// buffer first. The source stops when a frame is wanted that its queue does not have.
template <typename Play>
void Advance(mixer_Source& source, std::size_t frames, Play play)
{
    for (std::size_t done = 0; done < frames;) {
        // A queue that ends exactly with the request leaves the source playing until the next mix,
        // so a buffer queued in the meantime follows on without a break.
        if (source.processed == source.queue.size()) {
            Deactivate(source);
            source.state = SourceState::Stopped;
            return;
        }
        Waveform& wave = source.queue[source.processed]->wave;
        const std::size_t left = wave.outputFramesLeft(source.position);
        // If 1000 frames are wanted and the buffer has 300 left, the first round plays 300 and the
        // next takes up to 700 from the following buffer.
        const std::size_t count = std::min(left, frames - done);
        if (count > 0)
            play(wave, done, count);
        done += count;
        // At a step of one and a half frames, three frames of output lead from 0 to 4.5. If that
        // ends the buffer, the next one begins at 0.5.
        source.position += count * wave.step();
        // This also holds when nothing was left to begin with, so an empty wave is passed over
        // instead of holding up the loop.
        if (count == left) {
            // Whole frames of overshoot are dropped; the fraction carries on.
            source.position %= kWholeFrame;
            ++source.processed;
        }
    }
}

void MixSource(mixer_Source& source, std::span<float> sums)
{
    const std::size_t channels = mixer.config.channels;
    Advance(source, sums.size() / channels,
            [&](Waveform& wave, std::size_t done, std::size_t count) {
                // Advance() calls this before it moves `processed` and `position`, so both still
                // describe the stretch being mixed. The neighbours are looked up for each stretch
                // because the queue may have changed since the last mix; at either end of it they
                // are null.
                wave.join(source.processed > 0 ? QueuedWave(source, source.processed - 1) : nullptr,
                          QueuedWave(source, source.processed + 1));
                wave.mixInto(sums.subspan(done * channels, count * channels), channels,
                             source.position, source.gain * kHeadroom);
            });
}

bool IsPlaying(const mixer_Source* source)
{
    return source != nullptr && source->state == SourceState::Playing;
}

} // namespace

// Emptying the slots does not change the sources themselves: one that was playing would keep that
// state and no longer be heard.
void mixer_Init(const MixerConfig& config)
{
    const std::scoped_lock lock(mixer.mutex);
    mixer.config = config;
    mixer.active = {};
}

bool mixer_BufferData(mixer_Buffer& buffer, ByteSpan data, const PcmFormat& format)
{
    std::unique_lock lock(mixer.mutex);
    if (buffer.queued || data.empty())
        return false;
    // The copy keeps one consistent format for the conversion after the lock is gone. From then on
    // the caller must see to it that no other thread queues or refills this buffer.
    const MixerConfig config = mixer.config;
    // The mix reads only queued buffers, so it need not wait for the conversion.
    lock.unlock();

    const PcmFormat output{.rate = config.rate, .channels = config.channels};
    if (config.fakeData)
        buffer.wave.assignLength(data, format, output);
    else
        buffer.wave.assign(data, format, output, UpsamplingFor(config.quality));
    // A size of zero marks a buffer that was never filled, which mixer_SourceQueueBuffer()
    // refuses.
    buffer.givenSize = data.size();
    return true;
}

bool mixer_SourceQueueBuffer(mixer_Source& source, mixer_Buffer& buffer)
{
    const std::scoped_lock lock(mixer.mutex);
    if (buffer.queued || buffer.givenSize == 0)
        return false;
    // The flag belongs to the buffer and not to the source, so a buffer can be in just one queue
    // at a time. The queue keeps a plain pointer to it.
    buffer.queued = true;
    source.queue.push_back(&buffer);
    return true;
}

mixer_Buffer* mixer_SourceUnqueueBuffer(mixer_Source& source)
{
    const std::scoped_lock lock(mixer.mutex);
    if (source.processed == 0)
        return nullptr;
    mixer_Buffer* buffer = source.queue.front();
    source.queue.erase(source.queue.begin());
    // The others move up by one, so the count must drop for it to point at the same unplayed
    // buffer: 2 of 5 becomes 1 of 4.
    --source.processed;
    buffer->queued = false;
    return buffer;
}

void mixer_SourcePlay(mixer_Source& source)
{
    const std::scoped_lock lock(mixer.mutex);
    if (!IsRunning(source)) {
        // If buffers were added after the source ran out, it goes on with those instead of
        // replaying the old ones. An empty queue passes as well, and the next mix stops the source
        // again.
        if (source.processed == source.queue.size()) {
            source.processed = 0;
            source.position = 0;
        }
        Activate(source);
    }
    source.state = SourceState::Playing;
}

void mixer_SourcePause(mixer_Source& source)
{
    const std::scoped_lock lock(mixer.mutex);
    if (!IsRunning(source))
        Activate(source);
    source.state = SourceState::Paused;
}

void mixer_SourceStop(mixer_Source& source)
{
    const std::scoped_lock lock(mixer.mutex);
    Deactivate(source);
    // The flags must be cleared while the queue still lists the buffers, or these could never be
    // filled or queued again. Gain and place are left as they were.
    for (mixer_Buffer* buffer : source.queue)
        buffer->queued = false;
    source.queue.clear();
    source.processed = 0;
    source.position = 0;
    source.state = SourceState::Initial;
}

void mixer_SetSourceGain(mixer_Source& source, float gain)
{
    const std::scoped_lock lock(mixer.mutex);
    source.gain = gain;
}

void mixer_SetSourcePosition(mixer_Source& source, SourcePosition place)
{
    const std::scoped_lock lock(mixer.mutex);
    source.place = place;
}

SourceStatus mixer_GetSourceStatus(const mixer_Source& source)
{
    const std::scoped_lock lock(mixer.mutex);
    // All three values are read under one lock, so they belong to the same moment.
    return {.state = source.state, .queued = source.queue.size(), .processed = source.processed};
}

void mixer_MixChannels(std::span<std::int16_t> output)
{
    const std::scoped_lock lock(mixer.mutex);
    std::array<float, kBlockSize> block;
    while (!output.empty()) {
        // An output of 5000 samples is done in blocks of 2048, 2048 and 904. The block size is
        // even, so a stereo frame is never split between two blocks.
        const std::span sums = std::span(block).first(std::min(output.size(), kBlockSize));
        std::ranges::fill(sums, 0.0F);
        for (mixer_Source* source : mixer.active) {
            if (IsPlaying(source))
                MixSource(*source, sums);
        }
        // Two full-scale samples at gain 1 add up to about 49150 even with the headroom, which is
        // more than 16 bits hold.
        std::ranges::transform(sums, output.begin(),
                               [](float sum) { return ClipSample(static_cast<int>(sum)); });
        output = output.subspan(sums.size());
    }
}

void mixer_MixFake(std::size_t frames)
{
    const std::scoped_lock lock(mixer.mutex);
    for (mixer_Source* source : mixer.active) {
        // Advance() does all the counting and stopping, so leaving out the sound changes nothing
        // in how the queues move.
        if (IsPlaying(source))
            Advance(*source, frames, [](Waveform&, std::size_t, std::size_t) {});
    }
}

} // namespace ovn
