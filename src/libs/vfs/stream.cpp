/*
 * Buffers reads and writes over a file handle. Line and character reads fill the read-ahead block,
 * while block reads use up what is left there and then go straight to the handle. Small writes
 * gather in pending until a flush, a seek, a read from the handle or closing sends them on.
 * Because of this the handle's position can differ from the stream's, and switching direction or
 * seeking has to reconcile the two.
 */
#include "libs/vfs/stream.h"

#include "libs/vfs/failure.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <utility>

namespace ovn {

using namespace vfs;

namespace {

constexpr std::size_t kBufferSize = 1024;

enum class StreamStatus { Good, EndOfFile, Error };

} // namespace

/// At most one of `unread` and `pending` holds anything.
struct uio_Stream {
    HandlePtr handle;
    // Keeps the latest failure until it is cleared, but does not stop further calls.
    StreamStatus status = StreamStatus::Good;
    std::array<std::uint8_t, kBufferSize> readAhead{};
    ByteSpan unread; ///< Of `readAhead`.
    std::vector<std::uint8_t> pending;
};

namespace {

std::optional<int> OpenFlags(std::string_view mode)
{
    if (!mode.starts_with('r') && !mode.starts_with('w'))
        return std::nullopt;
    // At most two characters after the first count, up to the first unknown one: "rb+" allows
    // writing, but "rbx+" does not.
    std::string_view modifiers = mode.substr(1, 2);
    modifiers = modifiers.substr(0, modifiers.find_first_not_of("bt+"));
    const bool update = modifiers.find('+') != std::string_view::npos;
    if (mode.starts_with('r'))
        return update ? O_RDWR : O_RDONLY;
    return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
}

// Pending bytes are flushed first, so that the read starts after them. Fewer than `needed` bytes
// means end of file: filling the block needs just 1, so a short block is fine, while uio_fread
// needs all it asked for.
std::size_t ReadThrough(std::span<std::uint8_t> buffer, uio_Stream& stream, std::size_t needed)
{
    const auto count = uio_fflush(stream) ? uio_read(*stream.handle, buffer) : std::nullopt;
    if (!count)
        stream.status = StreamStatus::Error;
    else if (*count < needed)
        stream.status = StreamStatus::EndOfFile;
    return count.value_or(0);
}

std::size_t WriteThrough(ByteSpan bytes, uio_Stream& stream)
{
    const std::size_t written = uio_write(*stream.handle, bytes).value_or(0);
    if (written < bytes.size())
        stream.status = StreamStatus::Error;
    return written;
}

/// False when the file has no more to give.
bool FillReadAhead(uio_Stream& stream)
{
    if (stream.unread.empty())
        stream.unread = ByteSpan(stream.readAhead).first(ReadThrough(stream.readAhead, stream, 1));
    return !stream.unread.empty();
}

ByteSpan TakeUnread(std::size_t limit, uio_Stream& stream)
{
    const ByteSpan taken = stream.unread.first(std::min(limit, stream.unread.size()));
    stream.unread = stream.unread.subspan(taken.size());
    return taken;
}

} // namespace

void uio_StreamCloser::operator()(uio_Stream* stream) const
{
    // The stream is freed whatever the flush gives, and its result is lost here; uio_fclose
    // returns it.
    const std::unique_ptr<uio_Stream> owned(stream);
    uio_fflush(*owned);
}

StreamPtr uio_fopen(const uio_DirHandle& dir, std::string_view path, std::string_view mode)
{
    const auto flags = OpenFlags(mode);
    if (!flags) {
        std::fputs("Invalid mode string in call to uio_fopen().\n", stderr);
        return NoHandle(EINVAL);
    }
    HandlePtr handle = uio_open(dir, path, *flags, S_IRUSR | S_IWUSR);
    return handle ? StreamPtr(new uio_Stream{.handle = std::move(handle)}) : nullptr;
}

bool uio_fclose(StreamPtr stream)
{
    return stream && uio_fflush(*stream);
}

std::size_t uio_fread(std::span<std::uint8_t> buffer, uio_Stream& stream)
{
    const ByteSpan buffered = TakeUnread(buffer.size(), stream);
    std::ranges::copy(buffered, buffer.begin());
    const auto rest = buffer.subspan(buffered.size());
    // With 30 bytes unread and 100 wanted, 70 are asked of the handle; if 50 come, the result is
    // 80 and the end of file is noted. A request met from the buffer leaves the status alone.
    return buffered.size() + (rest.empty() ? 0 : ReadThrough(rest, stream, rest.size()));
}

std::size_t uio_fwrite(ByteSpan bytes, uio_Stream& stream)
{
    // Moves the handle back over the bytes read ahead. After 10 of 1024 bytes were taken it goes
    // back 1014, and the write lands at 10.
    if (!stream.unread.empty() && !uio_fseek(stream, 0, SEEK_CUR))
        return 0;
    // This keeps pending below 1024 bytes: with 1000 held, 24 more cause a flush and are then
    // stored alone. Success for stored bytes does not yet mean that they reached the file.
    if (stream.pending.size() + bytes.size() >= kBufferSize && !uio_fflush(stream))
        return 0;
    if (bytes.size() >= kBufferSize)
        return WriteThrough(bytes, stream);
    stream.pending.insert(stream.pending.end(), bytes.begin(), bytes.end());
    return bytes.size();
}

std::size_t uio_fread(void* buffer, std::size_t size, std::size_t count, uio_Stream& stream)
{
    if (size == 0)
        return 0;
    // Only whole items count: 10 bytes read with a size of 4 give 2, though all 10 are consumed.
    return uio_fread({static_cast<std::uint8_t*>(buffer), size * count}, stream) / size;
}

std::size_t uio_fwrite(const void* buffer, std::size_t size, std::size_t count, uio_Stream& stream)
{
    if (size == 0)
        return 0;
    return uio_fwrite({static_cast<const std::uint8_t*>(buffer), size * count}, stream) / size;
}

std::optional<std::string> uio_fgets(std::size_t maxLength, uio_Stream& stream)
{
    std::string line;
    while (line.size() < maxLength && !line.ends_with('\n')) {
        if (!FillReadAhead(stream)) {
            // A last line without a newline is still returned, but after an error the part already
            // read is dropped.
            if (line.empty() || uio_ferror(stream))
                return std::nullopt;
            break;
        }
        // The minimum keeps the added 1 from wrapping to 0 when there is no newline; the whole
        // block is then taken and the loop goes on. In "ab\ncd" the newline is at 2, so 3
        // characters are taken, newline included.
        const std::size_t lineEnd = std::min(AsText(stream.unread).find('\n'), kBufferSize) + 1;
        line += AsText(TakeUnread(std::min(lineEnd, maxLength - line.size()), stream));
    }
    return line;
}

int uio_fgetc(uio_Stream& stream)
{
    // Bytes come back as 0 to 255, so they cannot be confused with the negative EOF.
    return FillReadAhead(stream) ? TakeUnread(1, stream).front() : EOF;
}

bool uio_fputc(std::uint8_t byte, uio_Stream& stream)
{
    return uio_fwrite({&byte, 1}, stream) == 1;
}

bool uio_fputs(std::string_view text, uio_Stream& stream)
{
    return uio_fwrite(AsBytes(text), stream) == text.size();
}

bool uio_fprintf(uio_Stream& stream, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (length < 0)
        return false;

    std::string text(length, '\0');
    // Measuring the length used up the argument list, so it is started again for the real
    // formatting.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return uio_fputs(text, stream);
}

bool uio_fflush(uio_Stream& stream)
{
    if (stream.pending.empty())
        return true;
    // What could not be written stays, so that closing the stream reports the loss too.
    const auto written = static_cast<std::ptrdiff_t>(WriteThrough(stream.pending, stream));
    stream.pending.erase(stream.pending.begin(), stream.pending.begin() + written);
    return stream.pending.empty();
}

bool uio_fseek(uio_Stream& stream, std::int64_t offset, int whence)
{
    // The handle is ahead of the reader by the unread bytes. At 1024 with 1014 unread, a seek by 5
    // becomes -1009 and ends at 15.
    if (whence == SEEK_CUR)
        offset -= std::ssize(stream.unread);
    if (!uio_fflush(stream) || !uio_lseek(*stream.handle, offset, whence))
        return false;
    // Dropped only after the seek succeeded, so a failed one loses no read-ahead.
    stream.unread = {};
    uio_clearerr(stream);
    return true;
}

std::int64_t uio_ftell(uio_Stream& stream)
{
    const auto position = uio_lseek(*stream.handle, 0, SEEK_CUR);
    // Nothing is flushed: a handle at 100 with 20 bytes pending gives 120, and one at 1024 with
    // 1014 unread gives 10.
    return position ? *position + std::ssize(stream.pending) - std::ssize(stream.unread) : -1;
}

bool uio_feof(const uio_Stream& stream)
{
    return stream.status == StreamStatus::EndOfFile;
}

bool uio_ferror(const uio_Stream& stream)
{
    return stream.status == StreamStatus::Error;
}

void uio_clearerr(uio_Stream& stream)
{
    stream.status = StreamStatus::Good;
}

// The stream still owns the handle, whose position ignores both buffers.
uio_Handle& uio_streamHandle(uio_Stream& stream)
{
    return *stream.handle;
}

} // namespace ovn
