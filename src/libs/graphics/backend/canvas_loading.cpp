#include "libs/graphics/backend/canvas_loading.h"

#include "libs/vfs/file.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace ovn {

OwnedCanvas ZEB_DrawCanvas_LoadFromFile(const uio_DirHandle& dir, std::string_view name)
{
    const auto file = uio_readFile(dir, name);
    if (!file) {
        const char* reason = std::strerror(errno);
        SDL_SetError("Couldn't open '%s': %s", std::string(name).c_str(), reason);
        return nullptr;
    }

    constexpr int kCloseAfterwards = 1;
    SDL_RWops* stream = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
    OwnedCanvas canvas(IMG_Load_RW(stream, kCloseAfterwards));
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
