// The steps that alter what a frame already holds. All of them work in integers.

#include "picture/easel.h"
#include "picture/palette.h"

namespace ovn::content {

namespace {

/// `box X Y WIDTH HEIGHT`
void SetBox(Easel& easel, const Statement& step)
{
    easel.image = Reframed(easel.image, RectOf(step));
    easel.keepsBox = true;
}

/// `hotspot X Y`, `hotspot centre` or `hotspot corner`
void SetHotSpot(Easel& easel, const Statement& step)
{
    const RECT box = easel.keepsBox ? easel.image.box() : Trimmed(easel.image).box();
    if (step.word(0) == "centre")
        easel.image.move(-box.center());
    else if (step.word(0) == "corner")
        easel.image.move(-box.corner());
    else
        easel.image.move({-step.integer(0), -step.integer(1)});
}

/// `harden [at=0.5]`
void HardenEdges(Easel& easel, const Statement& step)
{
    Harden(easel.image, Amount(step.number("at", 0.5)));
}

/// `outline COLOUR [corners]`
void AddOutline(Easel& easel, const Statement& step)
{
    Outline(easel.image, easel.colour(step, step.word(0)), step.hasWord("corners"));
}

/// `shadow COLOUR [at=1,1]`
void AddShadow(Easel& easel, const Statement& step)
{
    Image shadow = Silhouette(easel.image, easel.colour(step, step.word(0)));
    shadow.move(step.option("at") ? PointOption(step, "at") : POINT{1, 1});
    Compose(easel.image, shadow, Blend::Under);
}

/// `glow COLOUR RADIUS`
void AddGlow(Easel& easel, const Statement& step)
{
    Image glow = Silhouette(easel.image, kWhite);
    for (int pass = 0; pass < 2 * step.integer(1); ++pass) {
        const POINT reach = pass % 2 == 0 ? POINT{1, 0} : POINT{0, 1};
        const Image before = glow;
        glow = Image(before.box().grownBy(1));
        glow.forEach([&](int x, int y, COLOR& pixel) {
            const int sum = before.at(x - reach.x, y - reach.y).a + before.at(x, y).a +
                            before.at(x + reach.x, y + reach.y).a;
            pixel = WithAlpha(kWhite, sum / 3);
        });
    }
    Compose(easel.image, Silhouette(glow, easel.colour(step, step.word(0))), Blend::Under);
}

/// `bevel [light=0.35] [shade=0.4]`: lights the edges that face the upper left, shades the others.
void AddBevel(Easel& easel, const Statement& step)
{
    const int light = Amount(step.number("light", 0.35));
    const int shade = Amount(step.number("shade", 0.4));
    const Image flat = easel.image;
    easel.image.forEach([&](int x, int y, COLOR& pixel) {
        const int slope =
            flat.at(x + 1, y).a + flat.at(x, y + 1).a - flat.at(x - 1, y).a - flat.at(x, y - 1).a;
        const int amount = std::min(kFull, std::abs(slope)) * (slope > 0 ? light : shade) / kFull;
        pixel = WithAlpha(Mix(pixel, slope > 0 ? kWhite : kBlack, amount), pixel.a);
    });
}

/// `tint COLOURS [amount=1]`: one colour is mixed in; several replace the pixels by brightness.
void Tint(Easel& easel, const Statement& step)
{
    const std::vector<COLOR> stops = easel.colours(step, step.word(0));
    const int amount = Amount(step.number("amount", 1));
    for (COLOR& pixel : easel.image.pixels())
        pixel = WithAlpha(Mix(pixel, Along(stops, Brightness(pixel)), amount), pixel.a);
}

/// `recolour FROM TO [within=0]`: shifts the colours that lie so near to FROM in every channel.
void Recolour(Easel& easel, const Statement& step)
{
    const COLOR from = easel.colour(step, step.word(0));
    const COLOR to = easel.colour(step, step.word(1));
    const int within = step.integer("within", 0);
    const auto shifted = [](int base, int offset) { return std::clamp(base + offset, 0, kFull); };
    for (COLOR& pixel : easel.image.pixels()) {
        const int red = pixel.r - from.r;
        const int green = pixel.g - from.g;
        const int blue = pixel.b - from.b;
        if (std::max({std::abs(red), std::abs(green), std::abs(blue)}) <= within)
            pixel = Rgb(shifted(to.r, red), shifted(to.g, green), shifted(to.b, blue), pixel.a);
    }
}

/// `reduce [COLOURS] [dither=0]`: to the given colours, or to the palette.
void Reduce(Easel& easel, const Statement& step)
{
    std::string names = step.words.empty() ? "" : step.word(0);
    if (names.empty())
        for (const Statement& ramp : easel.job.use("palette", step).body)
            names += ramp.keyword + ",";
    ColourMatcher matcher(easel.colours(step, names), step.integer("dither", 0));
    easel.image.forEach([&](int x, int y, COLOR& pixel) {
        pixel = WithAlpha(matcher.colours()[matcher.match(pixel, x, y)], pixel.a);
    });
}

void MarkIndexed(Easel& easel, const Statement&)
{
    easel.indexed = true;
}

const PictureStep kBox("box", SetBox);
const PictureStep kHotSpot("hotspot", SetHotSpot);
const PictureStep kHarden("harden", HardenEdges);
const PictureStep kOutline("outline", AddOutline);
const PictureStep kShadow("shadow", AddShadow);
const PictureStep kGlow("glow", AddGlow);
const PictureStep kBevel("bevel", AddBevel);
const PictureStep kTint("tint", Tint);
const PictureStep kRecolour("recolour", Recolour);
const PictureStep kReduce("reduce", Reduce);
const PictureStep kIndexed("indexed", MarkIndexed);

} // namespace

} // namespace ovn::content
