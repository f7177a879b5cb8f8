/*
 * Lays pictures over one another, resizes, outlines and resamples them, all as pixels at fixed
 * places in one plane. Operations that need another box build a new Image and fill it through
 * at(), which gives transparency outside the source, so their loops need no bounds checks. Shrunk
 * and Placed gather several samples for each pixel through Average. Compose settles the target's
 * box first and then blends pixel by pixel through Blended.
 */
#include "picture/image.h"

#include <cmath>
#include <numbers>

namespace ovn::content {

namespace {

/// Averages colours, each counting as much as it is opaque.
class Average {
public:
    void add(COLOR colour)
    {
        red_ += colour.r * colour.a;
        green_ += colour.g * colour.a;
        blue_ += colour.b * colour.a;
        alpha_ += colour.a;
        ++count_;
    }

    // Colour is divided by the total alpha but alpha by the number of samples, so empty samples
    // thin the result without darkening it. One opaque red and three empty samples give red 255
    // and alpha 255 / 4 = 63.
    COLOR result() const
    {
        return alpha_ == 0 ? kTransparent
                           : Rgb(red_ / alpha_, green_ / alpha_, blue_ / alpha_, alpha_ / count_);
    }

private:
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    int alpha_ = 0;
    int count_ = 0;
};

// Adding half of kFull rounds to the nearest for values that are not negative: Scaled(3, 128) is
// (384 + 127) / 255 = 2, where plain division gives 1.
int Scaled(int value, int amount)
{
    return (value * amount + kFull / 2) / kFull;
}

// Colours are not premultiplied, so `above` counts by its share of the combined alpha. With both
// alphas at 128, the total is 128 + 64 = 192 and the share is 128 * 255 / 192 = 170.
COLOR Over(COLOR below, COLOR above)
{
    const int alpha = above.a + Scaled(below.a, kFull - above.a);
    return alpha == 0 ? kTransparent : WithAlpha(Mix(below, above, above.a * kFull / alpha), alpha);
}

COLOR Blended(COLOR below, COLOR above, Blend blend)
{
    const auto tinted = [&](COLOR result) {
        return WithAlpha(Mix(below, result, above.a), below.a);
    };
    const auto sum = [&](int a, int b) { return std::min(kFull, a + Scaled(b, above.a)); };
    switch (blend) {
    case Blend::Over:
        return Over(below, above);
    case Blend::Under:
        return Over(above, below);
    case Blend::Add:
        // The capped sum keeps the alpha of `below` and is laid over `above`, so an opaque pixel
        // shows the sum and an empty one shows `above` unchanged.
        return Over(above, Rgb(sum(below.r, above.r), sum(below.g, above.g), sum(below.b, above.b),
                               below.a));
    case Blend::Multiply:
        return tinted(
            Rgb(Scaled(below.r, above.r), Scaled(below.g, above.g), Scaled(below.b, above.b)));
    case Blend::Onto:
        return tinted(above);
    case Blend::Erase:
        return WithAlpha(below, Scaled(below.a, kFull - above.a));
    case Blend::Mask:
        return WithAlpha(below, Scaled(below.a, above.a));
    }
    return below;
}

// Rounds down, where `/` rounds towards zero and would put pixels from both sides of the origin in
// cell 0: -1 / 4 is 0 with remainder -1, which gives -1. The divisor must be positive.
int FloorDivide(std::int64_t value, std::int64_t divisor)
{
    return static_cast<int>(value / divisor - (value % divisor < 0 ? 1 : 0));
}

/// A box that is sure to hold the result of Placed.
RECT PlacedBounds(const RECT& box, int density, const Placement& placement)
{
    const auto farthest = [&](int low, int high, double pivot, double scale) {
        return std::max(std::abs(low / double(density) - pivot),
                        std::abs(high / double(density) - pivot)) *
               scale;
    };
    // This radius holds the box at any angle, so the rotation is not needed here. The sign of a
    // mirroring scale disappears in the squares.
    const double reach =
        std::hypot(farthest(box.x, box.right(), placement.pivotX, placement.scaleX),
                   farthest(box.y, box.bottom(), placement.pivotY, placement.scaleY));
    const POINT centre{static_cast<int>(placement.pivotX + placement.offsetX),
                       static_cast<int>(placement.pivotY + placement.offsetY)};
    return MakeRect(centre, {}).grownBy(static_cast<int>(reach) + 3);
}

} // namespace

COLOR Mix(COLOR from, COLOR to, int amount)
{
    const auto mix = [&](int a, int b) {
        return (a * (kFull - amount) + b * amount + kFull / 2) / kFull;
    };
    return Rgb(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a));
}

COLOR WithAlpha(COLOR colour, int alpha)
{
    return Rgb(colour.r, colour.g, colour.b, alpha);
}

int Brightness(COLOR colour)
{
    return (77 * colour.r + 150 * colour.g + 29 * colour.b) / 256;
}

int Amount(double fraction)
{
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * kFull));
}

RECT Cover(const RECT& a, const RECT& b)
{
    if (a.empty())
        return b;
    return b.empty() ? a : BoxUnion(a, b);
}

// Over, Under and Add can show pixels outside the target, so its box grows. Mask clears whatever
// lies outside the source, so the box becomes the source's. The other blends leave empty pixels
// empty and keep the box.
void Compose(Image& target, const Image& source, Blend blend, int opacity)
{
    RECT box = target.box();
    if (blend == Blend::Mask)
        box = source.box();
    else if (blend == Blend::Over || blend == Blend::Under || blend == Blend::Add)
        box = Cover(box, source.box());
    if (box != target.box())
        target = Reframed(target, box);

    source.forEach([&](int x, int y, COLOR above) {
        above = WithAlpha(above, Scaled(above.a, opacity));
        // A solid pixel simply replaces the one beneath, which is what Over would work out. Empty
        // pixels matter only to Mask, where they erase.
        if (above.a == kFull && blend == Blend::Over)
            target.set(x, y, above);
        else if (above.a != 0 || blend == Blend::Mask)
            target.set(x, y, Blended(target.at(x, y), above, blend));
    });
}

