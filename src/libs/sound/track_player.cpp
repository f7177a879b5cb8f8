/*
 * Plays the spliced speech track and tells the game how far it has come. The public functions take
 * the speech source's mutex through LockedPlayer and pass the call to the one TrackPlayer. It
 * selects a chunk and hands it to PlayStream(); the stream's callbacks then move on to the next
 * chunk, turn the pages and clear up at the end. chunk_ runs ahead with the decoder while page_
 * follows the sound, and both are empty once the stream has ended. Positions are ticks from the
 * start of the track.
 */
#include "libs/sound/track_player.h"

#include "libs/log/log.h"
#include "libs/sound/speech_track.h"
#include "libs/sound/stream.h"

#include <algorithm>

namespace ovn {
namespace {

constexpr std::size_t kBufferCount = 8;
constexpr int kSmoothSeekTicks = 300;

/// Plays the chunks of a track as one stream. Decoding runs ahead of what is heard, so a page is
/// turned by a tag on the last buffer before it. The speech source's mutex guards all of this.
class TrackPlayer final : ZEB_SoundSampleCallbacks {
public:
    TrackPlayer() { sample_.callbacks = this; }

    SpeechTrack track;

    void play();
    void stop();
    void pause();
    void resume();
    // One tick past the length that play() measured, where seek() finds no chunk unless more have
    // been spliced since.
    void skipToEnd() { seek(length_ + 1); }
    void forward() { seek(position() + kSmoothSeekTicks); }
    void reverse();
    void nextPage();
    void previousPage();

    [[nodiscard]] int line() const { return chunk_ ? chunk(*chunk_).line : 0; }
    [[nodiscard]] std::string subtitle() const { return page_ ? chunk(*page_).text : ""; }
    [[nodiscard]] int progress(int units) const;

private:
    bool onStartStream(ZEB_SoundSample& sample) override;
    bool onEndChunk(ZEB_SoundSample& sample, SampleBuffer* lastQueued) override;
    void onTaggedBuffer(std::size_t tag) override { showPage(tag); }
    void onEndStream() override;

    [[nodiscard]] bool isEmpty() const { return track.chunks().empty(); }
    [[nodiscard]] const SoundChunk& chunk(std::size_t index) const { return track.chunks()[index]; }
    [[nodiscard]] int position() const;

    void selectChunk(std::size_t index);
    void showPage(std::size_t index);
    void playFrom(std::size_t index);
    void seek(int ticks);

