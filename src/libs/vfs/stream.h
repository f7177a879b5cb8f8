// Buffered files, in the manner of stdio, for what is read or written piece by piece.

#pragma once

#include "libs/vfs/file.h"

namespace ovn {

struct uio_Stream;

struct uio_StreamCloser {
    void operator()(uio_Stream* stream) const;
};

/// Flushes and closes the stream when it goes; uio_fclose also tells whether that worked.
using StreamPtr = std::unique_ptr<uio_Stream, uio_StreamCloser>;

/// `mode` is "r" or "w", then perhaps "b", "t" or "+". A directory cannot be opened.
StreamPtr uio_fopen(const uio_DirHandle& dir, std::string_view path, std::string_view mode);
[[nodiscard]] bool uio_fclose(StreamPtr stream);

/// The number of bytes read or written.
std::size_t uio_fread(std::span<std::uint8_t> buffer, uio_Stream& stream);
std::size_t uio_fwrite(ByteSpan bytes, uio_Stream& stream);

/// The same in whole items, as the callbacks of C libraries want it.
std::size_t uio_fread(void* buffer, std::size_t size, std::size_t count, uio_Stream& stream);
std::size_t uio_fwrite(const void* buffer, std::size_t size, std::size_t count, uio_Stream& stream);

/// The next line with its line feed, or its first `maxLength` bytes. Nothing at the end of the
/// file.
std::optional<std::string> uio_fgets(std::size_t maxLength, uio_Stream& stream);

/// The next byte, or EOF.
int uio_fgetc(uio_Stream& stream);

bool uio_fputc(std::uint8_t byte, uio_Stream& stream);
bool uio_fputs(std::string_view text, uio_Stream& stream);
[[gnu::format(printf, 2, 3)]] bool uio_fprintf(uio_Stream& stream, const char* format, ...);
bool uio_fflush(uio_Stream& stream);

/// True on success, unlike fseek.
bool uio_fseek(uio_Stream& stream, std::int64_t offset, int whence);

/// The position, or -1.
std::int64_t uio_ftell(uio_Stream& stream);

bool uio_feof(const uio_Stream& stream);
bool uio_ferror(const uio_Stream& stream);
void uio_clearerr(uio_Stream& stream);

uio_Handle& uio_streamHandle(uio_Stream& stream);

} // namespace ovn
