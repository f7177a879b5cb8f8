// Where the alien groups of a star system fly: between planets, round them, after the flagship, or
// away.

#pragma once

#include "game/state/fleets.h"
#include "game/state/velocity_desc.h"

namespace ovn {

/// The task of a group that leaves the system, and that nothing can touch on its way.
inline constexpr std::uint8_t kTaskDepart = kTaskFlee | kTaskHeedless;

/// How far from their planet guards circle, in the outer view.
inline constexpr int kGuardRing = 1600;

enum class GroupOrder { Chase, Return };

/// Sends all the race's groups after the flagship, or back to where they were going.
void NotifyOthers(Race race, GroupOrder order);

/// Gives it kTaskDepart, once it has done any waiting.
void SendAway(IP_GROUP& group);

/// One frame's flight, which may take it into another view or out of the system. `courseWait` times
/// its changes of course, and starts at 0.
void FlyGroup(IP_GROUP& group, VELOCITY_DESC& velocity, std::uint8_t& courseWait);

/// The zoom at which a view is shown, or would be.
int ZoomOfView(int view);

/// A frame's travel. Ships are slowed in the closer views, in which they would seem to race.
POINT StepAtZoom(POINT velocity, int zoom);

} // namespace ovn
