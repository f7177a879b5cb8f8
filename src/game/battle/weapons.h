// The two standard shots, lasers and missiles, how they strike, and how anything finds its target.

#pragma once

#include "game/battle/starship.h"

#include <optional>

namespace ovn {

// A shot takes its side and parent from its source, and starts from where that will be this frame.
// Its damage is kept in `mass` and its blast offset in `thrust_wait`.

struct LASER_INIT {
    POINT shift; ///< Of the origin from the source, in world units.
    POINT reach; ///< From the origin to the far end, in world units.
    int facing = 0;
    int offset = 0; ///< Pixels along `facing` from the origin to the near end.
    int damage = 1;
    COLOR color;
    ElementFlags flags = ELEM_SKIP_KIN;
    CollisionFunction collision = nullptr; ///< Null for the standard one.
};

/// How much of its source's velocity a missile takes along.
struct Share {
    int parts = 0;
    int of = 1;
};

inline constexpr Share kAllOfIt{1, 1};
inline constexpr Share kHalfOfIt{1, 2};

struct MISSILE_INIT {
    POINT shift; ///< Of the origin from the source, in world units.
    int facing = 0;
    int offset = 0; ///< Pixels along `facing` from the origin to where it appears.
    int speed = 0;
    Share inherited_velocity;
    int life = 0;
    int hit_points = 1;
    int damage = 0;
    int blast_offset = 0;                ///< Pixels ahead of the shot at which its blast appears.
    const ImageSet* image_set = nullptr; ///< Null for the ship's weapon pictures.
    int image_index = 0;
    int turn_wait = 0;
    ElementFlags flags = ELEM_SKIP_KIN;
    ElementFunction preprocess = nullptr;
    ElementFunction postprocess = nullptr;
    CollisionFunction collision = nullptr; ///< Null for the standard one.
};

// These give an element that is not linked yet, or null.
ELEMENT* initialize_laser(const ELEMENT& source, const LASER_INIT& laser);
ELEMENT* initialize_missile(const ELEMENT& source, const MISSILE_INIT& missile);

/// Links a shot at the tail of the list and returns it. Accepts null.
ELEMENT* Launch(ELEMENT* shot);

/// Adds a share of `source`'s velocity to a new shot's, without moving the point where it appears.
void InheritVelocity(ELEMENT& shot, const ELEMENT& source, Share share);

/// The standard hit: damages `other` and, unless the shot survives, ends it in a blast. Returns the
/// blast, if there is one. A shot with more than 16 pictures explodes through the further ones.
ELEMENT* weapon_collision(ELEMENT& shot, ELEMENT& other, const Contact& contact);

/// The same for a shot whose further pictures are not an explosion.
ELEMENT* PlainWeaponCollision(ELEMENT& shot, ELEMENT& other, const Contact& contact);

/// Takes crew or hit points; with none left the element dies at the start of the next frame.
void do_damage(ELEMENT& element, int damage);

/// Makes the nearest enemy ship the tracker's target, or keeps the one it has, and turns `facing` a
/// step toward it. Returns how many facings clockwise the target lay, or nothing without one.
std::optional<int> TrackShip(ELEMENT& tracker, int& facing);

/// The same, seeing cloaked ships too.
std::optional<int> TrackAnyShip(ELEMENT& tracker, int& facing);

/// TrackShip for a shot that homes: true when `facing` was turned.
bool SteerTowardEnemy(ELEMENT& tracker, int& facing);

/// -1, 0 or 1: the step toward something that lies `clockwise` facings away. Straight behind, it
/// takes a draw to decide.
int StepToward(int clockwise);

} // namespace ovn
