// The common ground of formats that know their number of frames and can reach any of them.

#pragma once

#include "libs/sound/decoders/codec.h"

#include <algorithm>

namespace ovn {

class CountedCodec : public SoundCodec {
public:
    std::ptrdiff_t decode(std::span<std::uint8_t> buffer) final
    {
        const std::size_t wanted = std::min<std::size_t>(total_ - next_, buffer.size() / stride_);
        if (wanted == 0)
            return 0;
        const std::size_t count = read(next_, buffer.first(wanted * stride_));
        next_ += static_cast<std::uint32_t>(count);
        return static_cast<std::ptrdiff_t>(count * stride_);
    }

    std::uint32_t seek(std::uint32_t frame) final { return next_ = std::min(frame, total_); }

protected:
    /// `stride` is the size of a decoded frame.
    CountedCodec(const PcmFormat& pcm, std::uint32_t frames, std::size_t stride)
        : total_(frames), stride_(stride)
    {
        format = pcm;
        length = static_cast<float>(static_cast<double>(frames) / pcm.rate);
    }

    /// Fills `buffer` with the frames from `first` on, and returns how many there were.
    virtual std::size_t read(std::size_t first, std::span<std::uint8_t> buffer) = 0;

    [[nodiscard]] std::size_t stride() const { return stride_; }

private:
    std::uint32_t total_;
    std::uint32_t next_ = 0;
    std::size_t stride_;
};

} // namespace ovn
