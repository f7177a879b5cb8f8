/*
 * Takes fields off the front of a byte span. Text, sections and numbers all go through bytes(),
 * which checks the length and moves the position.
 */
#include "libs/bytes/byte_reader.h"

namespace ovn {

ByteSpan ByteReader::bytes(std::size_t count)
{
    if (count > remaining()) {
        fail();
        return {};
    }
    const ByteSpan field = data_.subspan(position_, count);
    position_ += count;
    return field;
}

std::string_view ByteReader::text(std::size_t width)
{
    const std::string_view field = AsText(bytes(width));
    return field.substr(0, field.find('\0'));
}

ByteReader ByteReader::section(std::size_t count)
{
    ByteReader inner(bytes(count), order_);
    // Without this, a section cut from a failed reader would look like a good, empty one.
    inner.failed_ = failed_;
    return inner;
}

void ByteReader::seek(std::size_t position)
{
    if (position > data_.size())
        fail();
    else
        position_ = position;
}

std::uint32_t ByteReader::number(std::size_t width)
{
    const ByteSpan field = bytes(width);
    std::uint32_t value = 0;
    // After a failed read `field` is empty, so the value stays 0.
    for (std::size_t i = 0; i < field.size(); ++i)
        value |= std::uint32_t{field[i]} << ByteShift(order_, i, width);
    return value;
}

} // namespace ovn
