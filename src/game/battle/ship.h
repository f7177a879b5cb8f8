// The ship element: how it enters, turns, thrusts and fires, and how its crew and energy change.

#pragma once

#include "game/battle/starship.h"

namespace ovn {

/// Loads the ship's design and places its element. False when either cannot be had.
bool spawn_ship(STARSHIP& ship);

void ship_preprocess(ELEMENT& ship);
void ship_postprocess(ELEMENT& ship);

/// The contact rule of ships, planets and asteroids: they bounce, and a planet hurts.
void collision(ELEMENT& element, ELEMENT& other, const Contact& contact);

/// What drives a body for one thrust.
struct Thrust {
    int facing = 0;
    int increment = 0;
    int max_speed = 0;
    ShipStatus status; ///< Its motion flags so far.
};

/// The ship's own engines, along its facing.
Thrust ThrustOf(const STARSHIP& ship);

/// Applies one thrust, and returns the speed flags that result.
ShipStatus inertial_thrust(VELOCITY_DESC& velocity, const Thrust& thrust);

/// The same for a ship, whose motion flags are replaced.
void ApplyThrust(ELEMENT& ship, const Thrust& thrust);

/// Delays the turning and thrust of a ship that has been knocked about.
void Stun(ELEMENT& ship);

/// What is left of the time that a ship must fight before it may escape from FleetMelee.
std::int64_t FramesUntilRetreat(const STARSHIP& ship);

/// False, with nothing paid, when the ship has too little energy. Any change, even by 0, starts the
/// wait for regeneration again.
bool DeltaEnergy(ELEMENT& ship, int delta);

/// False when no crew is left; ending the ship is up to the caller.
bool DeltaCrew(ELEMENT& ship, int delta);

/// Whether the special is held and has recovered from its last use.
bool WantsSpecial(const ELEMENT& ship);

/// Pays for the special and starts its wait. False when there is too little energy.
bool PayForSpecial(ELEMENT& ship);

/// Both of the above: true when the special is to act now.
bool UseSpecial(ELEMENT& ship);

/// Queues an entry of the sound bank of `source`'s ship, to be heard from `place` or from `source`.
void PlayShipSound(ELEMENT& source, int sound, ELEMENT* place = nullptr);

} // namespace ovn
