// A picture being made, and integer operations on it that give the same pixels on every machine.

#pragma once

#include "libs/graphics/color.h"
#include "libs/graphics/geometry.h"

#include <vector>

namespace ovn::content {

/// Pixels that lie at box() in an endless transparent plane. The plane's origin is the hot spot.
class Image {
public:
    Image() = default;
    explicit Image(const RECT& box, COLOR fill = kTransparent)
        : box_(box), pixels_(static_cast<std::size_t>(box.width * box.height), fill)
    {
    }

    const RECT& box() const { return box_; }
    std::vector<COLOR>& pixels() { return pixels_; }
    const std::vector<COLOR>& pixels() const { return pixels_; }

    COLOR at(int x, int y) const
    {
        return box_.contains({x, y}) ? pixels_[index(x, y)] : kTransparent;
    }

    /// Does nothing outside the box.
    void set(int x, int y, COLOR colour)
    {
        if (box_.contains({x, y}))
            pixels_[index(x, y)] = colour;
    }

    /// Calls `visit(x, y, pixel)` for every pixel of the box.
    void forEach(auto visit) { Walk(*this, visit); }
    void forEach(auto visit) const { Walk(*this, visit); }

    void move(POINT offset) { box_ = box_.movedBy(offset); }

private:
    std::size_t index(int x, int y) const { return (y - box_.y) * box_.width + x - box_.x; }

    static void Walk(auto& image, auto& visit)
    {
        auto pixel = image.pixels_.begin();
        for (int y = image.box_.y; y < image.box_.bottom(); ++y)
            for (int x = image.box_.x; x < image.box_.right(); ++x)
                visit(x, y, *pixel++);
    }

    RECT box_;
    std::vector<COLOR> pixels_;
};

/// The most that a channel, an opacity or an amount can be.
inline constexpr int kFull = 255;

/// From `from` (amount 0) to `to` (amount kFull), alpha included.
COLOR Mix(COLOR from, COLOR to, int amount);
COLOR WithAlpha(COLOR colour, int alpha);
int Brightness(COLOR colour);
/// A channel-sized amount from a fraction of 0 to 1.
int Amount(double fraction);

/// Like BoxUnion, but an empty rectangle adds nothing.
RECT Cover(const RECT& a, const RECT& b);

enum class Blend {
    Over,
    Under,
    Add,
    Multiply,
    Onto,  ///< Over, but only where there is something already.
    Erase, ///< Takes away what it covers.
    Mask,  ///< Takes away what it does not cover.
};

/// Grows `target` as far as is needed.
void Compose(Image& target, const Image& source, Blend blend = Blend::Over, int opacity = kFull);

/// Cut, or filled out with nothing, to exactly `box`.
Image Reframed(const Image& image, const RECT& box);
/// Without its transparent margins.
Image Trimmed(const Image& image);
Image Silhouette(Image image, COLOR colour);

/// Each block of `factor` by `factor` pixels, counted from the origin, becomes one.
Image Shrunk(const Image& image, int factor);
Image Enlarged(const Image& image, int factor);

/// Makes every pixel solid or absent. The most opaque one always stays, so nothing vanishes.
void Harden(Image& image, int threshold);
/// Adds a line one pixel wide round the outside; `corners` makes it heavier.
void Outline(Image& image, COLOR colour, bool corners = false);

/// Mirrors and scales about `pivot`, turns clockwise about it, then moves by `offset`.
struct Placement {
    double degrees = 0;
    double scaleX = 1;
    double scaleY = 1;
    double pivotX = 0;
    double pivotY = 0;
    double offsetX = 0;
    double offsetY = 0;
};

/// Resamples `source`, which has `density` pixels for each one of the result, in fixed point.
Image Placed(const Image& source, int density, const Placement& placement);

} // namespace ovn::content
