// The one way to take binary data apart: field by field, and never past its end.

#pragma once

#include "libs/bytes/byte_order.h"

namespace ovn {

/// Reads fields from bytes that it does not own.
///
/// A read that does not fit fails the reader for good: that read and all later ones give zero or
/// nothing. So a parser reads a whole record and asks ok() once, before it trusts any of it.
class ByteReader {
public:
    explicit ByteReader(ByteSpan data, ByteOrder order = ByteOrder::Little)
        : data_(data), order_(order)
    {
    }

    std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t u32() { return number(4); }
    std::int8_t s8() { return static_cast<std::int8_t>(u8()); }
    std::int16_t s16() { return static_cast<std::int16_t>(u16()); }
    std::int32_t s32() { return static_cast<std::int32_t>(u32()); }

    /// The next `count` bytes, or none when fewer are left.
    ByteSpan bytes(std::size_t count);

    /// The text in a field of `width` bytes, up to its first NUL if it has one.
    std::string_view text(std::size_t width);

    /// A reader confined to the next `count` bytes, which this one steps over.
    ByteReader section(std::size_t count);

    void skip(std::size_t count) { bytes(count); }
    void seek(std::size_t position);

    /// Lets a parser that has read an impossible value report it the same way as a short read.
    void fail() { failed_ = true; }

    [[nodiscard]] bool ok() const { return !failed_; }
    [[nodiscard]] std::size_t position() const { return position_; }
    [[nodiscard]] std::size_t remaining() const { return failed_ ? 0 : data_.size() - position_; }

private:
    std::uint32_t number(std::size_t width);

    ByteSpan data_;
    ByteOrder order_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

} // namespace ovn
