// A battle picture in its three sizes, with the same frames in each.

#pragma once

#include "libs/graphics/frame.h"

#include <array>
#include <string>

namespace ovn {

inline constexpr int kImageSizeCount = 3;

/// The resource keys of the large, medium and small pictures. Empty where there is none.
using ImageKeys = std::array<std::string, kImageSizeCount>;

/// `stem` followed by ".large", ".medium" and ".small".
ImageKeys ThreeSizes(std::string_view stem);

/// The rules only ever see the large frames, so that nothing in a battle depends on the zoom.
struct ImageSet {
    std::array<DRAWABLE, kImageSizeCount> sizes;

    FRAME operator[](FrameIndex index) const { return sizes[0][index]; }
    [[nodiscard]] int count() const { return sizes[0].count(); }
    explicit operator bool() const { return static_cast<bool>(sizes[0]); }

    /// A size that is missing is stood in for by the next larger one.
    [[nodiscard]] FRAME inSize(int size, FrameIndex index) const;
};

/// False when a key that is given cannot be loaded.
bool load_animation(ImageSet& images, const ImageKeys& keys);

} // namespace ovn
