// The steps that add something to a frame.

#include "font/font.h"
#include "picture/easel.h"

namespace ovn::content {

namespace {

/// Spreads the stops from the top of `box` to its bottom, or from left to right.
void Shade(Image& image, const std::vector<COLOR>& stops, const RECT& box, bool across)
{
    const int span = std::max(1, (across ? box.width : box.height) - 1);
    image.forEach([&](int x, int y, COLOR& pixel) {
        const COLOR colour = Along(stops, (across ? x - box.x : y - box.y) * kFull / span);
        pixel = WithAlpha(colour, colour.a * pixel.a / kFull);
    });
}

/// `fill X Y WIDTH HEIGHT COLOURS [across]`
void PaintFill(Easel& easel, const Statement& step)
{
    step.allowOptions({"blend", "opacity"});
    Image patch(RectOf(step), kWhite);
    Shade(patch, easel.colours(step, step.word(4)), patch.box(), step.hasWord("across"));
    easel.put(patch, step);
}

/// `caption FONT TEXT at=X,BASELINE [align=centre|right] [colour=COLOURS] [within=WIDTH]`
void PaintCaption(Easel& easel, const Statement& step)
{
    step.allowOptions({"at", "align", "colour", "within", "blend", "opacity"});
    const Font& font = UseFont(easel.job, step.word(0), step);
    const int width = font.width(step.word(1), step);
    if (width > step.integer("within", width))
        step.fail("the caption is " + std::to_string(width) + " pixels wide");

    Image text = Trimmed(font.render(step.word(1), step));
    Shade(text, easel.colours(step, step.option("colour").value_or("#fff")), text.box(), false);
    const std::string_view align = step.option("align").value_or("left");
    if (align != "left" && align != "centre" && align != "right")
        step.fail("align is left, centre or right");
    const int indent = align == "left" ? 0 : width / (align == "centre" ? 2 : 1);
    text.move(PointOption(step, "at") - POINT{indent, 0});
    easel.put(text, step);
}

/// `pixels X Y a=COLOUR b=COLOUR ...`, with a line `row ..ab.` below it for each row.
void PaintPixels(Easel& easel, const Statement& step)
{
    step.allowBody({"row"});
    POINT place{0, step.integer(1)};
    for (const Statement& row : step.body) {
        place.x = step.integer(0);
        for (const char letter : row.word(0)) {
            if (const auto ink = step.option({&letter, 1}))
                Compose(easel.image, Image(MakeRect(place, {1, 1}), easel.colour(step, *ink)));
            else if (letter != '.')
                row.fail(std::string("no colour is given for '") + letter + "'");
            ++place.x;
        }
        ++place.y;
    }
}

/// `group [at=X,Y]`: the steps below it paint on a sheet of their own.
void PaintGroup(Easel& easel, const Statement& step)
{
    step.allowOptions({"at", "blend", "opacity"});
    // Moving the sheet beneath is the same as moving what the steps paint.
    const POINT offset = PointOption(step, "at");
    easel.image.move(-offset);
    easel.put({}, step);
    easel.image.move(offset);
}

/// `copy PICTURE FRAME`: a `frame` of another picture, before its `finish`.
void PaintCopy(Easel& easel, const Statement& step)
{
    step.allowOptions({"at", "rotate", "scale", "about", "blend", "opacity"});
    const Statement& picture = easel.job.use(step.word(0), step);
    int remaining = step.integer(1);
    for (const Statement& frame : picture.body) {
        if (frame.keyword != "frame" || remaining-- != 0)
            continue;
        const Easel& copy = easel.job.once(step.word(0) + " " + step.word(1),
                                           [&] { return PaintFrame(easel.job, picture, frame); });
        easel.inexact |= copy.inexact;
        const bool onlyMoved = !step.option("rotate") && !step.option("scale");
        Image image = onlyMoved ? copy.image : Placed(copy.image, 1, PlacementOf(step));
        image.move(onlyMoved ? PointOption(step, "at") : POINT{});
        easel.put(std::move(image), step);
        return;
    }
    step.fail("there is no such frame");
}

const PictureStep kFill("fill", PaintFill);
const PictureStep kCaption("caption", PaintCaption);
const PictureStep kPixels("pixels", PaintPixels);
const PictureStep kGroup("group", PaintGroup);
const PictureStep kCopy("copy", PaintCopy);

} // namespace

} // namespace ovn::content
