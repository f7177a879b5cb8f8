/*
 * Creates, copies, transforms and releases sets of frames, and gives access to their pixels. A
 * DRAWABLE owns a FrameSet, while a FRAME is a plain pointer into that set's vector; the owner
 * link in each frame leads back to the set for counting, indexing and flags. Pixel work goes
 * through the image's read and write calls, and a frame without an image gets an empty or neutral
 * result. Releasing a set first clears it from the contexts and then queues its deletion, since
 * earlier commands may still use its images.
 */
#include "libs/graphics/frame.h"

#include "libs/graphics/backend/canvas_rotation.h"
#include "libs/graphics/context_record.h"
#include "libs/graphics/draw_queue.h"
#include "libs/graphics/frame_set.h"
#include "libs/log/log.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace ovn {

namespace {

// Null stands both for a missing frame and for one without pixels, such as the screen's.
ZEB_Image* ImageOf(FRAME frame)
{
    return frame ? frame->image.get() : nullptr;
}

FRAME Wrapped(FrameSet& set, int index)
{
    const int count = static_cast<int>(set.frames.size());
    // Adding count again brings a negative remainder into range: with 4 frames, -1 gives 3 and 5
    // gives 1. The set must not be empty, which MakeDrawable ensures.
    return &set.frames[static_cast<std::size_t>((index % count + count) % count)];
}

DRAWABLE SingleFrame(OwnedCanvas canvas, POINT hotSpot = {},
                     std::uint16_t flags = kDrawableHasImages)
{
    return MakeDrawable({MakeFrame(std::move(canvas), hotSpot)}, flags);
}

std::uint16_t FlagsOf(FRAME frame)
{
    // The frame must already belong to a set, as the owner is not checked.
    return frame->owner->flags;
}

POINT Center(EXTENT extent)
{
    return MakeRect({}, extent).center();
}

POINT Rotated(POINT offset, int degrees)
{
    const double radius = std::hypot(offset.x, offset.y);
    // Screen y grows downwards, so it is negated here and again in the result, which makes
    // positive degrees turn counterclockwise: (10, 0) by 90 becomes (0, -10).
    const double angle = std::atan2(-offset.y, offset.x) + degrees * std::numbers::pi / 180;
    return {static_cast<int>(radius * std::cos(angle)),
            static_cast<int>(-radius * std::sin(angle))};
}

} // namespace

Frame MakeFrame(OwnedCanvas canvas, POINT hotSpot, std::optional<int> colorMapSlot)
{
    const auto image = std::make_shared<ZEB_Image>(std::move(canvas), colorMapSlot);
    // The owner stays unset until MakeDrawable takes the frame into a set.
    return {.image = image, .extent = image->extent(), .hotSpot = hotSpot};
}

DRAWABLE MakeDrawable(std::vector<Frame> frames, std::uint16_t flags)
{
    if (frames.empty())
        return {};
    auto set = std::make_unique<FrameSet>(FrameSet{.frames = std::move(frames), .flags = flags});
    // Owners are set only now that the frames are in their final place. The set is on the heap, so
    // moving the DRAWABLE keeps these links and every FRAME valid; resizing the vector later would
    // break them.
    for (Frame& frame : set->frames)
        frame.owner = set.get();
    return DRAWABLE(std::move(set));
}

DRAWABLE::DRAWABLE() = default;
DRAWABLE::DRAWABLE(DRAWABLE&&) noexcept = default;

DRAWABLE::DRAWABLE(std::unique_ptr<FrameSet> frames) : frames_(std::move(frames)) {}

DRAWABLE& DRAWABLE::operator=(DRAWABLE&& other) noexcept
{
    // Taking the other's frames out before the reset makes self-assignment harmless: reset then
    // finds nothing to release, and the frames are put back.
    std::unique_ptr<FrameSet> frames = std::move(other.frames_);
    reset();
    frames_ = std::move(frames);
    return *this;
}

DRAWABLE::~DRAWABLE()
{
    reset();
}

void DRAWABLE::reset()
{
    if (!frames_)
        return;
    // Contexts must drop these frames while the set still exists. The move below leaves frames_
    // null, so a second reset does nothing.
    ForgetFramesInContexts(*frames_);
    ZEB_DrawScreen_Delete(std::move(frames_));
}

