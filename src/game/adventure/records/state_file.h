// The three blocks of bytes in which an adventure remembers its star systems. They live in memory,
// grow as they are written, and go into a saved game whole.

#pragma once

#include "libs/bytes/byte_order.h"

#include <vector>

namespace ovn {

/// Offsets come from saved games, so none is trusted.
struct STATE_FILE {
    static constexpr std::size_t kMaxLength = std::size_t{1} << 20;

    std::vector<std::uint8_t> data;

    [[nodiscard]] std::uint32_t length() const { return static_cast<std::uint32_t>(data.size()); }

    /// Everything from `offset` on, until the next write; nothing when that is past the end.
    [[nodiscard]] ByteSpan from(std::uint64_t offset) const;

    /// A gap before `offset` is filled with zeros. Nothing is written that would pass kMaxLength.
    bool write(std::uint64_t offset, ByteSpan bytes);
};

struct StateFiles {
    STATE_FILE star_info;      ///< What has been taken from each world.
    STATE_FILE defined_groups; ///< The ships that the story has placed.
    STATE_FILE random_groups;  ///< The other ships of the system visited last.
};

inline StateFiles state_files;

} // namespace ovn
