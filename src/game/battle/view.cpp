/*
 * Works out which part of the arena a battle shows, and how large. Camera::watch takes in one ship
 * at a time and keeps a focus and a spread; settle turns these into a View with zoom and scroll,
 * then clears the count for the next frame. The last zoom stays in the camera, since the next
 * choice can depend on it. A View maps world points to the window as if the focus lay at the
 * arena's centre, which is where the scroll leads.
 */
#include "game/battle/view.h"

#include "game/battle/arena.h"
#include "game/battle/battle.h"
#include "game/shell/options.h"
#include "game/state/activity.h"

#include <cstdlib>
#include <utility>

namespace ovn {
namespace {

constexpr int kMiddleZoom = 2 * kClosestZoom;

/// The zoom at which the whole arena would show.
constexpr int kWholeArenaZoom = 8 * kClosestZoom;

/// Step zoom only closes in once the ships are this much nearer than they need be.
constexpr POINT kStepMargin{96, 80};

// How fast the view goes after a ship that is alone.
constexpr POINT kMaxLoneScroll = SnapToPixel({kArenaWidth / 75, kArenaHeight / 75});
constexpr int kMaxLoneZoomIn = 32;

constexpr POINT ViewSize(int zoom)
{
    return POINT{kArenaWidth, kArenaHeight} * zoom / kWholeArenaZoom;
}

constexpr bool Fits(POINT spread, int zoom)
{
    return spread.x <= ViewSize(zoom).x && spread.y <= ViewSize(zoom).y;
}

int StepZoom(POINT spread, std::optional<int> current)
{
    int zoom = kClosestZoom;
    while (zoom < kFarthestZoom && !Fits(spread, zoom))
        zoom *= 2;
    // An empty `current` compares as less than any zoom, so the first choice ignores the margin.
    // Later the view stays one step wider than needed until the margin fits too, which stops it
    // from flickering between two steps.
    return current > zoom && !Fits(spread + kStepMargin, zoom) ? 2 * zoom : zoom;
}

/// Keeps the ships within the middle half of the view, for as long as it can.
int SmoothZoom(POINT spread)
{
    // Ships an eighth of the arena's width apart need half of kFarthestZoom, and a quarter needs
    // all of it.
    const int needed = std::max(spread.x * kFarthestZoom / (kArenaWidth / 4),
                                spread.y * kFarthestZoom / (kArenaHeight / 4));
    return std::clamp(needed, kClosestZoom, kFarthestZoom);
}

constexpr int DivideDown(int value, int divisor)
{
    // Division alone would round -5 / 4 to -1; the negative remainder makes it -2, so pixels are
    // equally wide on both sides of 0. The divisor must be positive.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

} // namespace

POINT View::origin() const
{
    return SnapToPixel(kArenaCenter - ViewSize(zoom) / 2);
}

int View::imageSize() const
{
    return zoom >= kFarthestZoom ? 2 : zoom >= kMiddleZoom ? 1 : 0;
}

int View::imageScale() const
{
    // At one and a half times kClosestZoom the image size is 0 and the scale two thirds of
    // kUnitScale.
    return (kClosestZoom << imageSize()) * kUnitScale / zoom;
}

POINT View::toWindow(POINT world, int depth) const
{
    // At depth 2 a step in the world covers half as many pixels. Multiplying first leaves a single
    // rounding.
    const POINT scaled = (world - origin() * depth) * kClosestZoom;
    const int divisor = kWorldUnitsPerPixel * zoom * depth;
    return {DivideDown(scaled.x, divisor), DivideDown(scaled.y, divisor)};
}

void Camera::watch(POINT ship)
{
    if (shipCount_++ == 0) {
        focus_ = SnapToPixel(ship);
        spread_ = {};
        return;
    }
    // With two ships the focus ends halfway between them, and the spread is their distance along
    // each axis.
    const POINT way = ShortestWay(SnapToPixel(ship) - focus_);
    focus_ = SnapToPixel(focus_ + way / 2);
    spread_ = {std::abs(way.x), std::abs(way.y)};
}

int Camera::nextZoom() const
{
    if (shipCount_ == 0)
        return zoom_.value_or(kClosestZoom);
    const int zoom = CalcReduction(spread_, zoom_);
    const bool eases = IsZoomSmooth() && shipCount_ == 1 && zoom_;
    // Only closing in is slowed, to 32 a frame; a wider zoom is taken at once.
    return eases ? std::max(zoom, *zoom_ - kMaxLoneZoomIn) : zoom;
}

View Camera::settle()
{
    View view{.zoom = nextZoom()};
    // nextZoom needed the old zoom, so it is replaced only now. The first frame counts as zoomed,
    // because an empty zoom_ equals no number.
    view.zoomed = std::exchange(zoom_, view.zoom) != view.zoom;
    if (shipCount_ > 0)
        view.scroll = ShortestWay(kArenaCenter - focus_);
    if (shipCount_ == 1) {
        view.scroll = {std::clamp(view.scroll.x, -kMaxLoneScroll.x, kMaxLoneScroll.x),
                       std::clamp(view.scroll.y, -kMaxLoneScroll.y, kMaxLoneScroll.y)};
    }
    shipCount_ = 0;
    return view;
}

int CalcReduction(POINT spread, std::optional<int> current)
{
    if (!InCombat())
        return kClosestZoom;
    const int zoom = IsZoomSmooth() ? SmoothZoom(spread) : StepZoom(spread, current);
    return GameActivity.is(ACT_FINAL_BATTLE) ? std::max(zoom, kMiddleZoom) : zoom;
}

bool IsZoomSmooth()
{
    return optMeleeScale != MeleeScale::Step;
}

} // namespace ovn
