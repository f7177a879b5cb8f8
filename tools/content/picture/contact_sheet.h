// Lays out what was built, for a person to look at.

#pragma once

#include "core/job.h"
#include "picture/image.h"

#include <span>

namespace ovn::content {

struct SheetOptions {
    int zoom = 1;
    int width = 1600;        ///< After zooming.
    std::vector<int> frames; ///< All of them, when empty.
    bool onFirst = false;    ///< Shows each frame stamped on its picture's first.
};

/// The pictures, as read back from their files, and the fonts. Empty when there are none.
Image ContactSheet(const Catalogue& catalogue, std::span<const Product> products,
                   const SheetOptions& options);

} // namespace ovn::content
