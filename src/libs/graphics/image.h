// The pixels behind a frame. The main thread reads them for the screen while the game's threads go
// on drawing, so each image has a lock. A target is locked before a source.

#pragma once

#include "libs/graphics/backend/canvas_rescale.h"
#include "libs/graphics/color_map.h"
#include "libs/threads/locks.h"

namespace ovn {

/// Where and how an image is to be drawn.
struct ImagePlacement {
    POINT origin{};
    /// The point of the image that lands on `origin`.
    POINT hotSpot{};
    int scale = kUnitScale;
    ScaleMode scaleMode = ScaleMode::Nearest;
    DRAW_MODE mode{};
};

class ZEB_Image {
public:
    /// A canvas that is not paletted is converted to the screen's format.
    explicit ZEB_Image(OwnedCanvas canvas, std::optional<int> colorMapSlot = std::nullopt);

    [[nodiscard]] EXTENT extent() const { return extent_; }

    /// The palette that it would be drawn with now; null when it keeps its own.
    [[nodiscard]] ColorMapRef currentColorMap() const;

    /// Calls `reader` with the canvas, under the lock.
    template <class Reader>
    auto read(Reader reader) const
    {
        const std::scoped_lock lock(lock_);
        return reader(canvas_.get());
    }

    /// The same for a function that changes the canvas.
    template <class Writer>
    auto write(Writer writer)
    {
        const std::scoped_lock lock(lock_);
        scaledAs_.reset();
        return writer(canvas_.get());
    }

    /// A paletted mipmap must share this image's colour map; if it does not, there is none.
    void setMipmap(const std::shared_ptr<ZEB_Image>& mipmap, POINT hotSpot);

    // These return the part of the target that they covered.
    RECT draw(const ImagePlacement& placement, const ZEB_ColorMap* colorMap, ZEB_Canvas target);
    RECT drawSilhouette(const ImagePlacement& placement, COLOR color, ZEB_Canvas target);

    /// Whether two images, with their top left corners as given, have a solid pixel in one place.
    friend bool ZEB_DrawImage_Intersect(const ZEB_Image& a, POINT cornerA, const ZEB_Image& b,
                                        POINT cornerB);

private:
    /// All that a scaled picture depends on, apart from the pixels.
    struct Scaling {
        int scale;
        ScaleMode mode;
        POINT hotSpot;

        bool operator==(const Scaling&) const = default;
    };

    /// The top left of a canvas, and the place on the target where it goes.
    struct Picture {
        ZEB_Canvas canvas;
        RECT place;
    };

    void adopt(const ZEB_ColorMap* colorMap);
    Picture prepare(const ImagePlacement& placement, ScaleMode mode, const ZEB_ColorMap* colorMap);
    std::optional<ScaledExtent> rescale(const Scaling& scaling, ZEB_Image* mipmap,
                                        const ZEB_ColorMap* colorMap);

    mutable Mutex lock_{"image lock", SyncClass::Video};
    OwnedCanvas canvas_;
    const EXTENT extent_;
    const bool paletted_;
    const std::optional<int> colorMapSlot_;
    int colorMapVersion_ = 0;

    std::weak_ptr<ZEB_Image> mipmap_;
    POINT mipmapHotSpot_;

    // The last scaled picture, which is kept for as long as `scaledAs_` describes it.
    OwnedCanvas scaled_;
    ScaleMode scaledCanvasMode_ = ScaleMode::Nearest;
    ScaledExtent scaledExtent_;
    std::optional<Scaling> scaledAs_;
};

} // namespace ovn
