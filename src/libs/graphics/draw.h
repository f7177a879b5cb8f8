// The drawing calls. They use the current context, measure from its origin, and do nothing when
// there is no context or no target. Drawing on the screen is queued for the main thread; drawing
// into any other frame happens at once.
//
//     ContextGuard context(StatusContext);
//     BatchGuard batch;
//     DrawFilledRectangle(kGaugeArea, kGaugeColor);
//     font_DrawText({kLabelAt, name, Align::Center}, kWhite);

#pragma once

#include "libs/graphics/text.h"

namespace ovn {

/// Fills the clip with the background colour, whatever the draw mode.
void ClearDrawable();

void DrawStamp(const STAMP& stamp);

// A colour that is given serves for that one call; the default is the context's foreground colour.
void DrawPoint(POINT point, COLOR color = GetContextForeGroundColor());
void DrawLine(const LINE& line, COLOR color = GetContextForeGroundColor());
void DrawRectangle(const RECT& rect, COLOR color = GetContextForeGroundColor());
void DrawFilledRectangle(const RECT& rect, COLOR color = GetContextForeGroundColor());

/// Draws the frame's silhouette.
void DrawFilledStamp(const STAMP& stamp, COLOR color = GetContextForeGroundColor());

enum class PrimitiveType : std::uint8_t {
    Point,
    Stamp,
    FilledStamp,
    Line,
    Text,
    Rectangle,
    FilledRectangle,
    None,
};

/// An entry of a display list. Its type may be changed and changed back without losing the rest.
struct PRIMITIVE {
    PrimitiveType type = PrimitiveType::None;
    COLOR color{};         ///< Not for stamps or text.
    POINT origin{};        ///< The point, hot spot, first end, baseline point or corner.
    FRAME frame = nullptr; ///< Of a stamp.
    POINT end{};           ///< Of a line.
    EXTENT extent{};       ///< Of a rectangle.
    std::string_view text{};
    Align align = Align::Left;
};

void DrawPrimitive(const PRIMITIVE& primitive);

enum class ClearFirst : bool { No, Yes };

/// Draws the primitives in order, as one batch.
void DrawBatch(std::span<const PRIMITIVE> primitives, ClearFirst clear = ClearFirst::No);

/// The extra screen keeps one picture of the main screen, from which to repair it later. Areas are
/// in screen coordinates, and the way back is cut by the current clip.
void LoadIntoExtraScreen(const RECT& area = kScreenRect);
void DrawFromExtraScreen(const RECT& area = kScreenRect);

/// Nothing that is drawn inside a batch shows before the outermost batch is closed.
void BatchGraphics();
void UnbatchGraphics();

class BatchGuard {
public:
    BatchGuard() { BatchGraphics(); }
    ~BatchGuard() { UnbatchGraphics(); }
    BatchGuard(const BatchGuard&) = delete;
    BatchGuard& operator=(const BatchGuard&) = delete;
};

/// Cancels every open batch, and returns when all that was queued has been drawn.
void FlushGraphics();

} // namespace ovn
