/*
 * Loads, holds and releases the lander's pictures and sounds and the orbit music. Loading returns
 * early when the pictures are already there, so several callers may ask for it, and freeing
 * empties everything so that a later call loads it all again. The two play functions index what
 * was loaded, so loading has to come first.
 */
#include "game/planets/lander/lander_data.h"

#include "game/planets/lander.h"
#include "game/shell/sounds.h"

#include <string>

namespace ovn {
namespace {

SOUND_REF LanderSounds;
std::array<MUSIC_REF, 5> OrbitMusic;

} // namespace

void LoadLanderData()
{
    // The lander drawable stands for the whole set.
    if (LanderFrames.lander)
        return;
    LanderFrames = {
        .lander = LoadGraphicInstance("graphics.lander"),
        .quake = LoadGraphicInstance("graphics.quake"),
        .lightning = LoadGraphicInstance("graphics.lightning"),
        .lava = LoadGraphicInstance("graphics.lavaspot"),
        .shield = LoadGraphicInstance("graphics.landershield"),
        .launch = LoadGraphicInstance("graphics.landerlaunch"),
        .homecoming = LoadGraphicInstance("graphics.landerreturn"),
    };
    LanderSounds = LoadSoundInstance("sounds.lander");
    for (std::size_t i = 0; i < OrbitMusic.size(); ++i)
        OrbitMusic[i] = LoadMusicInstance("music.orbit" + std::to_string(i + 1));
}

void FreeLanderData()
{
    LanderFrames = {};
    LanderSounds = {};
    OrbitMusic = {};
}

void PlayLanderSound(LanderSound sound)
{
    PlaySound(LanderSounds[static_cast<std::size_t>(sound)]);
}

void PlayOrbitMusic(int planetType)
{
    // The remainder folds larger types onto the five tracks: type 7 gives index 2, which was
    // loaded as "music.orbit3".
    PlayMusic(OrbitMusic[static_cast<std::size_t>(planetType) % OrbitMusic.size()], Repeat::Yes);
}

} // namespace ovn
