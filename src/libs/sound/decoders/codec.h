// What each sound file format provides. SoundDecoder is what the rest of the library uses.

#pragma once

#include "libs/sound/audio.h"
#include "libs/sound/pcm_format.h"
#include "libs/vfs/repository.h"

#include <span>
#include <vector>

namespace ovn {

/// One open sound file.
class SoundCodec {
public:
    SoundCodec() = default;
    SoundCodec(const SoundCodec&) = delete;
    SoundCodec& operator=(const SoundCodec&) = delete;
    virtual ~SoundCodec() = default;

    /// Writes whole frames. Returns the bytes written, 0 at the end, or a negative error code.
    virtual std::ptrdiff_t decode(std::span<std::uint8_t> buffer) = 0;

    /// Goes to `frame` or as near as it can, and returns the frame reached.
    virtual std::uint32_t seek(std::uint32_t frame) = 0;

    /// For a movie's sound track, the picture that goes with the sound being handed out.
    [[nodiscard]] virtual std::uint32_t movieFrame() const { return 0; }

    PcmFormat format;
    float length = 0; ///< In seconds; 0 when the format cannot tell.
};

using CodecPtr = std::unique_ptr<SoundCodec>;

// Each gives null for a file that it cannot play.
CodecPtr wava_Open(const uio_DirHandle& dir, const std::string& name);
CodecPtr aifa_Open(const uio_DirHandle& dir, const std::string& name);
CodecPtr duka_Open(const uio_DirHandle& dir, const std::string& name);
CodecPtr moda_Open(const uio_DirHandle& dir, const std::string& name);
CodecPtr ova_Open(const uio_DirHandle& dir, const std::string& name);

/// Modules open only between these two calls. Those that are still open outlast the second.
bool moda_InitModule(AudioQuality quality);
void moda_TermModule();

/// Silence, in place of a missing file.
CodecPtr nula_Open(float length);

/// A sound that has already been decoded.
CodecPtr bufa_Open(std::vector<std::uint8_t> sound, const PcmFormat& format);

/// How many whole frames there are in that much time.
std::uint32_t FramesInSeconds(double seconds, const PcmFormat& format);

} // namespace ovn
