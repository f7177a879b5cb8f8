// The aliens that the story stations in a system: those who receive the flagship when it comes into
// orbit, and single ships that fly there from visit to visit.

#pragma once

#include "game/battle/allies.h"
#include "game/comm/communication.h"
#include "game/planets/generate/fixed_worlds.h"
#include "game/state/story.h"

namespace ovn {

/// In place of a number of ships: one that is replaced for ever.
inline constexpr int kEndless = -1;

/// Adds to the fleet that is met next.
void MusterShips(Race race, int count);

/// Talks with the mustered fleet, and perhaps fights it. `where` is a kMet flag.
void Converse(Conversation conversation, int where);

enum class Outcome {
    Interrupted, ///< By loading or quitting: nothing may be touched any more.
    Standing,
    Beaten,
};

Outcome OutcomeOfTalk();

/// Dismisses the fleet, and undoes the DismissFlyingGroups() with which a meeting begins.
Outcome EndMeeting();

/// A whole meeting with a race, in its own conversation.
Outcome Waylay(Race race, int where, int ships = kEndless);

/// The same, after which its flying groups no longer give chase.
Outcome Meet(Race race, int where, int ships = kEndless);

/// Whether an orbit follows a meeting that has left the way `open`. Readies the window if so.
bool GoesOnIntoOrbit(Outcome outcome, bool open);

/// While the race lives, it meets the flagship in place of an orbit. Returns whether it did.
bool MetAtHome(Race race);

/// The orbit callback of a system whose first planet is the race's home.
void GenerateHomeOrbital(SOLARSYS_STATE& state, PLANET_DESC& world, Race race,
                         const Climate& climate = {});

template <Race kRace>
void HomeOf(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    GenerateHomeOrbital(state, world, kRace);
}

/// Makes the system's groups those of a story record. When that is new, it gets one group of one of
/// the race's ships.
void StationShip(StoryWord record, Race race);

/// Has the first flying group, if any, circle in the inner view of a planet.
void KeepInOrbitOf(int planet);

/// The stationed group, if the race's ships fly in it and it has just been met.
IP_GROUP* JustMetResident(Race race);

} // namespace ovn
