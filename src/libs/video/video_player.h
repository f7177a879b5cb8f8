// Shows one clip at a time in the middle of the main screen, while the game thread steps it. The
// calls take GraphicsLock themselves.

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ovn {

struct Music;
class ZEB_VideoClip;

/// Clips load only between these two calls, while there is a display to show them on.
bool InitVideoPlayer();
void UninitVideoPlayer();

/// A movie of the content directory, or null.
std::unique_ptr<ZEB_VideoClip> LoadVideoFile(const std::string& name);

/// Starts `clip` in place of the current one. With `music` the picture runs on a timer, and may
/// loop; without, it follows its own sound track. All three are borrowed until VidStop.
bool VidPlayEx(ZEB_VideoClip& clip, Music* music, Music* speech,
               std::optional<std::uint32_t> loopFrame);

void VidStop();

/// Shows the next frame if it is due. Returns false once the clip has ended.
bool VidProcessFrame();

/// In milliseconds.
std::uint32_t VidGetPosition();

/// Only a clip that follows its own sound track can seek.
bool VidSeek(std::uint32_t positionMs);

} // namespace ovn
