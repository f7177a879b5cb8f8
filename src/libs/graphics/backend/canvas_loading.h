// Reading picture files, in any format that SDL_image knows.

#pragma once

#include "libs/graphics/backend/canvas.h"
#include "libs/vfs/repository.h"

namespace ovn {

/// The picture as its file has it, paletted or true colour. Null when it cannot be had.
OwnedCanvas ZEB_DrawCanvas_LoadFromFile(const uio_DirHandle& dir, std::string_view name);

/// Why this thread's last load failed.
const char* ZEB_DrawCanvas_GetError();

} // namespace ovn
