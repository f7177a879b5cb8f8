/*
 * Reads chunked RIFF or IFF files piece by piece through one stream, at offsets that the caller
 * gives. Small headers pass through fields(), which keeps their bytes in one shared buffer, while
 * long sample data goes straight into the caller's span through read(). formHeader() comes first,
 * since its result tells visitChunks() where to stop.
 */
#include "libs/sound/decoders/media_file.h"

#include <bit>
#include <utility>

namespace ovn {
namespace {

constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormHeaderSize = 12;

/// Chunks are padded to an even size.
std::uint64_t Padded(std::uint64_t size)
{
    return size + size % 2;
}

} // namespace

MediaFile::MediaFile(const uio_DirHandle& dir, std::string_view name, ByteOrder order)
    : stream_(uio_fopen(dir, name, "rb")), order_(order)
{
}

std::size_t MediaFile::read(std::uint64_t offset, std::span<std::uint8_t> buffer)
{
    const auto position = static_cast<std::int64_t>(offset);
    if (!stream_ || (uio_ftell(*stream_) != position && !uio_fseek(*stream_, position, SEEK_SET)))
        return 0;
    return uio_fread(buffer, *stream_);
}

ByteReader MediaFile::fields(std::uint64_t offset, std::size_t size)
{
    fields_.resize(size);
    ByteReader reader(fields_, order_);
    if (read(offset, fields_) < size)
        reader.fail();
    return reader;
}

std::optional<FormHeader> MediaFile::formHeader()
{
    ByteReader in = fields(0, kFormHeaderSize);
    // Braced initialisers run from left to right, so the three reads follow the file's order.
    const FormHeader form{.id = in.u32(), .size = in.u32(), .type = in.u32()};
    return in.ok() ? std::optional(form) : std::nullopt;
}

std::uint64_t MediaFile::endOf(const FormHeader& form)
{
    // The size leaves out the eight bytes of id and size: 37 is padded to 38, and the form ends at
    // 46.
    return kChunkHeaderSize + Padded(form.size);
}

std::optional<std::uint64_t> MediaFile::visitChunks(const FormHeader& form,
                                                    const std::function<bool(const Chunk&)>& visit)
{
    std::uint64_t offset = kFormHeaderSize;
    while (offset < endOf(form)) {
        ByteReader in = fields(offset, kChunkHeaderSize);
        // The chunk is a copy, so `visit` may itself call fields(), which overwrites the bytes
        // under `in`.
        const Chunk chunk{.id = in.u32(), .size = in.u32(), .offset = offset + kChunkHeaderSize};
        if (!in.ok() || !visit(chunk))
            return std::nullopt;
        // A five-byte chunk at 12 has its body at 20 and its successor at 26.
        offset = chunk.offset + Padded(chunk.size);
    }
    return offset;
}

void MediaFile::toHostOrder(std::span<std::uint8_t> samples) const
{
    if ((order_ == ByteOrder::Big) == (std::endian::native == std::endian::big))
        return;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2)
        std::swap(samples[i], samples[i + 1]);
}

} // namespace ovn
