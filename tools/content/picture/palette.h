// Chooses palettes for pictures, and matches pixels to them.

#pragma once

#include "picture/image.h"

#include <unordered_map>

namespace ovn::content {

/// At most `count` colours that stand well for all the visible pixels of the images.
std::vector<COLOR> ChooseColours(const std::vector<Image>& images, std::size_t count);

class ColourMatcher {
public:
    /// `dither` is the spread, in channel steps, of a pattern that is fixed to the plane, so that
    /// a cel and the picture under it agree. A colour that is in the list is never dithered.
    ColourMatcher(std::vector<COLOR> colours, int dither);

    const std::vector<COLOR>& colours() const { return colours_; }
    std::size_t match(COLOR colour, int x, int y);

private:
    std::size_t nearest(COLOR colour);

    std::vector<COLOR> colours_;
    int dither_;
    std::unordered_map<int, std::size_t> known_;
};

} // namespace ovn::content
