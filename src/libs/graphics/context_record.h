// What a CONTEXT stands for. Only the drawing library looks inside.

#pragma once

#include "libs/graphics/context.h"
#include "libs/graphics/draw_queue.h"
#include "libs/graphics/frame_set.h"

namespace ovn {

struct Context {
    [[nodiscard]] bool drawsOnScreen() const { return target && target->isScreen; }

    /// The part of the target that the clip leaves, if any.
    [[nodiscard]] std::optional<RECT> visibleRect() const;

    /// Where in the target the drawing calls have their (0, 0).
    [[nodiscard]] POINT origin() const;

    /// Queues a shape for the screen, or paints it into the target at once.
    void draw(command::Shape auto shape) const
    {
        if (target->isScreen)
            ZEB_EnqueueDrawCommand(std::move(shape));
        else if (target->image)
            target->image->write([&](ZEB_Canvas canvas) { shape.paint(canvas); });
    }

    /// The picture that shows through glyphs: the font effect, or else `color`. Needs a font.
    const ZEB_Image& fontBacking(COLOR color);
    void dropFontBacking();

    FRAME target = nullptr;
    std::optional<RECT> clip{};
    COLOR foreground = kWhite;
    COLOR background = kBlack;
    DRAW_MODE mode{};
    FONT font = nullptr;
    FRAME fontEffect = nullptr;

    std::unique_ptr<ZEB_Image> backing{};
    COLOR backingColor{};
};

/// The current context if it has somewhere to draw, or else null.
Context* GetDrawingContext();

// For what is about to be destroyed.
void ForgetFramesInContexts(const FrameSet& frames);
void ForgetFontInContexts(FONT font);

} // namespace ovn