FRAME DRAWABLE::operator[](FrameIndex index) const
{
    return frames_ ? Wrapped(*frames_, index.value) : nullptr;
}

int DRAWABLE::count() const
{
    return GetFrameCount(first());
}

DRAWABLE CreateDrawable(EXTENT extent, int count, AlphaChannel alpha)
{
    // An extent without area still yields frames that report their size, but they have no image.
    const bool hasPixels = !MakeRect({}, extent).empty();
    std::vector<Frame> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(
            hasPixels ? MakeFrame(ZEB_DrawCanvas_New_TrueColor(extent, alpha == AlphaChannel::Yes))
                      : Frame{.extent = extent});
    }
    const std::uint16_t flags =
        alpha == AlphaChannel::Yes ? kDrawableHasImages | kDrawableHasAlpha : kDrawableHasImages;
    return MakeDrawable(std::move(frames), flags);
}

DRAWABLE CreateDisplay()
{
    return MakeDrawable({Frame{.extent = kScreenRect.extent(), .isScreen = true}});
}

DRAWABLE CopyFrameRect(FRAME frame, const RECT& area)
{
    if (!ImageOf(frame) || area.empty())
        return {};
    OwnedCanvas copy = frame->image->read(
        [&](ZEB_Canvas source) { return ZEB_DrawCanvas_New_Copy(source, area); });
    // The copy inherits the source's flags, but its hot spot is the top left corner.
    return SingleFrame(std::move(copy), {}, FlagsOf(frame));
}

DRAWABLE CloneFrame(FRAME frame)
{
    DRAWABLE clone = CopyFrameRect(frame, MakeRect({}, GetFrameExtent(frame)));
    // An empty clone has no first frame, and SetFrameHot ignores null.
    SetFrameHot(clone.first(), GetFrameHot(frame));
    return clone;
}

DRAWABLE RescaleFrame(FRAME frame, EXTENT extent)
{
    if (!ImageOf(frame) || MakeRect({}, extent).empty())
        return {};
    OwnedCanvas canvas = frame->image->read([&](ZEB_Canvas source) {
        constexpr int kFillTarget = -1;
        OwnedCanvas target = ZEB_DrawCanvas_New_Like(source, extent);
        ZEB_DrawCanvas_Rescale_Nearest({source, {}}, target.get(), kFillTarget);
        return target;
    });
    // The hot spot keeps its relative place: x = 16 in a width of 64 becomes 8 in a width of 32.
    // Multiplying before dividing avoids losing the fraction early.
    return SingleFrame(std::move(canvas),
                       {extent.width * frame->hotSpot.x / frame->extent.width,
                        extent.height * frame->hotSpot.y / frame->extent.height});
}

DRAWABLE RotateFrame(FRAME frame, int degrees)
{
    if (!ImageOf(frame)) {
        log_add(LogLevel::Warning, "ZEB_DrawImage_New_Rotated: source canvas is NULL! Failing.");
        return {};
    }
    OwnedCanvas canvas = frame->image->read(
        [&](ZEB_Canvas source) { return ZEB_DrawCanvas_Rotate(source, degrees); });
    if (!canvas) {
        log_add(LogLevel::Warning,
                "ZEB_DrawImage_New_Rotated: rotation target canvas not created! Failing.");
        return {};
    }
    // The turned canvas may differ in size, so the hot spot is carried over as an offset from the
    // centre; one at the old centre lands on the new centre.
    const POINT hotSpot = Center(ZEB_DrawCanvas_GetExtent(canvas.get())) +
                          Rotated(frame->hotSpot - Center(frame->extent), degrees);
    return SingleFrame(std::move(canvas), hotSpot);
}

DRAWABLE LoadDisplayPixmap(const RECT& area)
{
    DRAWABLE copy = CreateDrawable(area.extent());
    // The flag has to be set before the call below, which refuses targets without it.
    if (copy)
        copy.first()->owner->flags = kDrawableHasImages | kDrawableTakesScreen;
    LoadDisplayPixmap(area, copy.first());
    return copy;
}

void LoadDisplayPixmap(const RECT& area, FRAME target)
{
    const FRAME current = GetContextFGFrame();
    // The copy is only queued, so the target's pixels change when the main thread gets to the
    // command, not on return.
    if (current && current->isScreen && ImageOf(target) && (FlagsOf(target) & kDrawableTakesScreen))
        ZEB_EnqueueDrawCommand(command::CopyToImage{area, Screen::Main, target->image.get()});
    else
        log_add(LogLevel::Warning, "Unimplemented function activated: LoadDisplayPixmap()");
}

