/*
 * Carries out the drawing commands of slides, each in a method that reads its operands from text,
 * from left to right. Clip, fonts, colours and alignment stay set in the painter until a later
 * command changes them, and the drawing commands use them as they find them. A command that cannot
 * read the operands it needs does nothing, in some cases with a warning. Captions work in pairs:
 * fadeTextIn lays out the lines and keeps them in caption_, from which fadeTextOut draws them
 * again. The flagship and the last rotated picture are also kept for reuse.
 */
#include "game/shell/slide_painter.h"

#include "game/state/glob_data.h"
#include "libs/graphics/fade.h"
#include "libs/log/log.h"
#include "libs/strings/text_scanner.h"
#include "libs/strings/utf8.h"

namespace ovn {

namespace {

constexpr std::size_t kMaxCaptionLines = 15;

void LogBadCommand(const char* word, std::string_view operands)
{
    // The copy gives `%s` a text that ends in a null character, which a string_view need not have.
    log_add(LogLevel::Warning, "Bad %s command '%s'", word, std::string(operands).c_str());
}

std::optional<POINT> ReadPoint(TextScanner& scanner)
{
    const auto x = scanner.number<std::int16_t>();
    const auto y = scanner.number<std::int16_t>();
    return x && y ? std::optional(POINT{*x, *y}) : std::nullopt;
}

void ReadColor(std::string_view operands, COLOR& color)
{
    constexpr int kHexadecimal = 16;
    // Red is the highest byte: FF8000 shifted right by 16 gives FF. If no number can be read, the
    // old colour stays.
    if (const auto rgb = TextScanner(operands).number(kHexadecimal))
        color = Rgb(*rgb >> 16, *rgb >> 8, *rgb);
}

UniChar FirstLetter(std::string_view operands)
{
    return UniChar_toUpper(getCharFromString(operands));
}

void DrawSlots(const DRAWABLE& modules, std::span<const Module> slots, POINT at)
{
    constexpr int kSlotPitch = 12;
    for (const Module module : slots) {
        if (IsFitted(module))
            DrawStamp({at, modules[module]});
        // Moves on for an empty slot too, so each module keeps the place of its slot. The third
        // jet slot is at x = 70 + 2 * 12 = 94.
        at.x += kSlotPitch;
    }
}

/// Nothing when `times` is 1, or when the picture would be too large for any screen.
DRAWABLE Enlarged(FRAME frame, int times)
{
    constexpr int kLargestSide = 2048;
    const EXTENT size = GetFrameExtent(frame);
    const EXTENT larger = {size.width * times, size.height * times};
    if (times == 1 || std::max(larger.width, larger.height) > kLargestSide)
        return {};
    return RescaleFrame(frame, larger);
}

/// The flagship as it is outfitted now, with the hot spot in its middle.
DRAWABLE MakeFlagshipPicture()
{
    constexpr COLOR kBackdrop{8, 8, 8};
    const DRAWABLE skeleton = LoadGraphicInstance("graphics.flagshipskeleton");
    const DRAWABLE modules = LoadGraphicInstance("graphics.outfitmodules");
    const RECT bounds = MakeRect({}, GetFrameExtent(skeleton.first()));

    DRAWABLE picture = CreateDrawable(bounds.extent());
    const OwnedContext canvas = CreateContext(picture.first());
    const ContextGuard context(canvas);
    DrawFilledRectangle(bounds, kBackdrop);
    // The colour that fills the picture is also its transparent one, so only the skeleton and the
    // modules will cover the slide.
    SetFrameTransparentColor(picture.first(), kBackdrop);
    DrawStamp({{}, skeleton.first()});
    DrawSlots(modules, GlobData.sis.drive_slots, {33, 7});
    DrawSlots(modules, GlobData.sis.jet_slots, {70, 15});
    DrawSlots(modules, GlobData.sis.module_slots, {17, 38});
    SetFrameHot(picture.first(), bounds.center());
    return picture;
}

} // namespace

void SlidePainter::setDimensions(std::string_view operands)
{
    TextScanner scanner(operands);
    if (const auto size = ReadPoint(scanner)) {
        // Centred on the screen: a slide 200 wide starts at (kScreenWidth - 200) / 2. The
        // rectangle is kept because captions and the saved background are placed by it.
        clip_ = {(kScreenWidth - size->x) / 2, (kScreenHeight - size->y) / 2, size->x, size->y};
        SetContextClipRect(clip_);
    }
}

void SlidePainter::selectFont(std::string_view operands)
{
    TextScanner scanner(operands);
    const auto slot = scanner.number<std::size_t>();
    if (!slot || *slot >= fonts_.size())
        return LogBadCommand("FONT", operands);
    // The file name is optional. With one the slot is loaded anew, without one the font already in
    // the slot is selected again.
    if (const std::string_view file = scanner.rest(); !file.empty())
        fonts_[*slot] = LoadFontFile(file);
    SetContextFont(fonts_[*slot]);
}

void SlidePainter::loadPictures(std::string_view operands)
{
    // The kept rotation is found by comparing frames, and a frame of the old set must not be taken
    // for one of the new.
    rotation_ = {};
    pictures_ = LoadGraphicFile(operands);
}

void SlidePainter::setTextColor(std::string_view operands)
{
    ReadColor(operands, textColor_);
}

void SlidePainter::setTraceColor(std::string_view operands)
{
    ReadColor(operands, traceColor_);
}

void SlidePainter::setFadeColor(std::string_view operands)
{
    ReadColor(operands, fadeColor_);
}

void SlidePainter::setVerticalAlignment(std::string_view operands)
{
    const UniChar letter = FirstLetter(operands);
    // Upper and lower case count the same, and any letter other than T and M means the bottom.
    verticalAlign_ = letter == 'T'   ? VerticalAlign::Top
                     : letter == 'M' ? VerticalAlign::Middle
                                     : VerticalAlign::Bottom;
}

void SlidePainter::setTextEffect(std::string_view operands)
{
    traced_ = FirstLetter(operands) == 'T';
}

void SlidePainter::drawText(std::string_view operands)
{
    TextScanner scanner(operands);
    if (const auto at = ReadPoint(scanner)) {
        // Only the first line of the text is drawn.
        const std::string_view line = TextScanner(scanner.rest()).upTo('\n');
        drawStyledText({*at, line, Align::Center}, textColor_, traceColor_);
    }
}

void SlidePainter::fadeTextIn(std::string_view operands)
{
    caption_ = {};
    for (TextScanner text(operands); !text.atEnd() && caption_.lines.size() < kMaxCaptionLines;)
        caption_.lines.emplace_back(text.upTo('\n'));

    const int leading = GetContextFontLeading();
    const int height = leading * static_cast<int>(caption_.lines.size());
    const int spare = clip_.height - height;
    caption_.leading = leading;
    // With a leading of 10, three lines and a clip height of 200, spare is 170. The first baseline
    // is then at 10 for the top, 85 for the middle and 170 for the bottom, where the last baseline
    // comes to 190.
    caption_.firstBaseline = verticalAlign_ == VerticalAlign::Top      ? leading
                             : verticalAlign_ == VerticalAlign::Middle ? spare / 2
                                                                       : spare;
    // One line taller than the text, because letters stand above their baseline and some reach
    // below it. In the middle case above, the area runs from 75 to 115 below the top of the clip,
    // around baselines from 85 to 105.
    caption_.area = {clip_.x, clip_.y + caption_.firstBaseline - leading, clip_.width,
                     height + leading};

    // The lettering first appears in the fade colour, so the cross-fade that follows changes its
    // colours and not its shape.
    drawCaption(fadeColor_, fadeColor_);
    crossFadeCaption(textColor_, traceColor_);
}

void SlidePainter::fadeTextOut(std::string_view)
{
    // Uses the lines, places and area that the last fadeTextIn left in caption_.
    crossFadeCaption(fadeColor_, fadeColor_);
}

void SlidePainter::saveBackground(std::string_view)
{
    LoadIntoExtraScreen(clip_);
}

void SlidePainter::restoreBackground(std::string_view)
{
    DrawFromExtraScreen(clip_);
}

void SlidePainter::drawPicture(std::string_view operands)
{
    TextScanner scanner(operands);
    const auto index = scanner.number();
    if (!index && !EqualIgnoringCase(scanner.word(), "SIS"))
        return LogBadCommand("DRAW", operands);
    // Position, scale and angle may be missing, and then stand for the origin, full size and no
    // rotation. They must come in this order, as each read goes on where the one before stopped.
    const POINT at = ReadPoint(scanner).value_or(POINT{});
    const int scale = scanner.number<std::int16_t>().value_or(kUnitScale);
    const int angle = scanner.number<std::int16_t>().value_or(0);
    const FRAME frame = rotated(index ? pictures_[*index] : flagship(), angle);

    // Scaling makes nothing larger than its picture, so a larger picture is first made so many
    // times as large, and what is left of the scale is at most one.
    const int times = std::max((scale + kUnitScale - 1) / kUnitScale, 1);
    const DRAWABLE enlarged = Enlarged(frame, times);
    const ScaleModeGuard mode(index ? ScaleMode::Bilinear : ScaleMode::Nearest);
    // For a scale of two and a half times kUnitScale, times is 3 and the enlarged picture is drawn
    // at 2.5 / 3 of its size. If Enlarged gave nothing, the whole scale goes with the frame
    // itself.
    const ScaleGuard scaling(enlarged ? scale / times : scale);
    DrawStamp({at, enlarged ? enlarged.first() : frame});
}

void SlidePainter::drawLine(std::string_view operands)
{
    TextScanner scanner(operands);
    const auto from = ReadPoint(scanner);
    const auto to = ReadPoint(scanner);
    if (!from || !to)
        return LogBadCommand("LINE", operands);
    DrawLine({*from, *to}, textColor_);
}

void SlidePainter::clear(std::string_view)
{
    ClearDrawable();
}

void SlidePainter::drawMovieFrame(int index) const
{
    DrawStamp({{}, pictures_[index]});
}

void SlidePainter::drawStyledText(const TEXT& text, COLOR color, COLOR trace) const
{
    if (traced_)
        font_DrawTracedText(text, color, trace);
    else
        font_DrawText(text, color);
}

void SlidePainter::drawCaption(COLOR color, COLOR trace) const
{
    POINT baseline{kScreenWidth / 2, caption_.firstBaseline};
    for (const std::string& line : caption_.lines) {
        drawStyledText({baseline, line, Align::Center}, color, trace);
        baseline.y += caption_.leading;
    }
}

void SlidePainter::crossFadeCaption(COLOR color, COLOR trace) const
{
    // The source must be set before the new text is drawn, or there would be no old picture to
    // fade from.
    SetTransitionSource(caption_.area);
    const BatchGuard batch;
    drawCaption(color, trace);
    ScreenTransition(caption_.area);
}

FRAME SlidePainter::flagship()
{
    // Made at first use and then kept, so a later change of the modules does not show in this
    // painter.
    if (!flagship_)
        flagship_ = MakeFlagshipPicture();
    return flagship_.first();
}

FRAME SlidePainter::rotated(FRAME frame, int angle)
{
    if (angle == 0)
        return frame;
    // Only the last rotation is kept, so a picture drawn repeatedly at one angle is turned once.
    // The frame returned belongs to rotation_ and lasts until another rotation or loadPictures
    // replaces it.
    if (frame != rotation_.source || angle != rotation_.angle)
        rotation_ = {frame, angle, RotateFrame(frame, -angle)};
    return rotation_.picture.first();
}

} // namespace ovn
