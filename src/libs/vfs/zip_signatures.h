// The four bytes that begin each record of a zip archive, read as a little-endian number. The game
// reads archives with them and the content builder writes its packages with them.

#pragma once

#include <cstdint>

namespace ovn::zip {

inline constexpr std::uint32_t kLocalHeaderSignature = 0x04034B50;
inline constexpr std::uint32_t kCentralHeaderSignature = 0x02014B50;
inline constexpr std::uint32_t kEndRecordSignature = 0x06054B50;

} // namespace ovn::zip
