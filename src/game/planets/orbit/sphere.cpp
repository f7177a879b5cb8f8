#include "game/planets/orbit/sphere.h"

#include "game/battle/angles.h"

#include <cmath>
#include <numbers>

namespace ovn {
namespace {

using std::numbers::pi;

constexpr int kRadius = PlanetSphere::kRadius;
constexpr int kDiameter = PlanetSphere::kDiameter;
constexpr int kHaloThickness = 7;
constexpr int kHaloRadius = kRadius + kHaloThickness;
constexpr int kOne = 1 << 16;
constexpr int kNoThrob = 256;

/// The map's first columns are repeated behind it, so that the sphere can slide over the seam.
constexpr int kGlobeMapWidth = kMapSize.width + kDiameter;

constexpr EXTENT Square(int radius)
{
    return {2 * radius + 1, 2 * radius + 1};
}

double Distance(POINT offset)
{
    return std::sqrt(static_cast<double>(LengthSquared(offset)));
}

DRAWABLE CreateDiscs(int radius, int count)
{
    DRAWABLE discs = CreateDrawable(Square(radius), count, AlphaChannel::Yes);
    for (int i = 0; i < count; ++i)
        SetFrameHot(discs[i], {radius + 1, radius + 1});
    return discs;
}

/// It fades to nothing within a pixel beyond the edge.
int LightAt(POINT offset, double sunBearing)
{
    constexpr double kSunHeight = 1.2;
    constexpr double kAmbient = 0.1;
    const double x = offset.x;
    const double y = offset.y;
    const double z =
        std::sqrt(kRadius * kRadius - y * y) * std::sqrt(kRadius * kRadius - x * x) / kRadius;
    const double facing = (x * std::cos(sunBearing) + y * std::sin(sunBearing) + z * kSunHeight) /
                          (std::hypot(x, y, z) * std::hypot(1, kSunHeight));
    const double coverage = std::clamp(kRadius + 1 - Distance(offset), 0.0, 1.0);
    return static_cast<int>(std::max(facing, kAmbient) * coverage * kOne);
}

COLOR HaloAt(POINT offset)
{
    constexpr int kBrightest = 220;
    constexpr int kFalloff = 165;
    const double height = Distance(offset) - kRadius;
    if (height <= 0 || height >= kHaloThickness + 1)
        return kTransparent;
    if (height <= 0.8)
        return Rgb(255, 0, 0, static_cast<int>(height * kBrightest));
    return Rgb(kBrightest - static_cast<int>(height * kFalloff / kHaloThickness), 0, 0);
}

/// From 100 to kNoThrob and back, twelve times a turn.
int ThrobFactor(int column)
{
    constexpr int kDimmest = 100;
    constexpr int kPeriod = kMapSize.width * 256 / 12;
    const int phase = std::abs(column * 256 % kPeriod - kPeriod / 2);
    return phase * (kNoThrob - kDimmest) / (kPeriod / 2) + kDimmest;
}

void SetShieldThrobEffect(std::vector<COLOR> halo, int throb, FRAME target)
{
    for (COLOR& pixel : halo) {
        std::uint8_t& strength = pixel.a == 255 ? pixel.r : pixel.a;
        strength = static_cast<std::uint8_t>(strength * throb / kNoThrob);
    }
    WriteFramePixelColors(target, halo, Square(kHaloRadius));
}

/// A coordinate of the map's window, kept inside it.
struct MapCoordinate {
    explicit MapCoordinate(double value)
        : whole(static_cast<int>(std::clamp(value, 0.0, kDiameter - 1.0))),
          fraction(value < 0 || value >= kDiameter ? 0 : value - whole)
    {
    }

    [[nodiscard]] int next() const { return fraction > 0 ? whole + 1 : whole; }

