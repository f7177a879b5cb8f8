// A binary file that is too long to be read whole, as sound and movie files are.

#pragma once

#include "libs/bytes/byte_reader.h"
#include "libs/vfs/stream.h"

#include <functional>

namespace ovn {

/// A chunk's four-letter name as a number, read in the given order.
constexpr std::uint32_t ChunkId(std::string_view name, ByteOrder order)
{
    std::uint32_t id = 0;
    for (std::size_t i = 0; i < 4; ++i)
        id |= static_cast<std::uint32_t>(name[i]) << ByteShift(order, i, 4);
    return id;
}

/// The twelve bytes that open a RIFF or IFF file.
struct FormHeader {
    std::uint32_t id = 0;
    std::uint32_t size = 0;
    std::uint32_t type = 0;
};

struct Chunk {
    std::uint32_t id = 0;
    std::uint32_t size = 0;
    std::uint64_t offset = 0; ///< Of its body.
};

class MediaFile {
public:
    /// If the file does not open, every read fails.
    MediaFile(const uio_DirHandle& dir, std::string_view name, ByteOrder order);

    [[nodiscard]] bool isOpen() const { return stream_ != nullptr; }

    /// Reads as much of `buffer` as the file has, and returns how much that was.
    std::size_t read(std::uint64_t offset, std::span<std::uint8_t> buffer);

    /// A reader over `size` bytes, valid until the next call. It has failed if some are missing.
    ByteReader fields(std::uint64_t offset, std::size_t size);

    std::optional<FormHeader> formHeader();

    /// Shows each chunk of the form to `visit`. Returns the offset after the last one, or nothing
    /// when the file ends too soon or `visit` says false.
    std::optional<std::uint64_t> visitChunks(const FormHeader& form,
                                             const std::function<bool(const Chunk&)>& visit);

    /// Where a form says that it ends.
    static std::uint64_t endOf(const FormHeader& form);

    /// Puts 16-bit samples that came from this file in the machine's byte order.
    void toHostOrder(std::span<std::uint8_t> samples) const;

private:
    StreamPtr stream_;
    ByteOrder order_;
    std::vector<std::uint8_t> fields_;
};

} // namespace ovn
