/*
 * Appends each field to the end of one growing buffer. Numbers go out byte by byte through u8(),
 * in the order that ByteShift sets.
 */
#include "libs/bytes/byte_writer.h"

namespace ovn {

void ByteWriter::bytes(ByteSpan field)
{
    data_.insert(data_.end(), field.begin(), field.end());
}

void ByteWriter::zeros(std::size_t count)
{
    data_.resize(data_.size() + count);
}

void ByteWriter::text(std::string_view value, std::size_t width)
{
    const std::string_view kept = value.substr(0, width);
    bytes(AsBytes(kept));
    // `kept` is at most `width` long, so the subtraction can't wrap.
    zeros(width - kept.size());
}

void ByteWriter::number(std::uint32_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        u8(static_cast<std::uint8_t>(value >> ByteShift(order_, i, width)));
}

} // namespace ovn
