// The records of a DUK movie, each a chunk of sound and a picture. They lie in the ".duk" file at
// the offsets that the ".frm" file lists.

#pragma once

#include "libs/sound/decoders/media_file.h"

namespace ovn {

inline constexpr float kDukFramesPerSecond = 14.622F;
inline constexpr std::size_t kMaxDukChunkSize = 32768;

struct DukRecord {
    std::uint64_t soundOffset = 0;
    std::uint32_t soundSize = 0;
    std::uint32_t pictureSize = 0;

    [[nodiscard]] std::uint64_t pictureOffset() const { return soundOffset + soundSize; }
};

/// The file of the same movie as `name` that has this extension.
std::string DukSibling(std::string_view name, std::string_view extension);

class DukFile {
public:
    /// Nothing when either file is missing.
    static std::optional<DukFile> open(const uio_DirHandle& dir, std::string_view name);

    [[nodiscard]] std::uint32_t recordCount() const
    {
        return static_cast<std::uint32_t>(offsets_.size());
    }

    /// Nothing when the file ends before the record.
    std::optional<DukRecord> record(std::uint32_t index);

    MediaFile data;

private:
    explicit DukFile(MediaFile file) : data(std::move(file)) {}

    std::vector<std::uint32_t> offsets_;
};

} // namespace ovn
