/*
 * Opens the pair of files that make up a DUK movie, keeps the list of offsets in memory, and on
 * request reads the two sizes at one of them, which place the sound right after those eight bytes
 * and the picture after the sound.
 */
#include "libs/sound/decoders/duk_file.h"

namespace ovn {

std::string DukSibling(std::string_view name, std::string_view extension)
{
    return std::string(name.substr(0, name.rfind('.'))).append(extension);
}

std::optional<DukFile> DukFile::open(const uio_DirHandle& dir, std::string_view name)
{
    DukFile file(MediaFile(dir, name, ByteOrder::Big));
    const auto index = uio_readFile(dir, DukSibling(name, ".frm"));
    if (!file.data.isOpen() || !index)
        return std::nullopt;
    // One to three bytes left over at the end are ignored.
    for (ByteReader in(*index, ByteOrder::Big); in.remaining() >= sizeof(std::uint32_t);)
        file.offsets_.push_back(in.u32());
    return file;
}

std::optional<DukRecord> DukFile::record(std::uint32_t index)
{
    constexpr std::uint64_t kHeadSize = 8;
    // The index is not checked here, so callers keep it below recordCount().
    ByteReader in = data.fields(offsets_[index], kHeadSize);
    const DukRecord found{
        .soundOffset = offsets_[index] + kHeadSize, .soundSize = in.u32(), .pictureSize = in.u32()};
    return in.ok() ? std::optional(found) : std::nullopt;
}

} // namespace ovn
