/*
 * Draws lines, rectangles, pictures, silhouettes and glyphs onto 32-bit canvases, and leaves some
 * other depths to SDL. Where a flat colour is given, its translucency is settled first, since that
 * can change the mode that the later checks look at. The shape is cut to the clip rectangle before
 * any pixel is touched, so the inner loops need no bounds checks. For pictures and glyphs a reader
 * turns source pixels into ink in the target's channel order, a mode combines the ink with what is
 * there, and Paint runs the two over the area.
 */
#include "libs/graphics/backend/canvas_drawing.h"

#include "libs/graphics/backend/draw_modes.h"
#include "libs/log/log.h"

#include <cstdlib>

namespace ovn {
namespace {

constexpr std::uint8_t kOpaque = 255;

/// Turns replacing with a translucent colour into blending, where there is no alpha to store.
void ResolveTranslucency(COLOR& color, DRAW_MODE& mode, ZEB_Canvas target)
{
    // Replacing with alpha 128 becomes alpha mode with factor 128 and an opaque colour, so that
    // the translucency counts once and not twice. The factor has to be taken before the colour's
    // alpha is overwritten.
    if (mode.kind == DrawKind::Replace && color.a != kOpaque && !ZEB_DrawCanvas_HasAlpha(target)) {
        mode = {DrawKind::Alpha, color.a};
        color.a = kOpaque;
    }
}

bool Unsupported(const char* operation, DRAW_MODE mode)
{
    log_add(LogLevel::Warning, "ERROR: ZEB_DrawCanvas_%s unsupported draw mode (%d)", operation,
            static_cast<int>(mode.kind));
    return false;
}

/// Logs a refusal.
bool CanDraw(const char* operation, DRAW_MODE mode, ZEB_Canvas target)
{
    // Unsupported returns false, so it can end the expression and logs only when the first half
    // fails.
    const bool blends = mode.kind != DrawKind::Replace;
    return (Is32Bit(target) && !(blends && ZEB_DrawCanvas_HasAlpha(target))) ||
           Unsupported(operation, mode);
}

/// An area of a source and where it lands, cut down to what both canvases hold.
struct Placement {
    POINT from;
    RECT to;
};

std::optional<Placement> Place(const RECT& area, const RECT& sourceBounds, POINT corner,
                               ZEB_Canvas target)
{
    // The offset leads from source to target coordinates, and taking it away again finds the
    // source pixel for a clipped corner. Take columns 10 to 29 of a source 16 wide, drawn at x =
    // -2: the source holds 10 to 15, the offset is -12, they land on -2 to 3, and a clip from 0
    // leaves 0 to 3. Reading then starts at column 0 + 12 = 12.
    const POINT offset = corner - area.corner();
    const std::optional<RECT> held = BoxIntersect(area, sourceBounds);
    const auto visible = held ? BoxIntersect(held->movedBy(offset), ClipOf(target)) : std::nullopt;
    if (!visible)
        return std::nullopt;
    return Placement{visible->corner() - offset, *visible};
}

/// The one pixel loop. It takes its helpers by value, so that they can live in registers.
template <typename Reader, typename Mode>
[[gnu::flatten]] void Paint(const Reader read, const Mode combine, const Placement place,
                            ZEB_Canvas target)
{
    const Rows<Pixel> rows(target);
    for (int y = 0; y < place.to.height; ++y) {
        Pixel* const row = rows[place.to.y + y] + place.to.x;
        ForEachQuad(place.to.width, [&](int x, auto count) {
            // Reader, load and store all get the same count, since they must agree on how many
            // pixels the group holds.
            const Ink ink = read(place.from.x + x, place.from.y + y, count);
            StoreQuad(row + x, combine(ink, LoadQuad(row + x, count)), count);
        });
    }
}

template <typename Reader>
void PaintInMode(const Reader& read, DRAW_MODE mode, const Placement& place, ZEB_Canvas target)
{
    // The mode is resolved once, outside the loops; Paint is compiled for the combining type it
    // gets, so no pixel has to test the mode.
    WithMode(mode, target, [&](auto combine) { Paint(read, combine, place, target); });
}

/// For ink whose alpha is a coverage: alpha mode weakens it, and only additive mode ignores it.
template <typename Reader>
void PaintByCoverage(const Reader& read, DRAW_MODE mode, const Placement& place, ZEB_Canvas target)
{
    const TargetBits bits(target);
    if (mode.kind == DrawKind::Additive)
        return Paint(read, AdditiveMode{bits, WeightOf(mode.factor)}, place, target);
    // Outside alpha mode the ink composites at full weight, and partial coverage still lets the
    // target show through.
    const int weight = WeightOf(mode.kind == DrawKind::Alpha ? mode.factor : kOpaque);
    Paint(read, CompositeMode{bits, static_cast<std::uint16_t>(weight)}, place, target);
}

/// Logs a refusal. Unlike flat colour, pictures may be drawn in alpha mode onto an alpha channel.
bool CanPaintPicture(DRAW_MODE mode, ZEB_Canvas target)
{
    // Alpha mode is tested first because CanDraw would log and refuse it for a target with an
    // alpha channel.
    return (mode.kind == DrawKind::Alpha && Is32Bit(target)) || CanDraw("Blit", mode, target);
}

Ink FlatInk(COLOR color, ZEB_Canvas target)
{
    // The mask has all its bits set: flat ink is solid in every pixel.
    return {Splat(ZEB_DrawCanvas_GetFormat(target).encode(color)), ~SignedQuad{}};
}

void Fill(const RECT& visible, COLOR color, ZEB_Canvas target)
{
    Pixel pixel = MapColor(target, color);
    const Pixel alphaBits = target->format->Amask;
    // The comparison leaves out alpha, which the fill may have and the key may not. With alpha in
    // the top byte and a key of 0x00FF00FF, a fill of 0xFFFF00FF matches and is stored as
    // 0x00FF00FF. Without an alpha channel the mask is zero and nothing changes.
    if (IsKeyed(target) && (pixel & ~alphaBits) == (target->format->colorkey & ~alphaBits))
        pixel &= ~alphaBits; // Filling with the key's colour must give the key itself.
    SDL_Rect rect = ToSdlRect(visible);
    SDL_FillRect(target, &rect, pixel);
}

/// The depths that the game's own pictures never have are left to SDL.
void BlitWithSdl(ZEB_Canvas source, const Placement& place, ZEB_Canvas target)
{
    SDL_Rect from = ToSdlRect(MakeRect(place.from, place.to.extent()));
    SDL_Rect to = ToSdlRect(place.to);
    SDL_BlitSurface(source, &from, target, &to);
}

/// Cohen-Sutherland, against the pixels of `clip`.
std::optional<LINE> ClipLine(const LINE& line, const RECT& clip)
{
    // The values are bits because an end can lie beyond two edges at once, and a bit that both
    // ends share means that the whole line is outside.
    enum Side { Below = 1, Above = 2, Right = 4, Left = 8 };
    struct End {
        double x, y;
    };
    // The last column and row that belong to the clip, as an end on them still counts as inside.
    const double right = clip.right() - 1;
    const double bottom = clip.bottom() - 1;
    const auto sidesOf = [&](End end) {
        return (end.y > bottom   ? Below
                : end.y < clip.y ? Above
                                 : 0) |
               (end.x > right    ? Right
                : end.x < clip.x ? Left
                                 : 0);
    };
    const auto widened = [](POINT point) { return End{1.0 * point.x, 1.0 * point.y}; };
    const auto truncated = [](End end) {
        return POINT{static_cast<int>(end.x), static_cast<int>(end.y)};
    };

    // Each end crosses at most two edges; more moves would only be rounding at a corner.
    constexpr int kMaxMoves = 8;
    End a = widened(line.first);
    End b = widened(line.second);
    // With a clip of 10 by 10 at the origin, the line from (-10, 0) to (10, 10) first has its left
    // end moved to (0, 5). The other end is beyond both the right and the bottom edge; the bottom
    // goes first and gives (8, 9), which is inside, so the result is (0, 5) to (8, 9).
    for (int moves = 0; moves <= kMaxMoves && (sidesOf(a) & sidesOf(b)) == 0; ++moves) {
        End& outside = sidesOf(a) != 0 ? a : b;
        const int sides = sidesOf(outside);
        if (sides == 0)
            return LINE{truncated(a), truncated(b)};
        if (sides & (Below | Above)) {
            const double y = sides & Below ? bottom : clip.y;
            // The divisor cannot be zero: the ends share no side, so only one of them is beyond
            // this edge and their y differ. The same holds for x below.
            outside = {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
        } else {
            const double x = sides & Right ? right : clip.x;
            outside = {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
        }
    }
    return std::nullopt;
}

/// Bresenham's walk, from the first end to the second.
template <typename Plot>
void WalkLine(const LINE& line, const Plot& plot)
{
    const POINT delta = line.second - line.first;
    const POINT across{delta.x < 0 ? -1 : 1, 0};
    const POINT down{0, delta.y < 0 ? -1 : 1};
    const bool isFlat = std::abs(delta.y) < std::abs(delta.x);
    const int major = std::abs(isFlat ? delta.x : delta.y);
    const int minor = std::abs(isFlat ? delta.y : delta.x);

    POINT point = line.first;
    // The error says when to step along the shorter axis. From (0, 0) to (4, 2) it starts at 2 * 2
    // - 4 = 0, and the walk plots (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
    int error = 2 * minor - major;
    // Both ends are plotted, so a line of no length still gives one pixel.
    for (int step = 0; step <= major; ++step) {
        plot(point);
        if (error >= 0) {
            point += isFlat ? down : across;
            error -= 2 * major;
        }
        error += 2 * minor;
        point += isFlat ? across : down;
    }
}

} // namespace

void ZEB_DrawCanvas_Line(const LINE& line, COLOR color, DRAW_MODE mode, ZEB_Canvas target)
{
    ResolveTranslucency(color, mode, target);
    const RECT clip = ClipOf(target);
    // An empty clip has to stop here, as ClipLine counts on a last column and row inside it.
    if (!CanDraw("Line", mode, target) || clip.empty())
        return;
    const std::optional<LINE> visible = ClipLine(line, clip);
    if (!visible)
        return;

    const Ink ink = FlatInk(color, target);
    const Rows<Pixel> rows(target);
    WithMode(mode, target, [&](auto combine) {
        WalkLine(*visible, [&](POINT point) {
            Pixel& pixel = rows[point.y][point.x];
            // The modes work on groups, so the pixel is spread over a whole group and the first
            // result taken back.
            pixel = combine(ink, Splat(pixel))[0];
        });
    });
}

void ZEB_DrawCanvas_Rect(const RECT& rect, COLOR color, DRAW_MODE mode, ZEB_Canvas target)
{
    ResolveTranslucency(color, mode, target);
    const std::optional<RECT> visible = BoxIntersect(rect, ClipOf(target));
    if (!visible)
        return;
    // Comes before CanDraw, so an opaque fill also works on canvases that are not 32-bit. A
    // translucent one has become alpha mode by now if the target has no alpha channel.
    if (mode.kind == DrawKind::Replace)
        return Fill(*visible, color, target);
    if (CanDraw("Rect", mode, target)) {
        const auto flat = [ink = FlatInk(color, target)](int, int, int) { return ink; };
        PaintInMode(flat, mode, {.to = *visible}, target);
    }
}

void ZEB_DrawCanvas_Blit(ZEB_Canvas source, const RECT& area, POINT corner, DRAW_MODE mode,
                         ZEB_Canvas target)
{
    const std::optional<Placement> place = Place(area, BoundsOf(source), corner, target);
    if (!place)
        return;
    const bool replaces = mode.kind == DrawKind::Replace;
    if (!IsReadable(source) || (replaces && !Is32Bit(target)))
        return BlitWithSdl(source, *place, target);

    const bool hasAlpha = ZEB_DrawCanvas_HasAlpha(source);
    // A source with an alpha channel gets the stricter test: in alpha mode it is refused by a
    // target that has one too, while other sources are let through.
    if (!(hasAlpha ? CanDraw("Blit", mode, target) : CanPaintPicture(mode, target)))
        return;
    // When replacing, a key outranks the alpha channel: its pixels are then copied or skipped, not
    // composited.
    const bool goesByKey = replaces && IsKeyed(source);
    const SolidTest isSolid = goesByKey ? SolidTest::byKey(source) : SolidTest::of(source);
    WithReader(source, isSolid, ZEB_DrawCanvas_GetFormat(target), [&](auto read) {
        if (replaces && hasAlpha && !goesByKey)
            Paint(read, CompositeMode{TargetBits(target)}, *place, target);
        else
            PaintInMode(read, mode, *place, target);
    });
}

void ZEB_DrawCanvas_Silhouette(ZEB_Canvas source, const RECT& area, POINT corner, COLOR color,
                               DRAW_MODE mode, ZEB_Canvas target)
{
    const bool hasAlpha = ZEB_DrawCanvas_HasAlpha(source);
    // A 32-bit source with neither alpha nor key has no outline to fill and is refused. Paletted
    // sources pass even without a key.
    const bool hasShape = Is32Bit(source) && (hasAlpha || IsKeyed(source));
    if (!hasShape && !ZEB_DrawCanvas_IsPaletted(source))
        return log_add(LogLevel::Warning, "ZEB_DrawCanvas_Fill: Unsupported sourcesurface format");
    ResolveTranslucency(color, mode, target);
    const std::optional<Placement> place = Place(area, BoundsOf(source), corner, target);
    if (!place || !CanPaintPicture(mode, target))
        return;

    const ZEB_PixelFormat format = ZEB_DrawCanvas_GetFormat(target);
    // Encoding black leaves only the alpha byte set, which serves as the mask that parts shape
    // from colour.
    const Pixel alphaBits = format.encode(kBlack);
    const Pixel fill = format.encode(color) & ~alphaBits;
    WithReader(source, SolidTest::of(source), format, [&](auto read) {
        const auto filled = [=](int x, int y, int count) {
            const Ink ink = read(x, y, count);
            // The alpha and solidity come from the source, the colour bits from the fill.
            return Ink{(ink.colors & alphaBits) | fill, ink.solid};
        };
        if (hasAlpha)
            PaintByCoverage(filled, mode, *place, target);
        else
            PaintInMode(filled, mode, *place, target);
    });
}

void ZEB_DrawCanvas_FontChar(std::span<const std::uint8_t> coverage, EXTENT size,
                             ZEB_Canvas backing, POINT corner, DRAW_MODE mode, ZEB_Canvas target)
{
    // The backing is read at the glyph's own coordinates, so it must be at least as large.
    if (!Is32Bit(backing) || backing->w < size.width || backing->h < size.height) {
        return log_add(LogLevel::Warning,
                       "ERROR: ZEB_DrawCanvas_FontChar bad backing surface: %dx%dx%d; char: %dx%d",
                       backing->w, backing->h, backing->format->BytesPerPixel, size.width,
                       size.height);
    }
    const RECT glyph = MakeRect({}, size);
    // The glyph stands in for its own source bounds, as the coverage is a bare array. It must hold
    // width times height bytes.
    const std::optional<Placement> place = Place(glyph, glyph, corner, target);
    if (!place || !CanPaintPicture(mode, target))
        return;

    const TargetBits bits(target);
    WithReader(backing, {}, bits.format, [&](auto read) {
        const auto covered = [=](int x, int y, int count) {
            // Rows follow each other without padding: in a glyph 8 wide, the pixel at (3, 2) is
            // byte 2 * 8 + 3 = 19.
            const Quad alpha = LoadQuad(&coverage[y * size.width + x], count);
            // The backing's alpha is masked off to make room for the coverage, which takes that
            // byte in the ink. The reader's solidity is not used either, so a key on the backing
            // plays no part.
            const Quad colors = read(x, y, count).colors & bits.color;
            return Ink{colors | alpha << bits.format.alphaShift, alpha != 0};
        };
        PaintByCoverage(covered, mode, *place, target);
    });
}

} // namespace ovn