int GetFrameCount(FRAME frame)
{
    return frame ? static_cast<int>(frame->owner->frames.size()) : 0;
}

int GetFrameIndex(FRAME frame)
{
    // Pointer subtraction works because a frame lies inside its owner's vector.
    return frame ? static_cast<int>(frame - frame->owner->frames.data()) : 0;
}

FRAME SetAbsFrameIndex(FRAME frame, FrameIndex index)
{
    return frame ? Wrapped(*frame->owner, index.value) : nullptr;
}

FRAME SetRelFrameIndex(FRAME frame, int offset)
{
    // Wrapping lets an animation step on for ever: +1 from the last frame gives the first.
    return frame ? Wrapped(*frame->owner, GetFrameIndex(frame) + offset) : nullptr;
}

FRAME SetEquFrameIndex(FRAME frame, FRAME other)
{
    // The two frames may be from different sets; index 5 applied to a set of 4 gives frame 1.
    return other ? SetAbsFrameIndex(frame, GetFrameIndex(other)) : nullptr;
}

EXTENT GetFrameExtent(FRAME frame)
{
    return frame ? frame->extent : EXTENT{};
}

RECT GetFrameRect(FRAME frame)
{
    // The rectangle is relative to the hot spot: a hot spot of (4, 6) puts the corner at (-4, -6).
    return MakeRect(-GetFrameHot(frame), GetFrameExtent(frame));
}

POINT GetFrameHot(FRAME frame)
{
    return frame ? frame->hotSpot : POINT{};
}

POINT SetFrameHot(FRAME frame, POINT hotSpot)
{
    // Hands back the previous hot spot, so that a caller can restore it.
    return frame ? std::exchange(frame->hotSpot, hotSpot) : POINT{};
}

void SetFrameTransparentColor(FRAME frame, COLOR color)
{
    if (ZEB_Image* image = ImageOf(frame))
        image->write([&](ZEB_Canvas canvas) { ZEB_DrawCanvas_SetTransparentColor(canvas, color); });
}

COLOR GetFramePixel(FRAME frame, POINT point)
{
    if (!ImageOf(frame))
        return kTransparent;
    return frame->image->read(
        [&](ZEB_Canvas canvas) { return ZEB_DrawCanvas_GetPixel(canvas, point); });
}

bool ReadFramePixelColors(FRAME frame, std::span<COLOR> colors, EXTENT block)
{
    // False means that there is no image; the canvas call itself reports nothing.
    return ImageOf(frame) && frame->image->read([&](ZEB_Canvas canvas) {
        ZEB_DrawCanvas_GetPixelColors(canvas, colors, block);
        return true;
    });
}

bool WriteFramePixelColors(FRAME frame, std::span<const COLOR> colors, EXTENT block)
{
    return ImageOf(frame) && frame->image->write([&](ZEB_Canvas canvas) {
        ZEB_DrawCanvas_SetPixelColors(canvas, colors, block);
        return true;
    });
}

bool ReadFramePixelIndexes(FRAME frame, std::span<std::uint8_t> indexes, EXTENT block)
{
    // Unlike with colours, the canvas call's own result is passed on, so false can come from there
    // too.
    return ImageOf(frame) && frame->image->read([&](ZEB_Canvas canvas) {
        return ZEB_DrawCanvas_GetPixelIndexes(canvas, indexes, block);
    });
}

bool WriteFramePixelIndexes(FRAME frame, std::span<const std::uint8_t> indexes, EXTENT block)
{
    return ImageOf(frame) && frame->image->write([&](ZEB_Canvas canvas) {
        return ZEB_DrawCanvas_SetPixelIndexes(canvas, indexes, block);
    });
}

void SetFrameMipmap(FRAME frame, FRAME mipmap)
{
    // The command shares ownership of the mipmap's image, which may therefore outlive its
    // drawable. The hot spot is copied now, so later changes to it have no effect here.
    if (ImageOf(frame) && ImageOf(mipmap))
        ZEB_EnqueueDrawCommand(
            command::SetMipmap{frame->image.get(), mipmap->image, mipmap->hotSpot});
}

} // namespace ovn
