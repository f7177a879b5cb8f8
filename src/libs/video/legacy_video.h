// Movies as the resource index names them (type "3DOVID"): a video file, and perhaps separate music
// and speech. This and video_player.h are all that a presentation needs.

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ovn {

struct LegacyVideoDesc {
    std::string video;
    std::optional<std::string> audio; ///< Played in place of the movie's own sound track.
    std::optional<std::string> speech;
    std::optional<std::uint32_t> loop; ///< After this frame the movie starts again.
};

/// Registers the resource type "3DOVID".
void InstallVideoResType();

/// Reads a resource value, "video:audio:speech:loop frame", whose trailing fields may be left out.
LegacyVideoDesc GetLegacyVideoData(std::string_view value);

std::optional<LegacyVideoDesc> LoadLegacyVideoInstance(std::string_view key);

struct LegacyVideo;

struct StopLegacyVideo {
    void operator()(LegacyVideo* video) const;
};

/// Owns a movie that has been started, and stops it when it goes.
using LegacyVideoRef = std::unique_ptr<LegacyVideo, StopLegacyVideo>;

/// Makes the movie the current clip, to be stepped with VidProcessFrame. Null when it cannot start.
LegacyVideoRef PlayLegacyVideo(const LegacyVideoDesc& desc);

bool PlayingLegacyVideo(const LegacyVideoRef& video);

} // namespace ovn
