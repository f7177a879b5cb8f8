// The alien ships of star systems. A group is a list of ships, and a system's groups are a set in
// one of two state files: defined sets belong to the story and last the whole game, while the one
// random set is forgotten after a week, or at another star. In flight a group is an IP_GROUP; the
// one being met is also spread out in the NPC ship queue.

#pragma once

#include "game/state/fleets.h"

namespace ovn {

// A set is named by its offset in the file of defined groups, or by one of these.
inline constexpr std::uint32_t kRandomGroupSet = 0;
inline constexpr std::uint32_t kNewGroupSet = 0xFFFFFFFF;

// In place of a group's number, 1 to 64.
inline constexpr int kFlyingGroups = 0; ///< The groups as they flew before an encounter.
inline constexpr int kAllGroups = 255;  ///< The groups on entering or leaving the system.

/// The group met last in this system; 0 for none.
inline std::uint8_t LastEncGroup = 0;

/// Makes both files empty but valid.
void InitGroupInfo();
void UninitGroupInfo();

/// Appends a blank group of the race. Null for an unknown race or a full queue.
IP_GROUP* BuildGroup(QUEUE<IP_GROUP>& queue, Race race);

/// Stores the NPC ship queue as group `which` of a set, or else the flying groups, of which those
/// that have left the system are dropped. kAllGroups also forgets LastEncGroup. Returns the set,
/// which for kNewGroupSet has just been made.
std::uint32_t PutGroupInfo(std::uint32_t set, int which);

/// A group's number: puts the flying groups away, and fills the NPC ship queue with its ships.
/// kFlyingGroups: stores what is left of that group, and brings the flying groups back.
/// kAllGroups: places every group of the set anew among the current system's planets.
///
/// False when that gave nothing; but a random set that is still good counts even when empty.
bool GetGroupInfo(std::uint32_t set, int which);

/// Rolls a random set for the current star from the spheres around it, and places its groups.
void BuildGroups();

/// Stores the flying groups and empties their queue, as an encounter without any of them begins.
void DismissFlyingGroups();

} // namespace ovn
