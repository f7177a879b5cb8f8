#include "game/adventure/star_map/sphere_changes.h"

#include "game/adventure/star_map/chart.h"
#include "game/adventure/star_map/line_walk.h"
#include "game/shell/input_state.h"
#include "game/shell/kernel.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

/// How many steps of a change go by between two pictures of it.
constexpr int kUnitsBetweenPictures = 32;
constexpr int kStrengthBetweenPictures = 16;

/// Repainted with every picture too: the room of a label, just above the middle of the new area.
constexpr EXTENT kLabelBox = {50, 9};

constexpr MapView kWholeUniverse;

RECT SphereOf(const FLEET_INFO& fleet)
{
    return GetSphereRect(kWholeUniverse, fleet);
}

RECT AreaOf(const FLEET_INFO& fleet)
{
    const ContextGuard context(SpaceContext);
    return GetSphereArea(kWholeUniverse, fleet);
}

/// The part of the map that a sphere's move from `before` to `after` changes, starting on an even
/// row.
RECT ChangedPart(const RECT& before, const RECT& after)
{
    const POINT middle = after.center();
    const POINT labelCorner = {
        std::clamp(middle.x - kLabelBox.width / 2, 0, kMapWindow.width - kLabelBox.width),
        std::clamp(middle.y - kLabelBox.height, 0, kMapWindow.height - kLabelBox.height)};
    const RECT changed = BoxUnion(BoxUnion(before, after), MakeRect(labelCorner, kLabelBox));
    RECT part = BoxIntersect(changed, kMapWindow).value_or(RECT{});
    if (part.y % 2 != 0) {
        --part.y;
        ++part.height;
    }
    return part;
}

/// Follows one sphere's change and repaints it whenever it is due.
class SpherePainter {
public:
    explicit SpherePainter(const FLEET_INFO& fleet) : fleet_(fleet), area_(AreaOf(fleet)) {}

    /// Repaints with the sphere in white when `moved` says that the picture is out of date.
    void paint(bool moved)
    {
        if (!moved)
            return;
        repaint(&fleet_);
        painted_ = true;
    }

    /// Takes the highlight off again, once anything has been painted or `changed` says so.
    void finish(bool changed)
    {
        if (painted_ || changed)
            repaint(nullptr);
    }

private:
    void repaint(const FLEET_INFO* highlighted)
    {
        const RECT area = AreaOf(fleet_);
        const RECT part = ChangedPart(area_, area);
        area_ = area;
        const ContextGuard context(SpaceContext);
        RepairMap(kWholeUniverse, {.highlighted = highlighted}, part);
    }

    const FLEET_INFO& fleet_;
    RECT area_;
    bool painted_ = false;
};

bool IsOutdated(const FLEET_INFO& fleet)
{
    return fleet.known_strength != 0 &&
           (fleet.known_location != fleet.location || fleet.known_strength != fleet.strength);
}

bool IsCutShort()
{
    return AnyButtonPress() || GameActivity.has(ACTF_ABORT);
}

/// The sphere travels to where it now is, a unit at a time. False when the player has cut it short.
bool PlayJourney(FLEET_INFO& fleet)
{
    SpherePainter painter(fleet);
    RECT shown = SphereOf(fleet);
    LineWalk journey(fleet.known_location, fleet.location);
    for (int steps = 1; journey.stepsLeft() > 0; ++steps) {
        if (IsCutShort())
            return false;
        journey.step();
        fleet.known_location = journey.position();
        if (steps % kUnitsBetweenPictures == 0 || journey.stepsLeft() == 0) {
            const RECT sphere = SphereOf(fleet);
            painter.paint(sphere != shown);
            shown = sphere;
        }
    }
    painter.finish(false);
    return true;
}

/// The sphere grows or shrinks to its strength, a point at a time. False when cut short.
bool PlayGrowth(FLEET_INFO& fleet)
{
    SpherePainter painter(fleet);
    const int startWidth = SphereOf(fleet).width;
    int shownHeight = SphereOf(fleet).height;
    for (int steps = 1; fleet.known_strength != fleet.strength; ++steps) {
        if (IsCutShort())
            return false;
        fleet.known_strength = static_cast<std::uint16_t>(
            fleet.known_strength + (fleet.strength > fleet.known_strength ? 1 : -1));
        if (steps % kStrengthBetweenPictures == 0 || fleet.known_strength == fleet.strength) {
            const int height = SphereOf(fleet).height;
            painter.paint(height != shownHeight);
            shownHeight = height;
        }
    }
    painter.finish(SphereOf(fleet).width != startWidth);
    return true;
}

} // namespace

void AnimateSpheres(const std::function<void()>& showMap)
{
    FlushInput();
    bool watching = std::any_of(GlobData.race_q.begin(), GlobData.race_q.end(), IsOutdated);
    if (watching)
        showMap();
    for (FLEET_INFO& fleet : GlobData.race_q) {
        if (!IsOutdated(fleet))
            continue;
        watching = watching && PlayJourney(fleet) && PlayGrowth(fleet);
        fleet.known_location = fleet.location;
        fleet.known_strength = fleet.strength;
    }
}

} // namespace ovn
