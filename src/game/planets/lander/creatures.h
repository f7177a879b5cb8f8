// The life forms of the planets, and how they behave near a lander.

#pragma once

#include "game/planets/lander/surface_nodes.h"

namespace ovn {

enum class Temper { Hunts, Flees, Ignores };

struct Creature {
    int biteChance = 0;   ///< In 128, on every frame of contact.
    int speed = 0;        ///< In thirty-seconds of a surface unit a frame.
    int noticeChance = 0; ///< In 100, whenever it chooses its way within range of the lander.
    Temper temper{};
    int hitPoints = 0;
    int bioValue = 0; ///< With none it cannot be loaded, and a shot takes it as a node.
};

/// By species. The last three live only where the story has put them.
extern const std::array<Creature, 26> CreatureData;

/// One frame in the life of an energy source or a life form.
void AnimateNode(SurfaceNode& node, POINT lander);

/// A shot that flies at `facing` has hit a life form with hit points left.
void WoundCreature(SurfaceNode& node, int facing, FRAME capsule);

} // namespace ovn
