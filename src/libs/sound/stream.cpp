/*
 * Feeds a mixer source from a decoder through a set of buffers that go round. PlayStream() fills
 * them and starts the source; from then on ServiceStream() has to be called repeatedly to take
 * back played buffers, decode into them and queue them again. `streaming` says whether that goes
 * on: a pause, an error or the end clears it. The sample's callbacks may swap the decoder when it
 * runs out, which joins several sounds into one stream. startTime is set so that the present time
 * minus it gives the position.
 */
#include "libs/sound/stream.h"

#include "libs/log/log.h"

#include <algorithm>

namespace ovn {
namespace {

// A sample without callbacks gets an object with the default answers, so callers need no test for
// null.
ZEB_SoundSampleCallbacks& CallbacksOf(const ZEB_SoundSample& sample)
{
    static struct : ZEB_SoundSampleCallbacks {
    } nobody;
    return sample.callbacks != nullptr ? *sample.callbacks : nobody;
}

/// The next piece of the stream, from whichever decoder has one. Nothing at its end or on an error.
ByteSpan DecodeNextPiece(SoundSource& source)
{
    ZEB_SoundSample& sample = *source.sample;
    while (sample.decoder->status() != DecodeStatus::Error) {
        // onEndChunk() may put another decoder into the sample, so sample.decoder is read afresh
        // at each step. An empty piece does not end the loop by itself; the status is looked at
        // again.
        if (sample.decoder->status() == DecodeStatus::End &&
            !CallbacksOf(sample).onEndChunk(sample, source.lastQueued))
            break;
        if (const ByteSpan piece = sample.decoder->decode(); !piece.empty())
            return piece;
    }
    return {};
}

void FillIdleBuffers(SoundSource& source)
{
    ZEB_SoundSample& sample = *source.sample;
    for (SampleBuffer& buffer : sample.buffers) {
        if (buffer.queued)
            continue;
        const ByteSpan piece = DecodeNextPiece(source);
        // The format is asked for after decoding, because the decoder may have been swapped on the
        // way.
        if (!mixer_BufferData(buffer, piece, sample.decoder->format()))
            return;
        // The tag from the buffer's last round would otherwise be reported a second time.
        buffer.tag.reset();
        mixer_SourceQueueBuffer(source.source, buffer);
        source.lastQueued = &buffer;
        CallbacksOf(sample).onQueueBuffer(sample, buffer);
        if (source.scope)
            source.scope->append(piece);
    }
}

void TakeBackPlayedBuffers(SoundSource& source)
{
    while (auto* buffer = static_cast<SampleBuffer*>(mixer_SourceUnqueueBuffer(source.source))) {
        if (buffer->tag)
            CallbacksOf(*source.sample).onTaggedBuffer(*buffer->tag);
        if (source.scope)
            source.scope->moveHead(buffer->givenSize);
        // A played buffer can no longer announce anything. If onEndChunk() still got it, the new
        // tag would be wiped when the buffer is refilled.
        if (buffer == source.lastQueued)
            source.lastQueued = nullptr;
    }
}

void EndStream(SoundSource& source)
{
    source.streaming = false;
    CallbacksOf(*source.sample).onEndStream();
}

void EndStreamIfFailed(SoundSource& source)
{
    const SoundDecoder& decoder = *source.sample->decoder;
    if (decoder.status() != DecodeStatus::Error)
        return;
    log_add(LogLevel::Warning, "StreamDecoderTaskFunc(): SoundDecoder_Decode error %d, file %s",
            static_cast<int>(decoder.status()), decoder.fileName());
    EndStream(source);
}

/// A source stops by itself when its queue runs dry: at the end, or because we came too late.
void EndOrRestartIfStopped(SoundSource& source)
{
    const SourceStatus status = mixer_GetSourceStatus(source.source);
    // Played buffers that have not been taken back yet are left to the next round, which can
    // refill them.
    if (status.state == SourceState::Playing || status.processed > 0)
        return;
    const char* fileName = source.sample->decoder->fileName();
    if (status.queued == 0) {
        log_add(LogLevel::Info, "StreamDecoderTaskFunc(): finished playing %s", fileName);
        EndStream(source);
    } else {
        log_add(LogLevel::Warning, "StreamDecoderTaskFunc(): buffer underrun playing %s", fileName);
        mixer_SourcePlay(source.source);
    }
}

} // namespace

void PlayStream(ZEB_SoundSample& sample, SoundSource& source, StreamOptions options)
{
    StopStream(source);
    if (!CallbacksOf(sample).onStartStream(sample))
        return;

    SoundDecoder& decoder = *sample.decoder;
    if (options.rewind)
        decoder.rewind();
    decoder.setLooping(options.looping);
    // Read after onStartStream(), which may set the offset, and before the buffers are filled,
    // which moves the decoder on and may swap it. An offset of 3 seconds with the decoder at 0.5
    // gives 3.5 seconds.
    const TimeCount elapsed = sample.offset + TicksFromSeconds(decoder.time());

    source.sample = &sample;
    if (options.scope)
        source.scope.emplace(decoder.bufferSize() * sample.buffers.size());
    FillIdleBuffers(source);

    if (source.scope)
        source.scope->moveHead(0);
    // The time is taken after the filling, so decoding does not count as playing.
    source.startTime = GetTimeCounter() - elapsed;
    source.streaming = true;
    mixer_SourcePlay(source.source);
    EndStreamIfFailed(source);
}

void PauseStream(SoundSource& source)
{
    // While this is false, ServiceStream() leaves the source alone; otherwise it could take the
    // pause for an underrun and start the source again.
    source.streaming = false;
    // A second pause keeps the first moment, so the whole pause is made up for on resuming.
    if (!source.pauseTime)
        source.pauseTime = GetTimeCounter();
    mixer_SourcePause(source.source);
}

void ResumeStream(SoundSource& source)
{
    if (source.sample == nullptr)
        return;
    // Moves the clock's zero on by the length of the pause. With a start at 100, a pause at 500
    // and a resume at 800 it becomes 400, and the position is 400 as before.
    if (source.pauseTime)
        source.startTime += GetTimeCounter() - *source.pauseTime;
    source.pauseTime.reset();
    source.streaming = true;
    mixer_SourcePlay(source.source);
}

void SeekStream(SoundSource& source, std::uint32_t positionMs)
{
    if (source.sample == nullptr)
        return;
    SoundDecoder& decoder = *source.sample->decoder;
    decoder.seek(positionMs);
    // The seek counts within the current decoder, and a rewind would undo it.
    PlayStream(
        *source.sample, source,
        {.looping = decoder.isLooping(), .scope = source.scope.has_value(), .rewind = false});
}

bool ServiceStream(SoundSource& source)
{
    if (!source.streaming)
        return false;
    // Played buffers come back first, since only those not queued are filled. `streaming` is
    // tested again below because a failed decoder has then ended the stream already, and
    // onEndStream() must not run twice.
    TakeBackPlayedBuffers(source);
    FillIdleBuffers(source);
    EndStreamIfFailed(source);
    if (source.streaming)
        EndOrRestartIfStopped(source);
    return true;
}

} // namespace ovn
