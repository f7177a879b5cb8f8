/*
 * Turns drawing calls into command values and hands them to the current context's draw(). The
 * origin, draw mode and graphic scale are read when a call is made, so a later change to the
 * context does not alter what was asked for. Points, rectangles and outlines all end in one fill
 * helper, and display lists go through the same calls as single shapes. The extra-screen copies go
 * straight to the queue instead.
 */
#include "libs/graphics/draw.h"

#include "libs/graphics/context_record.h"
#include "libs/log/log.h"

namespace ovn {

namespace {

// Adding half a unit before dividing rounds lengths of zero or more to the nearest pixel: at one
// and a half times kUnitScale, 3 becomes 5.
int Scaled(int length)
{
    return (GetGraphicScale() * length + kUnitScale / 2) / kUnitScale;
}

void FillUnscaled(const RECT& rect, COLOR color)
{
    if (const Context* context = GetDrawingContext())
        context->draw(command::FillRect{rect.movedBy(context->origin()), color, context->mode});
}

bool HasImage(const STAMP& stamp, const char* caller)
{
    if (!stamp.frame)
        log_add(LogLevel::Warning, "%s: Tried to draw a NULL frame (Stamp address = %p)", caller,
                static_cast<const void*>(&stamp));
    else if (!stamp.frame->image)
        log_add(LogLevel::Warning, "Non-existent image to %s()", caller);
    return stamp.frame && stamp.frame->image;
}

// The stamp must have passed HasImage first, because its frame is dereferenced here.
ImagePlacement Place(const STAMP& stamp, const Context& context)
{
    return {.origin = stamp.origin + context.origin(),
            .hotSpot = stamp.frame->hotSpot,
            .scale = GetGraphicScale(),
            .scaleMode = GetGraphicScaleMode(),
            .mode = context.mode};
}

} // namespace

void ClearDrawable()
{
    // The visible rectangle is used without adding the origin to it.
    if (const Context* context = GetDrawingContext())
        context->draw(
            command::FillRect{*context->visibleRect(), context->background, kReplaceMode});
}

void DrawPoint(POINT point, COLOR color)
{
    // Going round DrawFilledRectangle keeps a point one pixel in size at any graphic scale.
    FillUnscaled(MakeRect(point, {1, 1}), color);
}

void DrawLine(const LINE& line, COLOR color)
{
    if (const Context* context = GetDrawingContext()) {
        const POINT origin = context->origin();
        context->draw(
            command::Line{{line.first + origin, line.second + origin}, color, context->mode});
    }
}

void DrawFilledRectangle(const RECT& rect, COLOR color)
{
    const bool scaled = GetGraphicScale() != kUnitScale;
    FillUnscaled(scaled ? RECT{rect.x, rect.y, Scaled(rect.width), Scaled(rect.height)} : rect,
                 color);
}

void DrawRectangle(const RECT& rect, COLOR color)
{
    const auto [x, y, width, height] = rect;
    DrawFilledRectangle({x, y, width, 1}, color);
    DrawFilledRectangle({x, y, 1, height}, color);
    // The strips get unscaled lengths because DrawFilledRectangle scales them, but the position of
    // a far side has to be scaled here. At kUnitScale, x = 10 and width = 5 put this side in
    // column 14.
    DrawFilledRectangle({x + Scaled(width) - 1, y, 1, height}, color);
    DrawFilledRectangle({x, y + Scaled(height) - 1, width, 1}, color);
}

void DrawStamp(const STAMP& stamp)
{
    const Context* context = GetDrawingContext();
    // The context is tested first, so without one a bad stamp is not logged.
    if (!context || !HasImage(stamp, "ZEB_Prim_Stamp"))
        return;
    ZEB_Image* image = stamp.frame->image.get();
    context->draw(command::Image{image, Place(stamp, *context), image->currentColorMap()});
}

void DrawFilledStamp(const STAMP& stamp, COLOR color)
{
    const Context* context = GetDrawingContext();
    if (context && HasImage(stamp, "ZEB_Prim_StampFill"))
        context->draw(
            command::FilledImage{stamp.frame->image.get(), Place(stamp, *context), color});
}

void DrawPrimitive(const PRIMITIVE& primitive)
{
    const POINT origin = primitive.origin;
    switch (primitive.type) {
    case PrimitiveType::Point:
        return DrawPoint(origin, primitive.color);
    case PrimitiveType::Stamp:
        return DrawStamp({origin, primitive.frame});
    case PrimitiveType::FilledStamp:
        return DrawFilledStamp({origin, primitive.frame}, primitive.color);
    case PrimitiveType::Line:
        return DrawLine({origin, primitive.end}, primitive.color);
    case PrimitiveType::Text:
        return font_DrawText({origin, primitive.text, primitive.align});
    case PrimitiveType::Rectangle:
        return DrawRectangle(MakeRect(origin, primitive.extent), primitive.color);
    case PrimitiveType::FilledRectangle:
        return DrawFilledRectangle(MakeRect(origin, primitive.extent), primitive.color);
    case PrimitiveType::None:
        return;
    }
}

void DrawBatch(std::span<const PRIMITIVE> primitives, ClearFirst clear)
{
    // Opened before the clearing, so that the emptied drawable does not show on its own, unless a
    // full queue or a flush cancels the batch.
    const BatchGuard batch;
    if (clear == ClearFirst::Yes)
        ClearDrawable();
    for (const PRIMITIVE& primitive : primitives)
        DrawPrimitive(primitive);
}

void LoadIntoExtraScreen(const RECT& area)
{
    ZEB_DrawScreen_Copy(area, Screen::Main, Screen::Extra);
}

void DrawFromExtraScreen(const RECT& area)
{
    ZEB_DrawScreen_Copy(area, Screen::Extra, Screen::Main);
}

} // namespace ovn
