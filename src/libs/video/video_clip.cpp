/*
 * Shows a movie's frames in time with its sound or a timer. play decodes a first frame into image_
 * and starts the sound. processFrame then calls stepWithSound if the clip loaded its own sound
 * track, else stepWithTimer; a step normally draws the frame that is ready and decodes the next.
 * The sound callbacks write only wantedFrame_, which is atomic, and stepWithSound steers by it.
 */
#include "libs/video/video_clip.h"

#include "libs/graphics/draw.h"
#include "libs/graphics/frame_set.h"
#include "libs/log/log.h"
#include "libs/sound/music_sample.h"

#include <utility>

namespace ovn {
namespace {

constexpr TimeCount kTimerInterval = TicksFromMs(VideoDecoder::kInterframeWaitMs);

/// When the sound jumps by more frames than this, the picture jumps after it.
constexpr int kLargestDrift = 8;

/// A picture that is `lag` frames ahead of the sound waits longer, and one that is behind hurries.
/// The two settle with the picture about two frames ahead.
TimeCount WaitAfterFrame(int lag)
{
    constexpr int kWait = VideoDecoder::kInterframeWaitMs;
    // With 68 ms this comes to 46 + 68 * lag / 6: a lag of 2 waits 68 ms, 0 waits 46, and -5 does
    // not wait.
    return TicksFromMs(std::max(kWait - kWait / 3 + kWait * lag / 6, 0));
}

} // namespace

bool ZEB_VideoClip::play(POINT corner, Music* music, std::optional<std::uint32_t> loopFrame)
{
    stop();
    const GraphicsGuard lock;
    const std::optional<RECT> window = BoxIntersect(GetContextClipRect(), kScreenRect);
    const std::optional<RECT> visible =
        window ? BoxIntersect(*window, MakeRect(window->corner() + corner, extent()))
               : std::nullopt;
    if (!visible || (music == nullptr && !loadOwnSoundTrack()))
        return false;

    place_ = visible->corner();
    image_ = CreateDrawable(extent());
    loopFrame_ = loopFrame;
    // With -1 the first step takes frame 0 as the next one.
    shownFrame_ = -1;
    lag_ = 0;
    if (decodeFrame() == DecodeStatus::Error)
        return false;

    const bool isTimed = music != nullptr;
    soundTrack_ = isTimed ? music : ownSoundTrack_.get();
    PLRPlaySong(soundTrack_, isTimed && loopFrame.has_value());
    nextFrameTime_ = GetTimeCounter() + (isTimed ? kTimerInterval : 0);
    return isPlaying_ = true;
}

void ZEB_VideoClip::stop()
{
    isPlaying_ = false;
    // The track must be stopped before ownSoundTrack_, which may own it, is freed.
    PLRStop(std::exchange(soundTrack_, nullptr));
    ownSoundTrack_.reset();
    image_.reset();
}

bool ZEB_VideoClip::processFrame()
{
    const TimeCount now = GetTimeCounter();
    if (isPlaying_ && now >= nextFrameTime_)
        isPlaying_ = ownSoundTrack_ ? stepWithSound(now) : stepWithTimer();
    return isPlaying_;
}

bool ZEB_VideoClip::seek(std::uint32_t positionMs)
{
    if (!isPlaying_ || !ownSoundTrack_)
        return false;
    // Only the sound is moved. The picture follows once wantedFrame_ changes and stepWithSound
    // jumps or hurries.
    PLRSeek(soundTrack_, positionMs);
    TaskSwitch();
    return true;
}

bool ZEB_VideoClip::loadOwnSoundTrack()
{
    ownSoundTrack_ = LoadMusicFile(decoder_.fileName());
    if (!ownSoundTrack_) {
        log_add(LogLevel::Warning, "ZEB_PlayVideo: Cannot load sound-track for audio-synced video");
        return false;
    }
    ownSoundTrack_->sample.callbacks = this;
    return true;
}

DecodeStatus ZEB_VideoClip::decodeFrame()
{
    const DecodeStatus status = decoder_.decode();
    if (status == DecodeStatus::Ok)
        image_.first()->image->write(
            [this](ZEB_Canvas canvas) { decoder_.picture().paint(canvas); });
    return status;
}

void ZEB_VideoClip::drawFrame()
{
    {
        const ContextGuard guard(context_);
        const ScaleGuard unscaled(kUnitScale);
        DrawStamp({place_, image_.first()});
    }
    // The image must have reached the screen before the next frame is painted into it.
    FlushGraphics();
}

bool ZEB_VideoClip::stepWithSound(TimeCount now)
{
    const std::uint32_t wanted = wantedFrame_;
    if (wanted >= decoder_.frameCount())
        return false;

    // shownFrame_ - lag_ is where the sound was at the last step, so drift is how far it has moved
    // since. With frame 10 shown and a lag of 2 it was at 8; if 9 is wanted now, drift is 1 and
    // the new lag is 10 + 1 - 9 = 2.
    const int drift = static_cast<int>(wanted) - (shownFrame_ - lag_);
    if (drift <= -kLargestDrift || drift > kLargestDrift) {
        lag_ = 0;
        decoder_.seekFrame(wanted);
        if (decodeFrame() == DecodeStatus::Error)
            return false;
    } else {
        lag_ = shownFrame_ + 1 - static_cast<int>(wanted);
    }
    shownFrame_ = static_cast<int>(decoder_.currentFrame());
    drawFrame();
    nextFrameTime_ = now + WaitAfterFrame(lag_);
    // Prepares the next step. The result does not end the clip here, as the sound decides that.
    decodeFrame();
    return true;
}

bool ZEB_VideoClip::stepWithTimer()
{
    drawFrame();
    // currentFrame() is the frame just drawn, and an empty loopFrame_ equals no number.
    if (decoder_.currentFrame() == loopFrame_)
        decoder_.seekFrame(0);
    const DecodeStatus status = decodeFrame();
    nextFrameTime_ = GetTimeCounter() + kTimerInterval;
    return status == DecodeStatus::Ok;
}

bool ZEB_VideoClip::onStartStream(ZEB_SoundSample& sample)
{
    wantedFrame_ = sample.decoder->movieFrame();
    return true;
}

void ZEB_VideoClip::onQueueBuffer(ZEB_SoundSample& sample, SampleBuffer& buffer)
{
    // The tag comes back through onTaggedBuffer, so the frame number travels with its sound.
    buffer.tag = sample.decoder->movieFrame();
}

void ZEB_VideoClip::onTaggedBuffer(std::size_t tag)
{
    wantedFrame_ = static_cast<std::uint32_t>(tag);
}

void ZEB_VideoClip::onEndStream()
{
    // At the frame count stepWithSound returns false, which ends the clip.
    wantedFrame_ = decoder_.frameCount();
}

} // namespace ovn
