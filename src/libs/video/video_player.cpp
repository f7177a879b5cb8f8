/*
 * Remembers the one current clip and passes calls on to it. VidPlayEx sets player.clip once the
 * clip has started and VidStop clears it; while there is none, stepping and seeking return false
 * and the position is 0.
 */
#include "libs/video/video_player.h"

#include "libs/file/directories.h"
#include "libs/video/video_clip.h"

#include <utility>

namespace ovn {
namespace {

struct PlayerState {
    bool isStarted = false;
    ZEB_VideoClip* clip = nullptr;
    bool hasSpeech = false;
};

constinit PlayerState player;

} // namespace

bool InitVideoPlayer()
{
    return player.isStarted = true;
}

void UninitVideoPlayer()
{
    player.isStarted = false;
}

std::unique_ptr<ZEB_VideoClip> LoadVideoFile(const std::string& name)
{
    auto decoder = player.isStarted ? VideoDecoder_Load(contentDir, name) : std::nullopt;
    return decoder ? std::make_unique<ZEB_VideoClip>(std::move(*decoder)) : nullptr;
}

bool VidPlayEx(ZEB_VideoClip& clip, Music* music, Music* speech,
               std::optional<std::uint32_t> loopFrame)
{
    // The old clip stops first, so a failed start leaves no clip current.
    VidStop();
    const POINT corner{(kScreenWidth - clip.extent().width) / 2,
                       (kScreenHeight - clip.extent().height) / 2};
    if (!clip.play(corner, music, loopFrame))
        return false;
    player.clip = &clip;
    // Lets VidStop leave speech alone when none came with the clip.
    player.hasSpeech = speech != nullptr;
    snd_PlaySpeech(speech);
    return true;
}

void VidStop()
{
    // Both fields are cleared as they are read, so a second call does nothing.
    if (std::exchange(player.hasSpeech, false))
        snd_StopSpeech();
    if (ZEB_VideoClip* clip = std::exchange(player.clip, nullptr))
        clip->stop();
}

bool VidProcessFrame()
{
    return player.clip != nullptr && player.clip->processFrame();
}

std::uint32_t VidGetPosition()
{
    return player.clip != nullptr ? player.clip->positionMs() : 0;
}

bool VidSeek(std::uint32_t positionMs)
{
    return player.clip != nullptr && player.clip->seek(positionMs);
}

} // namespace ovn
