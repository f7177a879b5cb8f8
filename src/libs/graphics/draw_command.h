// What the game's threads ask of the main thread. The pictures and glyphs that a command points to
// outlive it, because they are freed by a later command.

#pragma once

#include "libs/graphics/backend/display.h"
#include "libs/graphics/image.h"

#include <variant>

namespace ovn {

struct FONT_CHAR;

namespace command {

// Shapes go onto the main screen when they are queued, but can be painted on any canvas. Painting
// returns the area that was covered.

struct Line {
    LINE line;
    COLOR color;
    DRAW_MODE mode;

    RECT paint(ZEB_Canvas target) const;
};

struct FillRect {
    RECT rect;
    COLOR color;
    DRAW_MODE mode;

    RECT paint(ZEB_Canvas target) const;
};

struct Image {
    ZEB_Image* image;
    ImagePlacement placement;
    /// The map as it was when the command was made, or null.
    ColorMapRef colorMap;

    RECT paint(ZEB_Canvas target) const;
};

struct FilledImage {
    ZEB_Image* image;
    ImagePlacement placement;
    COLOR color;

    RECT paint(ZEB_Canvas target) const;
};

struct FontChar {
    const FONT_CHAR* glyph;
    /// Gives the glyph its colours.
    const ZEB_Image* backing;
    POINT pen;
    DRAW_MODE mode;

    RECT paint(ZEB_Canvas target) const;
};

struct Copy {
    RECT area;
    Screen source;
    Screen target;
};

struct CopyToImage {
    RECT area;
    Screen source;
    ZEB_Image* target;
};

/// Confines later drawing on the main screen.
struct Scissor {
    std::optional<RECT> clip;
};

struct SetMipmap {
    ZEB_Image* image;
    std::shared_ptr<ZEB_Image> mipmap;
    POINT hotSpot;
};

/// Keeps an object until all earlier commands are done.
struct Delete {
    std::shared_ptr<const void> object;
};

struct SendSignal {
    Semaphore* semaphore;
};

struct ReinitVideo {
    VideoMode mode;
};

template <class T>
concept Shape = requires(const T& shape, ZEB_Canvas target) { shape.paint(target); };

} // namespace command

using ZEB_DrawCommand =
    std::variant<command::Line, command::FillRect, command::Image, command::FilledImage,
                 command::FontChar, command::Copy, command::CopyToImage, command::Scissor,
                 command::SetMipmap, command::Delete, command::SendSignal, command::ReinitVideo>;

} // namespace ovn
