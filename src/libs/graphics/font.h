// Bitmap fonts.

#pragma once

#include "libs/graphics/owned.h"

#include <string_view>

namespace ovn {

struct Font;

using FONT = Font*;

/// The font may be current, and text in it may still be queued.
void DestroyFont(FONT font);

using OwnedFont = Owned<Font, DestroyFont>;

/// The font that a resource key names, or null.
OwnedFont LoadFontInstance(std::string_view key);

/// The font in a directory or archive, by its path in the content, or null; null also while
/// another resource file loads.
OwnedFont LoadFontFile(std::string_view path);

} // namespace ovn
