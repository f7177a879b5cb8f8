/*
 * Turns a resource value into a description of a movie, and a description into a running movie.
 * GetLegacyVideoData splits the value. PlayLegacyVideo loads the files it names and lends them to
 * the video player, so LegacyVideo has to keep them until its deleter has stopped the player.
 */
#include "libs/video/legacy_video.h"

#include "libs/log/log.h"
#include "libs/resource/resource.h"
#include "libs/video/video_clip.h"
#include "libs/video/video_player.h"

#include <cstdlib>

namespace ovn {

// Members are destroyed in reverse order, so the clip goes before the music that it borrows.
struct LegacyVideo {
    MUSIC_REF music;
    MUSIC_REF speech;
    std::unique_ptr<ZEB_VideoClip> clip;
};

namespace {

constexpr std::size_t kMaxValueLength = 1023;

/// Cuts `field` at its first colon and returns what followed, if there was one.
std::optional<std::string> CutAtColon(std::string& field)
{
    const std::size_t colon = field.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    std::string rest = field.substr(colon + 1);
    field.resize(colon);
    return rest;
}

std::optional<std::uint32_t> ParseLoopFrame(const std::string& text)
{
    char* end = nullptr;
    long frame = std::strtol(text.c_str(), &end, 10);
    // Only a character above the blank counts as a fault: "12 " gives 12, but "12x" turns the loop
    // off. An empty field gives 0, and "-1" also means no loop.
    if (static_cast<unsigned char>(*end) > ' ') {
        log_add(LogLevel::Warning, "Warning: Unparsable loop frame '%s'. Disabling loop.",
                text.c_str());
        frame = -1;
    }
    const auto number = static_cast<std::uint32_t>(frame);
    log_add(LogLevel::Info, "\tLoop frame is %u", number);
    return frame == -1 ? std::nullopt : std::optional(number);
}

std::optional<LegacyVideoDesc> LoadDescription(std::string_view value)
{
    return GetLegacyVideoData(value);
}

MUSIC_REF LoadIfNamed(const std::optional<std::string>& name)
{
    return name ? LoadMusicFile(*name) : nullptr;
}

} // namespace

void InstallVideoResType()
{
    InstallResTypeVectors("3DOVID", LoadDescription);
}

LegacyVideoDesc GetLegacyVideoData(std::string_view value)
{
    LegacyVideoDesc desc{.video = std::string(value.substr(0, kMaxValueLength))};
    // Each cut keeps one field and passes on the rest: "a.duk:b:c:5" gives a.duk, b, c and loop
    // frame 5. An empty field counts as present.
    desc.audio = CutAtColon(desc.video);
    desc.speech = desc.audio ? CutAtColon(*desc.audio) : std::nullopt;
    const std::optional<std::string> loop = desc.speech ? CutAtColon(*desc.speech) : std::nullopt;

    log_add(LogLevel::Info, "\t'%s' -- video", desc.video.c_str());
    if (desc.audio)
        log_add(LogLevel::Info, "\t'%s' -- audio", desc.audio->c_str());
    else
        log_add(LogLevel::Info, "\tNo associated audio");
    if (desc.speech)
        log_add(LogLevel::Info, "\t'%s' -- speech path", desc.speech->c_str());
    else
        log_add(LogLevel::Info, "\tNo associated speech");
    if (loop)
        desc.loop = ParseLoopFrame(*loop);
    else
        log_add(LogLevel::Info, "\tNo specified loop frame");
    return desc;
}

std::optional<LegacyVideoDesc> LoadLegacyVideoInstance(std::string_view key)
{
    return res_LoadInstance<std::optional<LegacyVideoDesc>>(key);
}

void StopLegacyVideo::operator()(LegacyVideo* video) const
{
    // The player still points at the clip, so it must let go before the delete. VidStop stops
    // whichever clip is current, so release an old movie before starting another.
    VidStop();
    delete video;
}

LegacyVideoRef PlayLegacyVideo(const LegacyVideoDesc& desc)
{
    std::unique_ptr<ZEB_VideoClip> clip = LoadVideoFile(desc.video);
    if (!clip)
        return nullptr;
    // Owned before the start, so that a failed start frees everything through the deleter. With
    // null music the clip follows its own sound track.
    LegacyVideoRef video(new LegacyVideo{.music = LoadIfNamed(desc.audio),
                                         .speech = LoadIfNamed(desc.speech),
                                         .clip = std::move(clip)});
    if (!VidPlayEx(*video->clip, video->music.get(), video->speech.get(), desc.loop))
        return nullptr;
    return video;
}

bool PlayingLegacyVideo(const LegacyVideoRef& video)
{
    return video && video->clip->isPlaying();
}

} // namespace ovn
