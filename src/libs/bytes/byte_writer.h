// The one way to put binary data together: field by field, so that no padding, host byte order or
// stale memory ever reaches a file or a peer.

#pragma once

#include "libs/bytes/byte_order.h"

#include <utility>
#include <vector>

namespace ovn {

/// Appends fields to a buffer that grows as needed.
class ByteWriter {
public:
    explicit ByteWriter(ByteOrder order = ByteOrder::Little) : order_(order) {}

    void u8(std::uint8_t value) { data_.push_back(value); }
    void u16(std::uint16_t value) { number(value, 2); }
    void u32(std::uint32_t value) { number(value, 4); }
    void s8(std::int8_t value) { u8(static_cast<std::uint8_t>(value)); }
    void s16(std::int16_t value) { u16(static_cast<std::uint16_t>(value)); }
    void s32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }

    void bytes(ByteSpan field);
    void zeros(std::size_t count);

    /// A field of exactly `width` bytes: `value`, cut to fit or filled up with NULs.
    void text(std::string_view value, std::size_t width);

    [[nodiscard]] std::size_t size() const { return data_.size(); }
    [[nodiscard]] ByteSpan data() const { return data_; }

    /// Hands over what was written and leaves the writer empty.
    [[nodiscard]] std::vector<std::uint8_t> take() { return std::exchange(data_, {}); }

private:
    void number(std::uint32_t value, std::size_t width);

    std::vector<std::uint8_t> data_;
    ByteOrder order_;
};

} // namespace ovn
