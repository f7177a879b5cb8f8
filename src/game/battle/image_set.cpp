/*
 * Builds the resource keys for a picture's three sizes, loads those that are given, and falls back
 * to a larger size when one was left out.
 */
#include "game/battle/image_set.h"

namespace ovn {

ImageKeys ThreeSizes(std::string_view stem)
{
    const std::string key(stem);
    return {key + ".large", key + ".medium", key + ".small"};
}

FRAME ImageSet::inSize(int size, FrameIndex index) const
{
    // With just the large size loaded, a request for 2 steps down to 0.
    while (size > 0 && !sizes[size])
        --size;
    return sizes[size][index];
}

bool load_animation(ImageSet& images, const ImageKeys& keys)
{
    images = {};
    for (int size = 0; size < kImageSizeCount; ++size) {
        if (keys[size].empty())
            continue;
        images.sizes[size] = LoadGraphicInstance(keys[size]);
        if (!images.sizes[size])
            return false;
    }
    return true;
}

} // namespace ovn
