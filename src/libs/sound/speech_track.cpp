/*
 * Builds a speech track as a row of chunks, each with its own decoder, laid end to end in time.
 * addLine() cuts a voice clip at the page times and lets the pieces start pages; addText() and
 * addClips() add to what is there, so they need a line before them. lastPage_, clip_ and
 * clipOffsetMs_ carry over from one call to the next which chunk takes more text and where the
 * next cut begins. Chunks are remembered by index, since the vector may move them as it grows.
 */
#include "libs/sound/speech_track.h"

#include "libs/file/directories.h"
#include "libs/log/log.h"

#include <algorithm>
#include <utility>

namespace ovn {
namespace {

constexpr std::size_t kMaxShortClips = 20;
constexpr std::size_t kShortClipBufferSize = 32768;

// Negative run times, which take the rest of a clip, or give that much silence if it is missing.
constexpr int kShortClipRunTimeMs = -240;
constexpr int kRestOfClipMs = -100000;

/// The last page takes whatever is left of its clip.
std::vector<SubtitlePage> PagesOfClip(std::string_view text)
{
    std::vector<SubtitlePage> pages = SplitSubtitlePages(text);
    // A last page of 1600 ms becomes -1600, so cutChunk() takes the rest of the clip, or 1.6
    // seconds of silence if the clip is missing.
    if (!pages.empty())
        pages.back().timeMs = -pages.back().timeMs;
    return pages;
}

std::vector<int> ChunkRunTimes(const std::vector<SubtitlePage>& pages, std::string_view timestamps)
{
    if (timestamps.empty()) {
        std::vector<int> estimates(pages.size());
        std::ranges::transform(pages, estimates.begin(), &SubtitlePage::timeMs);
        return estimates;
    }
    std::vector<int> times = ParseTimestamps(timestamps);
    // Adds the run time of the page after the last timestamp. Two timestamps for three pages are
    // followed by pages[2].timeMs, which is negative and takes the rest of the clip. Three or more
    // for those pages are followed by kRestOfClipMs, and the extra chunks become pages without
    // text.
    times.push_back(times.size() < pages.size() ? pages[times.size()].timeMs : kRestOfClipMs);
    if (times.size() < pages.size()) {
        log_add(LogLevel::Warning,
                "SpliceTrack(): number of timestamps doesn't match number of pages!");
    }
    return times;
}

} // namespace

void SpeechTrack::addLine(std::string_view clip, std::string_view text, std::string_view timestamps,
                          PageCallback callback)
{
    clip_ = clip;
    std::vector<SubtitlePage> pages = PagesOfClip(text);
    if (pages.empty())
        return log_add(LogLevel::Warning, "SpliceTrack(): Failed to parse sutitles");
    // After addClips() the first page goes on with the page already there, so its text is added to
    // that one and the line number stays.
    if (continuesPage_)
        extendLastPage(pages.front().text);
    else
        ++lineCount_;

    log_add(LogLevel::Info, "SpliceTrack(): loading %s", clip_.c_str());
    const std::vector<int> runTimes = ChunkRunTimes(pages, timestamps);
    clipOffsetMs_ = 0;
    for (std::size_t i = 0; i < runTimes.size() && cutChunk(runTimes[i]); ++i) {
        // That first chunk only carries the sound of the older page, so it starts none itself.
        // Clearing the flag lets the next chunk start one.
        if (std::exchange(continuesPage_, false))
            continue;
        startPage(chunks_.size() - 1, callback);
        // Run times beyond the pages leave spare pages, which addText() can fill later.
        if (i < pages.size())
            setPageText(chunks_.size() - 1, std::move(pages[i].text));
    }
}

void SpeechTrack::addText(std::string_view text, PageCallback callback)
{
    if (lineCount_ == 0) {
        return log_add(LogLevel::Warning,
                       "SpliceTrack(): Tried to append a subtitle, but no current track");
    }
    if (!lastPage_) {
        return log_add(LogLevel::Warning,
                       "SpliceTrack(): Tried to append a subtitle to a NULL string");
    }
    std::vector<SubtitlePage> pages = PagesOfClip(text);
    if (pages.empty())
        return log_add(LogLevel::Warning, "SpliceTrack(): Failed to parse subtitles");

    extendLastPage(pages.front().text);
    // The remaining pages first use up the spare ones that follow the last text, and cut new
    // chunks from the clip when there are none. setPageText() moves lastPage_ on, so each round
    // looks further along. A spare page keeps the callback it was made with.
    for (SubtitlePage& page : std::span(pages).subspan(1)) {
        std::optional<std::size_t> chunk = pageAfter(*lastPage_);
        if (!chunk) {
            if (!cutChunk(page.timeMs))
                return;
            chunk = chunks_.size() - 1;
            startPage(*chunk, callback);
        }
        setPageText(*chunk, std::move(page.text));
    }
}

void SpeechTrack::addClips(std::span<const std::string_view> clips, std::string_view text)
{
    if (chunks_.empty()) {
        return log_add(LogLevel::Warning,
                       "SpliceMultiTrack(): Cannot be called before SpliceTrack()");
    }
    log_add(LogLevel::Info, "SpliceMultiTrack(): loading...");
    std::size_t loaded = 0;
    for (std::size_t i = 0; i < clips.size() && loaded < kMaxShortClips; ++i) {
        const std::string name(clips[i]);
        auto decoder = SoundDecoder_Load(
            contentDir, name,
            {.bufferSize = kShortClipBufferSize, .runTimeMs = kShortClipRunTimeMs});
        if (!decoder) {
            log_add(LogLevel::Warning, "SpliceMultiTrack(): couldn't load %s\n", name.c_str());
            continue;
        }
        log_add(LogLevel::Info, "  track: %s, %s", name.c_str(), decoder->description().c_str());
        decoder->decodeAll();
        // These chunks start no page, so they are heard while the page before them stays up. Clips
        // that fail to load do not count towards the limit.
        append(std::move(decoder));
        ++loaded;
    }
    if (loaded == 0)
        return log_add(LogLevel::Warning, "SpliceMultiTrack(): no tracks loaded");
    extendLastPage(text);
    continuesPage_ = true;
}

std::optional<std::size_t> SpeechTrack::pageAfter(std::size_t index) const
{
    while (++index < chunks_.size()) {
        if (chunks_[index].startsPage)
            return index;
    }
    return std::nullopt;
}

std::optional<std::size_t> SpeechTrack::pageBefore(std::size_t index) const
{
    // The test comes before the decrement, so index 0 finds nothing. A caller passes index + 1 to
    // let a chunk itself count, or the number of chunks to find the last page.
    while (index-- > 0) {
        if (chunks_[index].startsPage)
            return index;
    }
    return std::nullopt;
}

void SpeechTrack::append(std::unique_ptr<SoundDecoder> decoder)
{
    // The player relies on chunks that follow each other in time: it adds this start to the
    // decoder's own time, and searches the chunks by their ends.
    const float startTime = chunks_.empty() ? 0 : chunks_.back().endTime();
    chunks_.push_back({.decoder = std::move(decoder), .startTime = startTime, .line = lineCount_});
}

bool SpeechTrack::cutChunk(int runTimeMs)
{
    auto decoder =
        SoundDecoder_Load(contentDir, clip_, {.startMs = clipOffsetMs_, .runTimeMs = runTimeMs});
    if (!decoder) {
        log_add(LogLevel::Warning, "SpliceTrack(): couldn't load %s", clip_.c_str());
        return false;
    }
    // Counts what the decoder really holds, not what was asked for. After pieces of 1.5 and 2
    // seconds the next cut starts at 3500 ms.
    clipOffsetMs_ += MsFromSeconds(decoder->length());
    append(std::move(decoder));
    return true;
}

void SpeechTrack::startPage(std::size_t index, PageCallback callback)
{
    chunks_[index].startsPage = true;
    chunks_[index].callback = callback;
}

void SpeechTrack::setPageText(std::size_t index, std::string text)
{
    chunks_[index].text = std::move(text);
    lastPage_ = index;
}

void SpeechTrack::extendLastPage(std::string_view text)
{
    if (lastPage_)
        chunks_[*lastPage_].text += text;
}

} // namespace ovn
