// The ways out of a flight: into a star, through a portal, or to meet a fleet. The flagship turns
// upright and dwindles into each, and comes back the same way in reverse.

#pragma once

#include "game/battle/element.h"

namespace ovn {

enum class Departure : std::uint8_t { ToFleet, ToStar, ToPortal };

/// Takes the flagship out of the player's hands, and ends the flight once it has drifted onto
/// `goal`.
void Depart(ELEMENT& flagship, const ELEMENT& goal, Departure departure);

/// Where the quasispace exit with this number leads.
POINT QuasispaceExit(int index);

bool IsRestingInPortal();

// The element functions of stars, and of portals. The deaths notice that the flagship has left.
void hyper_collision(ELEMENT& star, ELEMENT& other, const Contact& contact);
void hyper_death(ELEMENT& star);
void videzi_space_collision(ELEMENT& portal, ELEMENT& other, const Contact& contact);
void videzi_space_death(ELEMENT& portal);

} // namespace ovn
