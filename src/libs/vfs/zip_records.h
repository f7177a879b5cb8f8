// The records of a zip archive: its central directory and the header in front of each member.
// Whatever is wrong with them is reported on standard error.

#pragma once

#include "libs/vfs/file.h"

namespace ovn::zip {

enum class Method : std::uint16_t { Stored = 0, Deflated = 8 };

/// A file or a directory.
struct Member {
    Method method = Method::Stored;
    std::uint32_t compressedSize = 0;
    std::uint32_t size = 0;
    std::uint32_t headerOffset = 0;
    std::optional<std::int64_t> dataOffset; ///< Known once the local header has been read.
    mode_t mode = S_IFDIR | S_IRWXU;
    std::uint16_t owner = 0;
    std::uint16_t group = 0;
    std::int64_t accessTime = 0;
    std::int64_t modificationTime = 0;
    std::int64_t changeTime = 0;

    [[nodiscard]] uio_Stat status() const;
};

struct NamedMember {
    std::string name;
    Member member;
};

/// The members that can be read, in the archive's order.
std::optional<std::vector<NamedMember>> ReadCentralDirectory(uio_Handle& archive);

/// Finds the member's data and completes its times, unless that has been done.
bool ReadLocalHeader(uio_Handle& archive, Member& member);

/// One read at a given place, for an archive whose open members all move its position.
std::optional<std::size_t> ReadAt(uio_Handle& archive, std::int64_t offset,
                                  std::span<std::uint8_t> buffer);

/// Reports that the archive cannot be used, and fails with EINVAL.
bool RefuseBadFormat();

} // namespace ovn::zip
