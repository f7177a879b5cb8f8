// Pictures. A DRAWABLE owns a numbered set of frames: the cels of an animation, the facings of a
// ship, a canvas to draw into. A FRAME points to one of them for as long as the set lives.
//
// Every call here accepts a null frame, and answers it with null, zero or nothing.

#pragma once

#include "libs/graphics/color.h"
#include "libs/graphics/geometry.h"

#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

namespace ovn {

struct Frame;
struct FrameSet;

using FRAME = Frame*;

/// A frame's number, given as any integer or enumerator. Numbers wrap at the count of frames.
struct FrameIndex {
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr FrameIndex(T index) : value(static_cast<std::uint16_t>(index))
    {
    }

    std::uint16_t value;
};

/// May be destroyed while draws of its frames are still queued. Moving it keeps its FRAMEs valid.
class DRAWABLE {
public:
    DRAWABLE();
    explicit DRAWABLE(std::unique_ptr<FrameSet> frames);
    DRAWABLE(DRAWABLE&&) noexcept;
    DRAWABLE& operator=(DRAWABLE&&) noexcept;
    ~DRAWABLE();

    /// Null for an empty drawable.
    FRAME operator[](FrameIndex index) const;
    [[nodiscard]] FRAME first() const { return (*this)[0]; }
    [[nodiscard]] int count() const;
    explicit operator bool() const { return frames_ != nullptr; }

    void reset();

private:
    std::unique_ptr<FrameSet> frames_;
};

/// A frame whose hot spot is to land on `origin`.
struct STAMP {
    POINT origin;
    FRAME frame = nullptr;
};

// Making drawables. Each call gives an empty one when it fails.

/// The pictures that a resource key names.
DRAWABLE LoadGraphicInstance(std::string_view key);

/// The pictures of a description file, by its path in the content; none while another resource
/// file loads.
DRAWABLE LoadGraphicFile(std::string_view path);

enum class AlphaChannel : bool { No, Yes };

/// Blank true-colour frames to draw into.
DRAWABLE CreateDrawable(EXTENT extent, int count = 1, AlphaChannel alpha = AlphaChannel::No);

/// Its one frame stands for the main screen.
DRAWABLE CreateDisplay();

// These keep the source's pixel format, palette and transparent colour.
DRAWABLE CopyFrameRect(FRAME frame, const RECT& area);
DRAWABLE CloneFrame(FRAME frame);
DRAWABLE RescaleFrame(FRAME frame, EXTENT extent);

/// Turned anticlockwise, hot spot and all.
DRAWABLE RotateFrame(FRAME frame, int degrees);

/// Copies part of the main screen into a new frame, or into `target`. The pixels arrive in queue
/// order: soon enough for a stamp on the screen, but any other use must follow a FlushGraphics.
DRAWABLE LoadDisplayPixmap(const RECT& area);
void LoadDisplayPixmap(const RECT& area, FRAME target);

// Stepping among the frames of one drawable, wrapping at both ends.

int GetFrameCount(FRAME frame);
int GetFrameIndex(FRAME frame);
FRAME SetAbsFrameIndex(FRAME frame, FrameIndex index);
FRAME SetRelFrameIndex(FRAME frame, int offset);

/// The frame of `frame`'s drawable that has the same number as `other` has in its own.
FRAME SetEquFrameIndex(FRAME frame, FRAME other);

inline FRAME IncFrameIndex(FRAME frame)
{
    return SetRelFrameIndex(frame, 1);
}

inline FRAME DecFrameIndex(FRAME frame)
{
    return SetRelFrameIndex(frame, -1);
}

// Size and place.

EXTENT GetFrameExtent(FRAME frame);

/// What the frame covers when it is stamped at (0, 0).
RECT GetFrameRect(FRAME frame);

POINT GetFrameHot(FRAME frame);

/// Returns the previous hot spot.
POINT SetFrameHot(FRAME frame, POINT hotSpot);

// Pixels, counted from the top left corner whatever the hot spot.

void SetFrameTransparentColor(FRAME frame, COLOR color);
COLOR GetFramePixel(FRAME frame, POINT point);

/// Transfers the top left block of size `block`, row after row.
bool ReadFramePixelColors(FRAME frame, std::span<COLOR> colors, EXTENT block);
bool WriteFramePixelColors(FRAME frame, std::span<const COLOR> colors, EXTENT block);

/// The same for the palette indexes of a paletted frame.
bool ReadFramePixelIndexes(FRAME frame, std::span<std::uint8_t> indexes, EXTENT block);
bool WriteFramePixelIndexes(FRAME frame, std::span<const std::uint8_t> indexes, EXTENT block);

/// Names the half-size picture that later trilinear stamps of `frame` blend in.
void SetFrameMipmap(FRAME frame, FRAME mipmap);

} // namespace ovn
