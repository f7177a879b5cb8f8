// Bits in and out of bytes, the most significant first.

#pragma once

#include "libs/bytes/byte_writer.h"

#include <cstdio>
#include <functional>

namespace ovn::lz {

class BitWriter {
public:
    explicit BitWriter(ByteWriter& out) : out_(out) {}

    /// The low `count` bits of `bits`.
    void put(std::uint32_t bits, int count)
    {
        while (count-- > 0) {
            partial_ = static_cast<std::uint8_t>(partial_ << 1 | (bits >> count & 1));
            if (++filled_ % 8 == 0)
                out_.u8(partial_);
        }
    }

    /// Fills the last byte up with zeros.
    void finish() { put(0, static_cast<int>(-filled_ % 8)); }

private:
    ByteWriter& out_;
    std::uint8_t partial_ = 0;
    std::size_t filled_ = 0;
};

/// Gives the next byte, or EOF.
using ByteSource = std::function<int()>;

/// Gives zeros once the source has run dry.
class BitReader {
public:
    explicit BitReader(ByteSource source) : source_(std::move(source)) {}

    unsigned take(int count)
    {
        unsigned bits = 0;
        while (count-- > 0) {
            if (left_ == 0)
                refill();
            bits = bits << 1 | (byte_ >> --left_ & 1);
        }
        return bits;
    }

    [[nodiscard]] bool ranDry() const { return ranDry_; }

private:
    void refill()
    {
        const int byte = source_();
        ranDry_ = ranDry_ || byte == EOF;
        byte_ = ranDry_ ? 0 : byte;
        left_ = 8;
    }

    ByteSource source_;
    unsigned byte_ = 0;
    int left_ = 0;
    bool ranDry_ = false;
};

} // namespace ovn::lz
