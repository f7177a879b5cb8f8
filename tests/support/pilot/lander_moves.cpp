/*
 * Plays a landing from the orbit menu to the return, by keys alone. Landing moves the map's cursor
 * to the wanted spot and waits until the lander can be driven. Collecting then works as a loop of
 * short key presses: each pass finds the node again, works out which keys lead to it, and holds
 * them for about a frame. What ends it is the node's disappearance, the end of the drive or the
 * deadline.
 */
#include "support/pilot/lander_moves.h"

#include "game/battle/angles.h"
#include "game/planets/lander/landing.h"
#include "game/planets/orbit/orbit_view.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

bool IsDriving()
{
    return planetSideDesc && !planetSideDesc->inTransit && planetSideDesc->crew > 0;
}

/// Holds the keys for about a frame.
void Work(Pilot& pilot, const std::vector<FlightControl>& controls)
{
    for (const FlightControl control : controls)
        pilot.press(FlightKey{control});
    pilot.wait(30ms);
    for (const FlightControl control : controls)
        pilot.release(FlightKey{control});
}

std::vector<FlightControl> ControlsToward(const SurfaceNode& node)
{
    constexpr int kFiringRange = 50;
    const POINT way = SurfaceWay(planetSideDesc->location, node.location);
    // The turn is counted from the present facing, and the shorter way round is taken. A live node
    // within 50 is shot at, and only when dead ahead: at distance 40 and a turn of 1 the lander
    // just turns right. At distance 60 with the same turn it turns and drives at once.
    const int turn = NormalizeFacing(FacingOf(way) - planetSideDesc->facing);
    const bool shooting = node.hitPoints > 0 && Length(way) < kFiringRange;

    std::vector<FlightControl> controls;
    if (turn != 0)
        controls.push_back(turn < kFacingAft ? FlightControl::Right : FlightControl::Left);
    if (shooting ? turn == 0 : FacingWithin(turn, 0, 1))
        controls.push_back(shooting ? FlightControl::Weapon : FlightControl::Up);
    return controls;
}

} // namespace

void ScanWorld(Pilot& pilot)
{
    pilot.tap({kSelect, kSelect});
    pilot.wait(6s);
}

bool Land(Pilot& pilot, POINT near)
{
    // The cursor starts in the middle, and moves by a pixel of the flat map every 26 ms.
    const POINT way = near / kSurfaceScale - POINT{kMapSize.width / 2, kMapSize.height / 2};
    pilot.tap(kSelect);
    // A way of -10 map pixels holds the left key for 260 ms.
    pilot.hold(way.x < 0 ? kLeft : kRight, std::abs(way.x) * 26ms);
    pilot.hold(way.y < 0 ? kUp : kDown, std::abs(way.y) * 26ms);
    pilot.tap(kSelect);
    return pilot.waitUntil(IsDriving, 10s);
}

const SurfaceNode* FindNode(ScanType scan, int number)
{
    for (const SurfaceNode& node : CurrentOrbit->nodes.list) {
        if (node.scan == scan && node.number == number)
            return &node;
    }
    return nullptr;
}

bool Collect(Pilot& pilot, ScanType scan, int number, Pilot::Duration limit)
{
    const Pilot::Duration deadline = pilot.now() + limit;
    while (FindNode(scan, number) && IsDriving() && pilot.now() < deadline) {
        // Looked up anew in each pass, since the node may go while the keys are held.
        Work(pilot, ControlsToward(*FindNode(scan, number)));
        // A report turns its pages for a key that is newly pressed, and closes when none is held.
        if (scan != kMineralScan && pilot.now() / 30ms % 40 == 0) {
            // This comes round in one 30 ms slice out of forty, as from 2400 to 2429 ms, where 80
            // % 40 is 0. By now Work has released its keys, so the pause leaves none held.
            pilot.wait(100ms);
            pilot.tap(kDown);
        }
    }
    return !FindNode(scan, number);
}

void TakeOff(Pilot& pilot)
{
    if (IsDriving())
        pilot.tap(FlightKey{FlightControl::Special});
    const auto isBack = [] { return !planetSideDesc; };
    // Each page gets up to 5 s to close by itself before a key is tapped, and the loop stops as
    // soon as the landing is over.
    for (int page = 0; page < 20 && !pilot.waitUntil(isBack, 5s); ++page)
        pilot.tap(kDown);
    ASSERT_TRUE(isBack());
    pilot.wait(200ms);
}

} // namespace ovn
