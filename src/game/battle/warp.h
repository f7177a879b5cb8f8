// A ship's comings and goings: warping in, the exhaust of its engines, and escaping.

#pragma once

#include "game/battle/element.h"

namespace ovn {

/// The colours that exhaust and warp trails fade through.
inline constexpr std::array<COLOR, 12> kIonColors = {
    Rgb(255, 173, 0), Rgb(255, 140, 0), Rgb(255, 115, 0), Rgb(255, 82, 0),
    Rgb(255, 57, 0),  Rgb(255, 24, 0),  Rgb(255, 0, 0),   Rgb(222, 0, 0),
    Rgb(189, 0, 0),   Rgb(156, 0, 0),   Rgb(123, 0, 0),   Rgb(90, 0, 0),
};

/// A death function that fades through those.
void cycle_ion_trail(ELEMENT& trail);

void spawn_ion_trail(const ELEMENT& ship);

/// Hides a ship for `frames`, during which nothing can touch it.
void Dematerialize(ELEMENT& ship, int frames);

/// Makes it visible and solid again, at rest.
void Materialize(ELEMENT& ship);

/// Starts a ship's arrival behind a streak of silhouettes.
void WarpIn(ELEMENT& ship);

/// Whether the ship is in a state to escape.
bool CanFlee(const ELEMENT& ship);

/// Stops the ship, which pulses ever faster, helpless, and then warps out.
void StartFleeing(ELEMENT& ship);

} // namespace ovn
