// The compression of saved games: four bytes that hold the plain length, then the code of
// lz_code.h. It comes whole, or as a stream that is written or read piece by piece.

#pragma once

#include "libs/bytes/byte_writer.h"
#include "libs/vfs/stream.h"

namespace ovn {

std::vector<std::uint8_t> LzCompress(ByteSpan plain);

/// Nothing when `compressed` ends before all of its stated length has been decoded. What follows
/// the code is ignored.
std::optional<std::vector<std::uint8_t>> LzExpand(ByteSpan compressed);

struct LZ_CODE_DESC;

struct LzStreamDeleter {
    void operator()(LZ_CODE_DESC* stream) const;
};

/// It must not outlive the file or the memory that it was opened on.
using LzStreamPtr = std::unique_ptr<LZ_CODE_DESC, LzStreamDeleter>;

enum class LzMode { Read, Write };

/// Opens a stream from the file's position on, or on memory to read or to append to. Null when
/// there is no header to read.
LzStreamPtr copen(uio_Stream& file, LzMode mode);
LzStreamPtr copen(ByteSpan source);
LzStreamPtr copen(ByteWriter& target);

/// Nothing reaches the target until cclose.
void cwrite(ByteSpan bytes, LZ_CODE_DESC& stream);

/// The number of bytes delivered: fewer than asked for at the stated length, or where the input
/// was cut.
std::size_t cread(std::span<std::uint8_t> buffer, LZ_CODE_DESC& stream);

/// The plain length: as stated by the header, or as written so far.
std::size_t cfilelength(const LZ_CODE_DESC& stream);

/// The bytes delivered, or the size written with its header (0 for an empty stream). Nothing when
/// the input was cut or the file could not be written.
[[nodiscard]] std::optional<std::size_t> cclose(LzStreamPtr stream);

} // namespace ovn