Image Reframed(const Image& image, const RECT& box)
{
    Image result(box);
    result.forEach([&](int x, int y, COLOR& pixel) { pixel = image.at(x, y); });
    return result;
}

Image Trimmed(const Image& image)
{
    RECT used;
    image.forEach([&](int x, int y, COLOR pixel) {
        if (pixel.a != 0 && !used.contains({x, y}))
            used = Cover(used, {x, y, 1, 1});
    });
    return Reframed(image, used);
}

Image Silhouette(Image image, COLOR colour)
{
    for (COLOR& pixel : image.pixels())
        pixel = WithAlpha(colour, Scaled(pixel.a, colour.a));
    return image;
}

Image Shrunk(const Image& image, int factor)
{
    // The near edges round down and the far edges up, so partly covered blocks are kept: x from -3
    // to 5 with factor 4 gives a corner of -1, a right edge of 2 and a width of 3.
    const RECT& box = image.box();
    const POINT corner{FloorDivide(box.x, factor), FloorDivide(box.y, factor)};
    Image result(MakeRect(corner, {FloorDivide(box.right() + factor - 1, factor) - corner.x,
                                   FloorDivide(box.bottom() + factor - 1, factor) - corner.y}));
    result.forEach([&](int x, int y, COLOR& pixel) {
        Average average;
        for (int i = 0; i < factor * factor; ++i)
            average.add(image.at(x * factor + i % factor, y * factor + i / factor));
        pixel = average.result();
    });
    return result;
}

Image Enlarged(const Image& image, int factor)
{
    const RECT& box = image.box();
    Image result({box.x * factor, box.y * factor, box.width * factor, box.height * factor});
    result.forEach([&](int x, int y, COLOR& pixel) {
        pixel = image.at(FloorDivide(x, factor), FloorDivide(y, factor));
    });
    return result;
}

void Harden(Image& image, int threshold)
{
    // Starting at 1 keeps a wholly transparent picture empty, provided `threshold` is at least 1.
    // With threshold 128 and a strongest alpha of 90, the limit drops to 90.
    int strongest = 1;
    for (const COLOR pixel : image.pixels())
        strongest = std::max<int>(strongest, pixel.a);
    for (COLOR& pixel : image.pixels())
        pixel = pixel.a >= std::min(threshold, strongest) ? WithAlpha(pixel, kFull) : kTransparent;
}

void Outline(Image& image, COLOR colour, bool corners)
{
    // The line takes the greatest alpha around each pixel and is finished before Compose changes
    // `image`, which it reads. Lying under the picture, it also shows through translucent pixels.
    Image line(image.box().grownBy(1));
    line.forEach([&](int x, int y, COLOR& pixel) {
        int cover = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (corners || dx == 0 || dy == 0)
                    cover = std::max<int>(cover, image.at(x + dx, y + dy).a);
        pixel = WithAlpha(colour, Scaled(cover, colour.a));
    });
    Compose(image, line, Blend::Under);
}

Image Placed(const Image& source, int density, const Placement& placement)
{
    // Each factor is rounded to so few bits that the last bits of a sine cannot matter. Positions
    // count eighths of a pixel, and each pixel is sampled at the odd ones.
    constexpr std::int64_t kOne = 4096;
    constexpr std::int64_t kEighths = 8;
    const auto fixed = [&](double value) { return std::llround(value * density * kOne); };
    const double radians = placement.degrees * std::numbers::pi / 180;
    // These factors run backwards, from a result position to its source pixel, so that no result
    // pixel is missed. Neither scale may be 0.
    const std::int64_t uByX = fixed(std::cos(radians) / placement.scaleX);
    const std::int64_t uByY = fixed(std::sin(radians) / placement.scaleX);
    const std::int64_t vByX = fixed(-std::sin(radians) / placement.scaleY);
    const std::int64_t vByY = fixed(std::cos(radians) / placement.scaleY);
    const std::int64_t pivotU = fixed(placement.pivotX) * kEighths;
    const std::int64_t pivotV = fixed(placement.pivotY) * kEighths;
    const std::int64_t centreX = std::llround((placement.pivotX + placement.offsetX) * kEighths);
    const std::int64_t centreY = std::llround((placement.pivotY + placement.offsetY) * kEighths);

    Image result(PlacedBounds(source.box(), density, placement));
    result.forEach([&](int x, int y, COLOR& pixel) {
        Average average;
        // With a default placement and density 4, uByX is 16384, so columns 1, 3, 5 and 7 of pixel
        // 0 fall at 0.5, 1.5, 2.5 and 3.5 in the source, and the 16 samples read 16 different
        // pixels.
        for (int row = 1; row < kEighths; row += 2) {
            for (int column = 1; column < kEighths; column += 2) {
                const std::int64_t dx = x * kEighths + column - centreX;
                const std::int64_t dy = y * kEighths + row - centreY;
                average.add(
                    source.at(FloorDivide(uByX * dx + uByY * dy + pivotU, kOne * kEighths),
                              FloorDivide(vByX * dx + vByY * dy + pivotV, kOne * kEighths)));
            }
        }
        pixel = average.result();
    });
    return Trimmed(result);
}

} // namespace ovn::content
