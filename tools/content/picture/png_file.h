// Images to and from PNG files.

#pragma once

#include "picture/image.h"

#include <string>

namespace ovn::content {

/// True colour, with alpha only if some pixel needs it. `comment` is stored as plain text.
std::string EncodePng(const Image& image, std::string_view comment = {});

/// Without a transparency chunk, so that the game loads it as paletted.
std::string EncodePalettedPng(EXTENT size, const std::vector<std::uint8_t>& indexes,
                              const Palette& palette);

/// The image's corner is at the origin.
Image DecodePng(std::string_view bytes);

} // namespace ovn::content
