/*
 * Draws images, at full size or through a cached scaled copy. A draw takes the lock, adopts the
 * colour map's palette, lets prepare choose the canvas and its place, and then blits. Whatever
 * makes the scaled copy stale resets scaledAs_, and the next scaled draw builds it anew. The
 * private helpers expect the caller to hold the lock.
 */
#include "libs/graphics/image.h"

#include "libs/graphics/backend/canvas_drawing.h"

namespace ovn {

namespace {

// Paletted canvases keep their indexes, so that adopt can recolour them later.
OwnedCanvas ReadyToDraw(OwnedCanvas canvas)
{
    if (ZEB_DrawCanvas_IsPaletted(canvas.get()))
        return canvas;
    return ZEB_DrawCanvas_ToScreenFormat(std::move(canvas));
}

ScaleMode WithoutMipmap(ScaleMode mode)
{
    return mode == ScaleMode::Trilinear ? ScaleMode::Bilinear : mode;
}

} // namespace

// The members are initialised in the order of their declaration, each from the ones before it. A
// true-colour image drops its slot, having no palette to replace.
ZEB_Image::ZEB_Image(OwnedCanvas canvas, std::optional<int> colorMapSlot)
    : canvas_(ReadyToDraw(std::move(canvas))), extent_(ZEB_DrawCanvas_GetExtent(canvas_.get())),
      paletted_(ZEB_DrawCanvas_IsPaletted(canvas_.get())),
      colorMapSlot_(paletted_ ? colorMapSlot : std::nullopt)
{
}

ColorMapRef ZEB_Image::currentColorMap() const
{
    return colorMapSlot_ ? ZEB_GetColorMap(*colorMapSlot_) : nullptr;
}

// A true-colour mipmap suits any image. An image cannot be its own mipmap, since rescale locks the
// mipmap while this image is locked.
void ZEB_Image::setMipmap(const std::shared_ptr<ZEB_Image>& mipmap, POINT hotSpot)
{
    const bool colorsAgree =
        !mipmap->paletted_ || (paletted_ && mipmap->colorMapSlot_ == colorMapSlot_);
    const std::shared_ptr<ZEB_Image> usable =
        colorsAgree && mipmap.get() != this ? mipmap : nullptr;

    const std::scoped_lock lock(lock_);
    // Naming the same mipmap again keeps the scaled picture.
    if (usable != mipmap_.lock() || hotSpot != mipmapHotSpot_)
        scaledAs_.reset();
    mipmap_ = usable;
    mipmapHotSpot_ = hotSpot;
}

RECT ZEB_Image::draw(const ImagePlacement& placement, const ZEB_ColorMap* colorMap,
                     ZEB_Canvas target)
{
    const std::scoped_lock lock(lock_);
    // This goes before prepare, which might otherwise reuse a picture scaled with the old palette.
    adopt(colorMap);
    const auto [canvas, place] = prepare(placement, placement.scaleMode, colorMap);
    ZEB_DrawCanvas_Blit(canvas, MakeRect({}, place.extent()), place.corner(), placement.mode,
                        target);
    return place;
}

RECT ZEB_Image::drawSilhouette(const ImagePlacement& placement, COLOR color, ZEB_Canvas target)
{
    const std::scoped_lock lock(lock_);
    // Only the shape matters here, so neither a palette nor a mipmap is needed.
    const auto [canvas, place] = prepare(placement, WithoutMipmap(placement.scaleMode), nullptr);
    ZEB_DrawCanvas_Silhouette(canvas, MakeRect({}, place.extent()), place.corner(), color,
                              placement.mode, target);
    return place;
}

void ZEB_Image::adopt(const ZEB_ColorMap* colorMap)
{
    if (!colorMap || !paletted_ || colorMap->version == colorMapVersion_)
        return;
    ZEB_DrawCanvas_SetPalette(canvas_.get(), colorMap->palette);
    colorMapVersion_ = colorMap->version;
    scaledAs_.reset();
}

ZEB_Image::Picture ZEB_Image::prepare(const ImagePlacement& placement, ScaleMode mode,
                                      const ZEB_ColorMap* colorMap)
{
    // A scale of zero or less counts as full size. With origin (100, 80) and hot spot (12, 8), the
    // corner lands on (88, 72).
    if (placement.scale <= 0 || placement.scale == kUnitScale)
        return {canvas_.get(), MakeRect(placement.origin - placement.hotSpot, extent_)};

    // Holding the pointer keeps the mipmap alive through rescale. If it is gone, the mode becomes
    // bilinear, which also makes an old trilinear picture mismatch.
    const std::shared_ptr<ZEB_Image> mipmap = mipmap_.lock();
    const Scaling scaling{placement.scale, mipmap ? mode : WithoutMipmap(mode), placement.hotSpot};
    if (scaledAs_ != scaling) {
        scaledExtent_ = rescale(scaling, mipmap.get(), colorMap).value_or(ScaledExtent{});
        // Set after a failure too, so the same scaling is not tried at every draw.
        scaledAs_ = scaling;
    }
    return {scaled_.get(), MakeRect(placement.origin - scaledExtent_.hotSpot, scaledExtent_.size)};
}

std::optional<ScaledExtent> ZEB_Image::rescale(const Scaling& scaling, ZEB_Image* mipmap,
                                               const ZEB_ColorMap* colorMap)
{
    scaled_ = ZEB_DrawCanvas_New_ScaleTarget(canvas_.get(), std::move(scaled_), scaling.mode,
                                             scaledCanvasMode_);
    // Updated only now, because the call above needs the mode that the old canvas was made for.
    scaledCanvasMode_ = scaling.mode;

    const AnchoredCanvas source{canvas_.get(), scaling.hotSpot};
    if (scaling.mode == ScaleMode::Nearest)
        return ZEB_DrawCanvas_Rescale_Nearest(source, scaled_.get(), scaling.scale);
    if (scaling.mode == ScaleMode::Bilinear)
        return ZEB_DrawCanvas_Rescale_Bilinear(source, scaled_.get(), scaling.scale);

    // Only trilinear scaling gets here, and prepare asks for it only with a live mipmap. Both
    // pictures must have the same palette before they are blended.
    const std::scoped_lock lock(mipmap->lock_);
    mipmap->adopt(colorMap);
    return ZEB_DrawCanvas_Rescale_Trilinear(source, {mipmap->canvas_.get(), mipmapHotSpot_},
                                            scaled_.get(), scaling.scale);
}

bool ZEB_DrawImage_Intersect(const ZEB_Image& a, POINT cornerA, const ZEB_Image& b, POINT cornerB)
{
    // Extents never change, so this needs no lock. Two 10 by 10 images at (0, 0) and (6, 4) share
    // 4 by 6 pixels at (6, 4).
    const auto common = BoxIntersect(MakeRect(cornerA, a.extent_), MakeRect(cornerB, b.extent_));
    if (!common)
        return false;

    // Two objects often show the same frame.
    std::unique_lock lockA(a.lock_, std::defer_lock);
    std::unique_lock lockB(b.lock_, std::defer_lock);
    // One image is locked once. For two, std::lock avoids a deadlock with a thread that takes them
    // in the opposite order.
    if (&a == &b)
        lockA.lock();
    else
        std::lock(lockA, lockB);
    return ZEB_DrawCanvas_Intersect(a.canvas_.get(), cornerA, b.canvas_.get(), cornerB, *common);
}

} // namespace ovn
