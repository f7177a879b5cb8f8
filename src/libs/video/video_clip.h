// A movie on the main screen. Its frames keep step with its own sound track or, when it is given
// other music, with a timer. For the game thread.

#pragma once

#include "libs/graphics/context.h"
#include "libs/sound/music.h"
#include "libs/sound/sound_source.h"
#include "libs/video/video_decoder.h"

namespace ovn {

class ZEB_VideoClip final : ZEB_SoundSampleCallbacks {
public:
    explicit ZEB_VideoClip(VideoDecoder decoder) : decoder_(std::move(decoder)) {}
    ~ZEB_VideoClip() { stop(); }

    /// `corner` is measured from that of the current context's clip. `music` is borrowed until
    /// stop(), and only with it does `loopFrame` count.
    bool play(POINT corner, Music* music, std::optional<std::uint32_t> loopFrame);
    void stop();

    /// Shows the next frame if it is due. Returns whether the clip is still playing.
    bool processFrame();

    bool seek(std::uint32_t positionMs);

    [[nodiscard]] bool isPlaying() const { return isPlaying_; }
    [[nodiscard]] std::uint32_t positionMs() const
    {
        return isPlaying_ ? decoder_.positionMs() : 0;
    }
    [[nodiscard]] EXTENT extent() const { return decoder_.picture().extent(); }

private:
    // Each buffer of the sound track is tagged with the frame that its sound reaches.
    bool onStartStream(ZEB_SoundSample& sample) override;
    void onQueueBuffer(ZEB_SoundSample& sample, SampleBuffer& buffer) override;
    void onTaggedBuffer(std::size_t tag) override;
    void onEndStream() override;

    bool loadOwnSoundTrack();
    DecodeStatus decodeFrame();
    void drawFrame();
    bool stepWithSound(TimeCount now);
    bool stepWithTimer();

    VideoDecoder decoder_;
    DRAWABLE screen_ = CreateDisplay();
    OwnedContext context_ = CreateContext(screen_.first());
    DRAWABLE image_;
    POINT place_;
    bool isPlaying_ = false;
    TimeCount nextFrameTime_ = 0;
    std::optional<std::uint32_t> loopFrame_;

    Music* soundTrack_ = nullptr;
    MUSIC_REF ownSoundTrack_;                    ///< Set when the picture follows the sound.
    std::atomic<std::uint32_t> wantedFrame_ = 0; ///< How far the sound has come.
    int shownFrame_ = 0;
    int lag_ = 0; ///< How many frames the picture is ahead of the sound.
};

} // namespace ovn
