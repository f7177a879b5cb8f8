/*
 * Keeps three layers of stars in one array, and moves, wraps and draws them a layer at a time.
 * InitGalaxy has to place the stars first; MoveGalaxy then stores the view and shifts them, and
 * DrawGalaxy draws with that stored view. Battle picks star pictures by zoom, while hyperspace
 * runs an animation whose phase is held in the star.
 */
#include "game/battle/star_field.h"

#include "game/battle/space.h"
#include "game/state/activity.h"
#include "game/state/story.h"
#include "libs/math/random.h"

namespace ovn {
namespace {

struct Layer {
    int first = 0;
    int count = 0;
    int depth = 1; ///< How many times the arena's size it is.
    /// Where its animation begins among the hyperspace pictures, if it has one.
    std::optional<int> twinkleFrames;
};

// Listed from near to far. Each slice begins where the one before it ends, and the array is sized
// by the last: 90 + 90 makes 180 stars.
constexpr std::array<Layer, 3> kLayers = {{
    {.first = 0, .count = 30, .depth = 1, .twinkleFrames = 58},
    {.first = 30, .count = 60, .depth = 2, .twinkleFrames = 26},
    {.first = 90, .count = 90, .depth = 4},
}};
// Layers are told apart by address, so they have to be passed by reference; a copy would match
// neither name.
constexpr const Layer& kNearLayer = kLayers.front();
constexpr const Layer& kFarLayer = kLayers.back();

constexpr int kTwinkleLength = 32;
constexpr int kSmallStarFrame = 0;
constexpr int kBigStarFrame = 1;
constexpr int kHyperspaceScrollFactor = 8;

constexpr COLOR kNearStarColor{90, 90, 255};
constexpr COLOR kFarStarColor{173, 173, 173};
constexpr COLOR kHyperspaceStarColor{165, 0, 0};
constexpr COLOR kQuasispaceStarColor{0, 115, 0};

struct Star {
    POINT location;
    int twinkle = 0;
};

struct {
    std::array<Star, kFarLayer.first + kFarLayer.count> stars;
    View view;
} galaxy;

std::span<Star> StarsOf(const Layer& layer)
{
    return std::span(galaxy.stars).subspan(layer.first, layer.count);
}

constexpr int WrapCoordinate(int at, int size)
{
    // The remainder of a negative number is negative, hence the added size: with size 100, -5
    // gives 95 and 105 gives 5.
    return (at % size + size) % size;
}

void Twinkle(const Layer& layer, bool scatter)
{
    for (Star& star : StarsOf(layer)) {
        if (scatter)
            star.twinkle = RandomBelow(kTwinkleLength);
        star.twinkle = (star.twinkle + 1) % kTwinkleLength;
    }
}

/// Nothing when the layer's stars are mere points. They cannot be scaled, so smooth zoom uses them
/// only at its closest.
std::optional<int> BattleStarFrame(const Layer& layer)
{
    const bool closest = galaxy.view.zoom == kClosestZoom;
    if (&layer == &kNearLayer && closest)
        return kBigStarFrame;
    // Without smooth zoom, the near layer shrinks to small stars when not at the closest zoom, and
    // the middle layer has them at the closest zoom alone.
    if (!IsZoomSmooth() && &layer != &kFarLayer && (closest || &layer == &kNearLayer))
        return kSmallStarFrame;
    return std::nullopt;
}

COLOR PointColor(const Layer& layer)
{
    if (GameActivity.is(ACT_HYPERSPACE))
        return InQuasispace() ? kQuasispaceStarColor : kHyperspaceStarColor;
    return &layer == &kFarLayer ? kFarStarColor : kNearStarColor;
}

void DrawLayer(const Layer& layer)
{
    const bool twinkles = GameActivity.is(ACT_HYPERSPACE);
    const std::optional<int> frame = twinkles ? layer.twinkleFrames : BattleStarFrame(layer);
    const COLOR color = PointColor(layer);
    for (const Star& star : StarsOf(layer)) {
        const POINT at = galaxy.view.toWindow(star.location, layer.depth);
        if (frame)
            DrawStamp({at, Space.stars_in_space[*frame + (twinkles ? star.twinkle : 0)]});
        else if (kBattleWindow.contains(at))
            DrawPoint(at, color);
    }
}

} // namespace

void InitGalaxy()
{
    log_add(LogLevel::Debug, "InitGalaxy(): transition_width = %d, transition_height = %d",
            kArenaCenter.x, kArenaCenter.y);
    for (const Layer& layer : kLayers) {
        // World units to a window pixel, times the depth, so positions drawn within the window's
        // size spread over the layer's whole area.
        const int spacing = kArenaWidth / kBattleWindow.width * layer.depth;
        for (Star& star : StarsOf(layer)) {
            const int x = ToWord(ZEB_Random()) % kBattleWindow.width;
            const int y = ToWord(ZEB_Random()) % kBattleWindow.height;
            star = {POINT{x, y} * spacing};
        }
    }
}

void MoveGalaxy(const View& view)
{
    const bool inHyperspace = GameActivity.is(ACT_HYPERSPACE);
    galaxy.view = inHyperspace
                      ? View{.zoom = kFarthestZoom, .scroll = view.scroll * kHyperspaceScrollFactor}
                      : view;
    for (const Layer& layer : kLayers) {
        if (inHyperspace && layer.twinkleFrames)
            Twinkle(layer, view.zoomed);
        // The view is stored and the stars twinkle even when nothing scrolls.
        if (view.scroll == POINT{})
            continue;
        for (Star& star : StarsOf(layer)) {
            const POINT moved = star.location + galaxy.view.scroll;
            star.location = {WrapCoordinate(moved.x, kArenaWidth * layer.depth),
                             WrapCoordinate(moved.y, kArenaHeight * layer.depth)};
        }
    }
}

void DrawGalaxy()
{
    // Far to near, so nearer stars cover those behind.
    std::for_each(kLayers.rbegin(), kLayers.rend(), DrawLayer);
}

} // namespace ovn
