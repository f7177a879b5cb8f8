// A speech track as it is put together: voice clips cut into chunks, each with its own decoder, and
// the subtitle pages that begin with them. track_player.cpp plays it.

#pragma once

#include "libs/sound/decoders/decoder.h"
#include "libs/sound/subtitle_pages.h"
#include "libs/sound/track_player.h"

#include <optional>

namespace ovn {

struct SoundChunk {
    std::unique_ptr<SoundDecoder> decoder;
    float startTime = 0; ///< Seconds into the track.
    int line = 0;        ///< From 1.
    bool startsPage = false;
    std::string text; ///< A page made for a spare timestamp has none yet.
    PageCallback callback = nullptr;

    [[nodiscard]] float endTime() const { return startTime + decoder->length(); }
};

class SpeechTrack {
public:
    void addLine(std::string_view clip, std::string_view text, std::string_view timestamps,
                 PageCallback callback);

    /// Adds to the last page. Further pages of `text` are cut from the last line's clip.
    void addText(std::string_view text, PageCallback callback);

    void addClips(std::span<const std::string_view> clips, std::string_view text);

    [[nodiscard]] const std::vector<SoundChunk>& chunks() const { return chunks_; }

    /// The first chunk after `index` that starts a page.
    [[nodiscard]] std::optional<std::size_t> pageAfter(std::size_t index) const;

    /// The last chunk before `index` that starts a page.
    [[nodiscard]] std::optional<std::size_t> pageBefore(std::size_t index) const;

private:
    void append(std::unique_ptr<SoundDecoder> decoder);

    /// Appends the next stretch of the last line's clip. False when the clip cannot be loaded.
    bool cutChunk(int runTimeMs);

    void startPage(std::size_t index, PageCallback callback);
    void setPageText(std::size_t index, std::string text);
    void extendLastPage(std::string_view text);

    std::vector<SoundChunk> chunks_;
    std::optional<std::size_t> lastPage_; ///< The chunk that was last given a text.
    int lineCount_ = 0;
    bool continuesPage_ = false; ///< The next line goes on with the last page.
    std::string clip_;
    std::uint32_t clipOffsetMs_ = 0; ///< How much of the clip has been cut off.
};

} // namespace ovn
