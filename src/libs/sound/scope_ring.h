// A copy of the sound that a stream has queued, kept for the oscilloscope.

#pragma once

#include "libs/bytes/byte_order.h"
#include "libs/sound/pcm_format.h"
#include "libs/time/clock.h"

#include <vector>

namespace ovn {

class ScopeRing {
public:
    /// Makes room for a queue of `queueSize` bytes.
    explicit ScopeRing(std::size_t queueSize);

    /// Takes a piece of any size; only the end of a very long one is kept.
    void append(ByteSpan piece);

    /// Notes that the buffer `played` bytes further on has just begun to play.
    void moveHead(std::size_t played);

    /// Where the sound that is being heard now lies, by the clock.
    [[nodiscard]] std::size_t playPosition(const PcmFormat& format) const;

    /// The sum of the channels of the frame at `position`, which wraps round.
    [[nodiscard]] int frameAt(std::size_t position, const PcmFormat& format) const;

private:
    std::vector<std::uint8_t> data_;
    std::size_t head_ = 0; ///< The start of the buffer that is playing.
    std::size_t tail_ = 0;
    TimeCount headTime_ = 0;
};

} // namespace ovn
