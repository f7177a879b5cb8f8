// Zip archives made field by field, so that a test can make them wrong in exactly one way.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ovn {

struct ZipEntry {
    std::string name;
    std::string data; ///< As it lies in the archive.
    std::uint16_t method = 0;
    std::optional<std::uint32_t> size; ///< That of `data` unless given.
    std::uint32_t mode = 0100644;
    std::uint16_t flags = 0;
    std::uint16_t dosDate = 0x21;
    std::string extra;
};

ZipEntry DeflatedEntry(std::string name, std::string_view contents);

/// The checksums are left at zero.
std::string BuildZip(const std::vector<ZipEntry>& entries, std::string_view comment = "");

} // namespace ovn
