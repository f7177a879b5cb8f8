// A record's layout is written down once, as a function of an `io` that is one of these two:
//
//     void TransferPoint(auto& io, auto& point) { io.s16(point.x); io.s16(point.y); }
//
// The writer stores the fields that it is shown, and the reader fills them.

#pragma once

#include "libs/bytes/byte_reader.h"
#include "libs/bytes/byte_writer.h"

#include <bit>
#include <string>

namespace ovn {

/// A field that shares its byte with others.
template <typename Value>
struct MaskedField {
    Value& value;
    unsigned mask;
};

template <typename Value>
MaskedField<Value> Masked(Value& value, unsigned mask)
{
    return {value, mask};
}

class FieldWriter {
public:
    void u8(const auto& value) { out_.u8(static_cast<std::uint8_t>(value)); }
    void u16(const auto& value) { out_.u16(static_cast<std::uint16_t>(value)); }
    void u32(const auto& value) { out_.u32(static_cast<std::uint32_t>(value)); }
    void s16(const auto& value) { u16(value); }
    void zeros(std::size_t count) { out_.zeros(count); }

    /// One byte of MaskedFields.
    void packed(auto... fields)
    {
        u8(((static_cast<unsigned>(fields.value) << std::countr_zero(fields.mask) & fields.mask) |
            ...));
    }

    /// Always terminated.
    void text(const std::string& value, std::size_t width)
    {
        out_.text(value, width - 1);
        zeros(1);
    }

    /// A 32-bit length, and so many bytes.
    void block(const std::vector<std::uint8_t>& bytes)
    {
        u32(bytes.size());
        out_.bytes(bytes);
    }

    [[nodiscard]] std::vector<std::uint8_t> take() { return out_.take(); }

private:
    ByteWriter out_;
};

/// Fails for good, as its ByteReader does.
class FieldReader {
public:
    explicit FieldReader(ByteSpan bytes) : in_(bytes) {}

    void u8(auto& value) { Assign(value, in_.u8()); }
    void u16(auto& value) { Assign(value, in_.u16()); }
    void u32(auto& value) { Assign(value, in_.u32()); }
    void s16(auto& value) { Assign(value, in_.s16()); }
    void zeros(std::size_t count) { in_.skip(count); }

    void packed(auto... fields)
    {
        const unsigned byte = in_.u8();
        (Assign(fields.value, (byte & fields.mask) >> std::countr_zero(fields.mask)), ...);
    }

    void text(std::string& value, std::size_t width)
    {
        value = in_.text(width).substr(0, width - 1);
    }

    void block(std::vector<std::uint8_t>& bytes)
    {
        const ByteSpan stored = in_.bytes(in_.u32());
        bytes.assign(stored.begin(), stored.end());
    }

    void fail() { in_.fail(); }
    [[nodiscard]] bool ok() const { return in_.ok(); }

private:
    template <typename Value>
    static void Assign(Value& value, auto stored)
    {
        value = static_cast<Value>(stored);
    }

    ByteReader in_;
};

void TransferPoint(auto& io, auto& point)
{
    io.s16(point.x);
    io.s16(point.y);
}

void TransferBytes(auto& io, auto& values)
{
    for (auto& value : values)
        io.u8(value);
}

} // namespace ovn
