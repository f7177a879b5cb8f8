#include "game/adventure/star_map/sphere_changes.h"

#include "game/adventure/star_map/chart.h"
#include "game/adventure/star_map/line_walk.h"
#include "game/shell/input_state.h"
#include "game/shell/kernel.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "libs/time/clock.h"

namespace ovn {
namespace {

constexpr int kUnitsPerFrame = 32;
constexpr int kStrengthPerFrame = 16;
constexpr TimeCount kFrameTime = kOneSecond / 30;
constexpr MapView kWholeUniverse;

RECT AreaOf(const FLEET_INFO& fleet)
{
    const ContextGuard context(SpaceContext);
    return GetSphereArea(kWholeUniverse, fleet);
}

void Repaint(const RECT& area, const FLEET_INFO* highlighted)
{
    const ContextGuard context(SpaceContext);
    RepairMap(kWholeUniverse, {.highlighted = highlighted}, area);
}

bool IsOutdated(const FLEET_INFO& fleet)
{
    return fleet.known_strength != 0 &&
           (fleet.known_location != fleet.location || fleet.known_strength != fleet.strength);
}

/// One frame's worth: the sphere first travels, and then changes its size.
void StepSphere(FLEET_INFO& fleet, LineWalk& journey)
{
    if (journey.stepsLeft() > 0) {
        for (int i = std::min(journey.stepsLeft(), kUnitsPerFrame); i > 0; --i)
            journey.step();
        fleet.known_location = journey.position();
        return;
    }
    const int change =
        std::clamp(fleet.strength - fleet.known_strength, -kStrengthPerFrame, kStrengthPerFrame);
    fleet.known_strength = static_cast<std::uint16_t>(fleet.known_strength + change);
}

/// False when the player has cut it short.
bool PlayChange(FLEET_INFO& fleet)
{
    LineWalk journey(fleet.known_location, fleet.location);
    while (IsOutdated(fleet)) {
        if (AnyButtonPress() || GameActivity.has(ACTF_ABORT))
            return false;
        const RECT before = AreaOf(fleet);
        StepSphere(fleet, journey);
        Repaint(BoxUnion(before, AreaOf(fleet)), &fleet);
        SleepThread(kFrameTime);
    }
    Repaint(AreaOf(fleet), nullptr);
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
        watching = watching && PlayChange(fleet);
        fleet.known_location = fleet.location;
        fleet.known_strength = fleet.strength;
    }
}

} // namespace ovn