    SoundSource& source_ = SpeechSource();
    ZEB_SoundSample sample_{kBufferCount};
    std::optional<std::size_t> chunk_; ///< Being decoded.
    std::optional<std::size_t> page_;  ///< Being shown.
    int length_ = 0;                   ///< In ticks, as of the last play().
};

int EndTicks(const SoundChunk& chunk)
{
    return static_cast<int>(TicksFromSeconds(chunk.endTime()));
}

void TrackPlayer::play()
{
    if (isEmpty())
        return;
    // Chunks spliced after this are still played, but seeking and progress() do not reckon with
    // them until the next play().
    length_ = EndTicks(track.chunks().back());
    playFrom(0);
}

void TrackPlayer::stop()
{
    // The stream has to stop before the track is thrown away, because sample_.decoder points to a
    // decoder that the track owns.
    StopStream(source_);
    onEndStream();
    length_ = 0;
    sample_.decoder = nullptr;
    track = {};
}

void TrackPlayer::pause()
{
    if (!isEmpty())
        PauseStream(source_);
}

void TrackPlayer::resume()
{
    // chunk_ is empty once the track has ended, and then there is nothing to resume.
    if (chunk_ && source_.state() == SourceState::Paused)
        ResumeStream(source_);
}

void TrackPlayer::reverse()
{
    if (isEmpty())
        return;
    seek(position() - kSmoothSeekTicks);
    // A paused or ended stream is not being fed, so it is started again here. Without the rewind
    // it begins at the place that seek() has just chosen.
    if (!source_.streaming)
        PlayStream(sample_, source_, {.scope = true, .rewind = false});
}

void TrackPlayer::nextPage()
{
    if (const auto next = page_ ? track.pageAfter(*page_) : std::nullopt)
        playFrom(*next);
    else
        skipToEnd();
}

void TrackPlayer::previousPage()
{
    // On the first page there is none before it, so the track starts again at chunk 0. After the
    // end no page is showing, and searching back from the number of chunks finds the last one.
    if (!isEmpty())
        playFrom(track.pageBefore(page_.value_or(track.chunks().size())).value_or(0));
}

int TrackPlayer::progress(int units) const
{
    // The product is formed in 64 bits so that it cannot overflow. 500 of 2000 ticks on a scale of
    // 100 gives 25.
    return length_ == 0 ? 0 : static_cast<int>(std::int64_t{position()} * units / length_);
}

int TrackPlayer::position() const
{
    // The clock runs on after the end, so the result is held within the track.
    return std::clamp(static_cast<int>(GetTimeCounter() - source_.startTime), 0, length_);
}

bool TrackPlayer::onStartStream(ZEB_SoundSample& sample)
{
    if (!chunk_)
        return false;
    // PlayStream() adds this to the decoder's time, which makes position() count from the start of
    // the track and not of the chunk.
    sample.offset = TicksFromSeconds(chunk(*chunk_).startTime);
    // PlayStream() has stopped the source and queued nothing yet, so the page need not wait for
    // earlier sound.
    if (chunk(*chunk_).startsPage)
        showPage(*chunk_);
    return true;
}

bool TrackPlayer::onEndChunk(ZEB_SoundSample& sample, SampleBuffer* lastQueued)
{
    if (!chunk_ || *chunk_ + 1 == track.chunks().size())
        return false;
    const std::size_t next = *chunk_ + 1;
    selectChunk(next);
    // The decoder may have been played before, for instance ahead of a jump back, and would then
    // go on from where it stood.
    sample.decoder->rewind();
    log_add(LogLevel::Info, "Switching to stream %s at pos %u", sample.decoder->fileName(),
            sample.decoder->firstFrame());
    if (!chunk(next).startsPage)
        return true;
    // The end of the old chunk may still be waiting to be heard. The tag turns the page when that
    // buffer comes back as played; with none waiting, the page turns at once.
    if (lastQueued != nullptr)
        lastQueued->tag = next;
    else
        showPage(next);
    return true;
}

void TrackPlayer::onEndStream()
{
    chunk_.reset();
    page_.reset();
}

void TrackPlayer::selectChunk(std::size_t index)
{
    chunk_ = index;
    sample_.decoder = chunk(index).decoder.get();
}

void TrackPlayer::showPage(std::size_t index)
{
    if (chunk(index).callback != nullptr)
        chunk(index).callback();
    page_ = index;
}

void TrackPlayer::playFrom(std::size_t index)
{
    selectChunk(index);
    // Rewinding is the default, so the chunk is heard from its beginning.
    PlayStream(sample_, source_, {.scope = true});
}

/// What is queued plays out, and decoding goes on from the new place.
void TrackPlayer::seek(int ticks)
{
    if (isEmpty())
        return;
    ticks = std::clamp(ticks, 0, length_ + 1);
    source_.startTime = GetTimeCounter() - ticks;

    // Finds the first chunk that ends after `ticks`, which works because the chunks are in order
    // of time. With ends at 1000 and 2500, tick 1000 is the start of the second chunk, and tick
    // 2500 finds none and stops the speech.
    const auto found = std::ranges::upper_bound(track.chunks(), ticks, {}, EndTicks);
    if (found == track.chunks().end()) {
        StopStream(source_);
        onEndStream();
        return;
    }
    const auto index = static_cast<std::size_t>(found - track.chunks().begin());
    selectChunk(index);
    // The decoder counts from its own start: 4.5 seconds into the track is 1500 ms into a chunk
    // that starts at 3 seconds.
    found->decoder->seek(MsFromSeconds(static_cast<float>(ticks) / kOneSecond - found->startTime));
    // With index + 1 the chunk itself counts too. A chunk from addClips() starts no page, so the
    // page to show may have begun earlier.
    if (const auto page = track.pageBefore(index + 1))
        showPage(*page);
}

/// Gives the player to one statement, with the speech source's mutex held.
class LockedPlayer {
public:
    TrackPlayer* operator->() const
    {
        // Never destroyed, since the program may exit while the stream task is using it.
        static auto* const player = new TrackPlayer;
        return player;
    }

private:
    // Locked before operator->() can run, so the player is also made under the mutex on first use.
    std::scoped_lock<Mutex> lock_{SpeechSource().mutex};
};

} // namespace

void SpliceTrack(std::string_view clip, std::string_view text, std::string_view timestamps,
                 PageCallback callback)
{
    // addText() takes no timestamps: pages it has to cut get their estimated lengths.
    if (clip.empty())
        LockedPlayer()->track.addText(text, callback);
    else
        LockedPlayer()->track.addLine(clip, text, timestamps, callback);
}

void SpliceMultiTrack(std::span<const std::string_view> clips, std::string_view text)
{
    LockedPlayer()->track.addClips(clips, text);
}

void PlayTrack()
{
    LockedPlayer()->play();
}

void StopTrack()
{
    LockedPlayer()->stop();
}

void JumpTrack()
{
    LockedPlayer()->skipToEnd();
}

void PauseTrack()
{
    LockedPlayer()->pause();
}

void ResumeTrack()
{
    LockedPlayer()->resume();
}

int PlayingTrack()
{
    return LockedPlayer()->line();
}

void FastReverse_Smooth()
{
    LockedPlayer()->reverse();
}

void FastForward_Smooth()
{
    LockedPlayer()->forward();
}

void FastReverse_Page()
{
    LockedPlayer()->previousPage();
}

void FastForward_Page()
{
    LockedPlayer()->nextPage();
}

int GetTrackPosition(int units)
{
    return LockedPlayer()->progress(units);
}

std::string GetTrackSubtitle()
{
    return LockedPlayer()->subtitle();
}

std::vector<std::string> GetTrackSubtitles()
{
    // Named, so that the lock lasts through the loop. A temporary would give it up before the
    // function ends, while the loop still reads the track's chunks.
    const LockedPlayer player;
    std::vector<std::string> pages;
    for (const SoundChunk& chunk : player->track.chunks()) {
        // Chunks from addClips() and spare pages have no text.
        if (!chunk.text.empty())
            pages.push_back(chunk.text);
    }
    return pages;
}

} // namespace ovn