    int whole;
    double fraction;
};

} // namespace

PlanetSphere::Sample PlanetSphere::project(POINT offset, int axialTilt)
{
    const double r = std::min(Distance(offset), kRadius - 0.1) / kRadius;
    const double angle = std::atan2(offset.y, offset.x) + axialTilt * pi / 180;
    const double longitude = std::acos(-r * std::cos(angle));
    const double latitude = std::acos(-r * std::sin(angle));

    // The radius stays short of the poles, so the sine is never zero.
    constexpr double kMiddle = kDiameter / 2.0;
    const MapCoordinate x((longitude * kDiameter / pi - kMiddle) / std::sin(latitude) + kMiddle);
    const MapCoordinate y(latitude * kDiameter / pi);

    Sample sample;
    sample.texels = {y.whole * kGlobeMapWidth + x.whole, y.whole * kGlobeMapWidth + x.next(),
                     y.next() * kGlobeMapWidth + x.whole, y.next() * kGlobeMapWidth + x.next()};

    // Each of the four counts by the inverse of its distance.
    const double nearest = std::hypot(x.fraction, y.fraction);
    const std::array shares = {1.0, nearest / std::hypot(1 - x.fraction, y.fraction),
                               nearest / std::hypot(x.fraction, 1 - y.fraction),
                               nearest / std::hypot(1 - x.fraction, 1 - y.fraction)};
    const double total = shares[0] + shares[1] + shares[2] + shares[3];
    for (std::size_t i = 0; i < shares.size(); ++i)
        sample.weights[i] = static_cast<int>(std::lround(shares[i] / total * kOne));
    return sample;
}

PlanetSphere::PlanetSphere(std::span<const COLOR> flatMap, const ElevationMap& relief,
                           SphereSetting setting)
    : shield_(setting.shield), direction_(setting.axialTilt % 2 != 0 ? -1 : 1),
      pixels_(std::size_t{kDiameter} * kDiameter, kTransparent), globe_(CreateDiscs(kRadius, 2))
{
    for (int y = 0; y < kMapSize.height; ++y) {
        for (int x = 0; x < kGlobeMapWidth; ++x) {
            const int cell = y * kMapSize.width + x % kMapSize.width;
            globeMap_.push_back(
                {flatMap[cell].r, flatMap[cell].g, flatMap[cell].b, relief.cells[cell]});
        }
    }

    const double sunBearing = std::atan2(-setting.fromSun.y, -setting.fromSun.x);
    for (int pixel = 0; pixel < kDiameter * kDiameter; ++pixel) {
        const POINT offset{pixel % kDiameter - kRadius, pixel / kDiameter - kRadius};
        if (const int light = LightAt(offset, sunBearing)) {
            Sample& sample = samples_.emplace_back(project(offset, setting.axialTilt));
            sample.pixel = pixel;
            sample.light = light;
        }
    }

    if (shield_ != ShieldStyle::None) {
        for (int y = -kHaloRadius; y <= kHaloRadius; ++y) {
            for (int x = -kHaloRadius; x <= kHaloRadius; ++x)
                steadyHalo_.push_back(HaloAt({x, y}));
        }
        halo_ = CreateDiscs(kHaloRadius, shield_ == ShieldStyle::Throbbing ? 2 : 1);
        SetShieldThrobEffect(steadyHalo_, kNoThrob, halo_.first());
    }
    prepareNextRotationFrame();
}

COLOR PlanetSphere::shade(const Sample& sample, int throb) const
{
    int red = 0;
    int green = 0;
    int blue = 0;
    int weights = 0; ///< Near one, as rounding leaves it.
    for (std::size_t i = 0; i < sample.texels.size(); ++i) {
        const Texel texel = globeMap_[sample.texels[i] + column_];
        red += texel.r * sample.weights[i];
        green += texel.g * sample.weights[i];
        blue += texel.b * sample.weights[i];
        weights += sample.weights[i];
    }
    red >>= 16;
    green >>= 16;
    blue >>= 16;

    // The primary texel's relief, by the sum of the weights.
    const int relief = weights * globeMap_[sample.texels[0] + column_].relief >> 16;
    const auto lit = [&](int channel) {
        return std::clamp((sample.light * channel >> 16) + (relief * channel >> 7), 0, 255);
    };
    if (shield_ == ShieldStyle::None)
        return Rgb(lit(red), lit(green), lit(blue));

    const int glow = ((sample.light * 100 >> 16) + 120) * throb / kNoThrob;
    return Rgb(std::min(lit(red) + glow, 255), lit(green / 4 + green / 2),
               lit(blue / 4 + blue / 2));
}

void PlanetSphere::prepareNextRotationFrame()
{
    buffer_ = 1 - buffer_;
    column_ = (column_ + direction_ + kMapSize.width) % kMapSize.width;

    const bool throbbing = shield_ == ShieldStyle::Throbbing;
    const int throb = throbbing ? ThrobFactor(column_) : kNoThrob;
    for (const Sample& sample : samples_)
        pixels_[sample.pixel] = shade(sample, throb);
    WriteFramePixelColors(globeFrame(), pixels_, Square(kRadius));
    if (throbbing)
        SetShieldThrobEffect(steadyHalo_, throb, haloFrame());
}

} // namespace ovn
