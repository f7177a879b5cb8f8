#include "libs/graphics/backend/canvas_loading.h"

#include "libs/vfs/stream.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace ovn {
namespace {

// SDL_image reads a picture through these, straight from a stream of the file system.

uio_Stream& StreamOf(SDL_RWops* rw)
{
    return *static_cast<uio_Stream*>(rw->hidden.unknown.data1);
}

int SeekStream(SDL_RWops* rw, int offset, int whence)
{
    uio_Stream& stream = StreamOf(rw);
    if (!uio_fseek(stream, offset, whence)) {
        SDL_SetError("Error seeking in uio_Stream: %s", std::strerror(errno));
        return -1;
    }
    return static_cast<int>(uio_ftell(stream));
}

/// How many whole items a read or write moved; a failure leaves `failure` as SDL's error.
int ItemsMoved(uio_Stream& stream, std::size_t items, const char* failure)
{
    if (items == 0 && uio_ferror(stream))
        SDL_SetError(failure, std::strerror(errno));
    return static_cast<int>(items);
}

int ReadStream(SDL_RWops* rw, void* buffer, int size, int count)
{
    if (size <= 0 || count <= 0)
        return 0;
    uio_Stream& stream = StreamOf(rw);
    return ItemsMoved(stream, uio_fread(buffer, size, count, stream),
                      "Error reading from uio_Stream: %s");
}

int WriteStream(SDL_RWops* rw, const void* buffer, int size, int count)
{
    if (size <= 0 || count <= 0)
        return 0;
    uio_Stream& stream = StreamOf(rw);
    return ItemsMoved(stream, uio_fwrite(buffer, size, count, stream),
                      "Error writing to uio_Stream: %s");
}

int CloseStream(SDL_RWops* rw)
{
    StreamPtr stream(&StreamOf(rw));
    SDL_FreeRW(rw);
    constexpr int kFailed = -1;
    return uio_fclose(std::move(stream)) ? 0 : kFailed;
}

/// Hands the stream to SDL, which closes it.
SDL_RWops* AdaptStream(StreamPtr stream)
{
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw)
        return nullptr;
    rw->seek = SeekStream;
    rw->read = ReadStream;
    rw->write = WriteStream;
    rw->close = CloseStream;
    rw->hidden.unknown.data1 = stream.release();
    return rw;
}

} // namespace

OwnedCanvas ZEB_DrawCanvas_LoadFromFile(const uio_DirHandle& dir, std::string_view name)
{
    StreamPtr stream = uio_fopen(dir, name, "rb");
    if (!stream) {
        const char* reason = std::strerror(errno);
        SDL_SetError("Couldn't open '%s': %s", std::string(name).c_str(), reason);
        return nullptr;
    }

    constexpr int kCloseAfterwards = 1;
    SDL_RWops* rw = AdaptStream(std::move(stream));
    if (!rw)
        return nullptr;
    OwnedCanvas canvas(IMG_Load_RW(rw, kCloseAfterwards));
    if (!canvas)
        return nullptr;
    if (canvas->format->BitsPerPixel < 8) {
        SDL_SetError("unsupported image format (min 8bpp)");
        return nullptr;
    }
    // A file may list fewer colours than the colour map that it is later given.
    if (SDL_Palette* palette = canvas->format->palette)
        palette->ncolors = std::tuple_size_v<Palette>;
    return canvas;
}

const char* ZEB_DrawCanvas_GetError()
{
    return SDL_GetError();
}

} // namespace ovn
