// The lander's pictures and sounds, and the music of orbit.

#pragma once

#include "libs/graphics/frame.h"

namespace ovn {

/// The frames of "graphics.lander". From Outline on they are pieces of the radar box, placed by
/// their hot spots, but for the explosion and the crew.
enum class LanderPicture {
    Lander = 0, ///< One for each facing.
    Shot = 16,  ///< Likewise.
    Outline = 32,
    Body,
    Gun,
    LeftEngine,
    RightEngine,
    QuakeShield,
    BiteShield,
    LightningShield,
    LavaShield,
    BioGaugeLine,          ///< And the line that alternates with it.
    MineralGaugeLine = 43, ///< Likewise.
    Explosion = 46,
    CrewMember = 55,
    EmptySeat,
    FastEngines,
    RapidGun,
    DoubleHold,
};

struct LanderPictures {
    DRAWABLE lander;
    DRAWABLE quake;
    DRAWABLE lightning;
    DRAWABLE lava;
    DRAWABLE shield;
    DRAWABLE launch;
    DRAWABLE homecoming;
};

inline LanderPictures LanderFrames;

inline FRAME LanderFrame(LanderPicture picture, int offset = 0)
{
    return LanderFrames.lander[static_cast<int>(picture) + offset];
}

/// The entries of "sounds.lander".
enum class LanderSound {
    Bite,
    Quake,
    Lightning,
    Lava,
    CrewDies,
    Fire,
    CreatureHit,
    CreatureCanned,
    Pickup,
    HoldFull,
    Launch,
    Takeoff,
    Explosion,
};

void PlayLanderSound(LanderSound sound);

void PlayOrbitMusic(int planetType);

} // namespace ovn
