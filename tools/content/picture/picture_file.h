// Writes frames as a picture that the game can load, and reads them back for previews.

#pragma once

#include "core/job.h"
#include "picture/image.h"

namespace ovn::content {

/// The index of a paletted frame that stands for no pixel.
inline constexpr int kTransparentIndex = 255;
/// What that index holds: a colour that no picture uses, as SDL may match a colour key by value.
inline constexpr COLOR kHoleColour{255, 1, 254};

struct Frame {
    Image image;
    /// For a paletted frame: an index for each pixel of the image, and what they mean.
    std::vector<std::uint8_t> indexes;
    Palette palette;
    int colourMapSlot = -1;
};

/// Adds the description `<key>.ani`, its images, and the key.
void AddPicture(Job& job, const std::string& key, const std::vector<Frame>& frames);

/// The frames of the description at `path`, which is one of the product's files.
std::vector<Image> ReadPicture(const Product& product, const std::string& path);

} // namespace ovn::content
