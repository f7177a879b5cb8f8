// What the byte reader and the byte writer share.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ovn {

enum class ByteOrder { Little, Big };

using ByteSpan = std::span<const std::uint8_t>;

/// How far to shift a `width`-byte number to reach the byte that is stored at `index`.
constexpr std::size_t ByteShift(ByteOrder order, std::size_t index, std::size_t width)
{
    return 8 * (order == ByteOrder::Little ? index : width - 1 - index);
}

inline ByteSpan AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace ovn
