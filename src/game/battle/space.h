// The pictures and sounds that all battles share.

#pragma once

#include "game/battle/element.h"
#include "libs/sound/effects.h"

namespace ovn {

struct SpaceMedia {
    ImageSet explosion;
    ImageSet blast;
    ImageSet asteroid;
    ImageSet reticle;
    ImageSet planet;
    ImageSet stars_in_space; ///< Hyperspace swaps its own in for as long as it lasts.
    SOUND_REF sounds;
};

inline SpaceMedia Space;

/// Counts a use, and loads all but the planet for the first. False when something is missing.
bool InitSpace();

/// Gives a use back, and frees the media with the last. False when none is held.
bool UninitSpace();

/// What load_gravity_well takes in place of a planet type.
inline constexpr int kFinalBattleWell = 59;
inline constexpr int kShieldedWorldBit = 0x80;

/// Loads the planet for the next battle.
void load_gravity_well(int planetType);
void free_gravity_well();

/// A single pixel at `location`: the shape of lasers, crew pods and other points.
STATE PointAt(POINT location);

enum class BattleSound { CrewAboard, ShipExplodes, LightHit, MediumHit, HeavyHit, CrushingHit };

SOUND GameSound(BattleSound sound);

/// Queues the sound of `element` taking `damage`.
void PlayHitSound(ELEMENT& element, int damage);

} // namespace ovn
