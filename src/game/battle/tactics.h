// The computer pilot. Each frame it surveys the display list for what concerns its ship, and the
// design's `intelligence` hook turns that into input, mostly by way of ship_intelligence.

#pragma once

#include "game/battle/starship.h"

namespace ovn {

enum MoveState { MOVE_PURSUE, MOVE_DODGE, MOVE_ENTICE, MOVE_NONE };

/// From the least urgent to the most, the free object aside.
enum ConcernSlot {
    CONCERN_ENEMY_SHIP,
    CONCERN_CREW,
    CONCERN_ENEMY_WEAPON, ///< A shot, or a ship whose instant weapon would hit now.
    CONCERN_GRAVITY_MASS,
    CONCERN_FREE_OBJECT,
};

struct CONCERN_DESC {
    ELEMENT* object = nullptr;
    int facing = 0;     ///< An angle: where the object points or travels.
    int turns = 0xFFFF; ///< Frames to impact, or the distance in units of 64.
    MoveState move_state = MOVE_NONE;

    [[nodiscard]] bool within(int limit) const { return object && turns <= limit; }
};

struct Concerns {
    std::array<CONCERN_DESC, CONCERN_FREE_OBJECT + 1> slots;
    int count = CONCERN_FREE_OBJECT; ///< How many of them ship_intelligence heeds.

    CONCERN_DESC& operator[](ConcernSlot slot) { return slots[slot]; }
};

// Classes of maneuverability, each by its limit.
inline constexpr int kSlowShip = 25;
inline constexpr int kMediumShip = 45;
inline constexpr int kFastShip = 150;

// Classes of weapon range.
inline constexpr int kCloseRange = 200;
inline constexpr int kLongRange = 4000;

/// The computer's controls for this frame.
ShipStatus tactical_intelligence(STARSHIP& ship);

/// The common tactics: steers by the most urgent concern, and fires when a shot would hit.
void ship_intelligence(ELEMENT& ship, Concerns& concerns);

void Pursue(ELEMENT& ship, const CONCERN_DESC& concern);

/// Keeps the object at the edge of the weapon's range, or sidesteps it.
void Entice(ELEMENT& ship, const CONCERN_DESC& concern);

// Each presses its key if that helps toward `angle`, and tells whether it did.
bool TurnShip(ELEMENT& ship, int angle);
bool ThrustShip(ELEMENT& ship, int angle);

/// The frame, counted from 1, in which the two will meet; 0 if not within `maxTurns`. Without a
/// margin their pictures must touch; with one, `a`'s centre must come that close to `b`'s.
int PlotIntercept(const ELEMENT& a, const ELEMENT& b, int maxTurns, int margin = 0);

/// Whether a shot fired now would meet `target`.
bool ship_weapons(const ELEMENT& ship, const ELEMENT& target, int margin = 0);

} // namespace ovn
