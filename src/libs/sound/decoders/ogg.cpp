// Ogg Vorbis files, through libvorbisfile.

#include "libs/log/log.h"
#include "libs/sound/decoders/codec.h"
#include "libs/vfs/stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace ovn {
namespace {

uio_Stream& StreamOf(void* source)
{
    return *static_cast<uio_Stream*>(source);
}

// With no close function, libvorbisfile leaves the stream open and stream_ remains its only owner.
// The seek function turns a bool into the 0 or -1 that fseek would return.
constexpr ov_callbacks kCallbacks{
    .read_func = [](void* buffer, std::size_t size, std::size_t count,
                    void* source) { return uio_fread(buffer, size, count, StreamOf(source)); },
    .seek_func = [](void* source, ogg_int64_t offset,
                    int whence) { return uio_fseek(StreamOf(source), offset, whence) ? 0 : -1; },
    .close_func = nullptr,
    .tell_func = [](void* source) -> long { return uio_ftell(StreamOf(source)); },
};

class OggCodec final : public SoundCodec {
public:
    // This body runs before the members are destroyed, so the stream still exists while the
    // library lets go of it. It also runs when open() has failed, which is why vorbis_ starts out
    // zeroed.
    ~OggCodec() override { ov_clear(&vorbis_); }

    bool open(const uio_DirHandle& dir, const std::string& name)
    {
        stream_ = uio_fopen(dir, name, "rb");
        if (!stream_) {
            log_add(LogLevel::Warning, "ova_Open(): could not open %s", name.c_str());
            return false;
        }
        // The library keeps the raw stream pointer and hands it to each callback. No bytes have
        // been read ahead, hence the null and 0.
        if (const int error = ov_open_callbacks(stream_.get(), &vorbis_, nullptr, 0, kCallbacks)) {
            log_add(LogLevel::Warning, "ova_Open(): ov_open_callbacks failed for %s, error code %d",
                    name.c_str(), error);
            return false;
        }
        const vorbis_info* info = ov_info(&vorbis_, -1);
        if (info == nullptr) {
            log_add(LogLevel::Warning, "ova_Open(): failed to retrieve ogg bitstream info for %s",
                    name.c_str());
            return false;
        }
        format = {.rate = static_cast<std::uint32_t>(info->rate),
                  .channels = info->channels == 1 ? 1U : 2U};
        length = static_cast<float>(ov_time_total(&vorbis_, -1));
        return true;
    }

    // Returns what ov_read does: the bytes written, 0 at the end of the file, or a negative code
    // on an error. One call may well fill less than the buffer, so a short result does not mean
    // the end.
    std::ptrdiff_t decode(std::span<std::uint8_t> buffer) override
    {
        constexpr int kIsBigEndian = std::endian::native == std::endian::big ? 1 : 0;
        constexpr int kIsSigned = 1;
        return ov_read(&vorbis_, reinterpret_cast<char*>(buffer.data()),
                       static_cast<int>(buffer.size()), kIsBigEndian, sizeof(std::int16_t),
                       kIsSigned, nullptr);
    }

    std::uint32_t seek(std::uint32_t frame) override
    {
        // Returns the frame where decoding will really go on. If the seek fails, that is wherever
        // the decoder now stands.
        if (ov_pcm_seek(&vorbis_, frame) == 0)
            return frame;
        return static_cast<std::uint32_t>(ov_pcm_tell(&vorbis_));
    }

private:
    StreamPtr stream_;
    OggVorbis_File vorbis_{};
};

} // namespace

CodecPtr ova_Open(const uio_DirHandle& dir, const std::string& name)
{
    auto codec = std::make_unique<OggCodec>();
    return codec->open(dir, name) ? std::move(codec) : nullptr;
}

} // namespace ovn
