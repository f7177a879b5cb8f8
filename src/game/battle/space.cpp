/*
 * Keeps one shared set of battle media loaded for as long as someone uses it. InitSpace and
 * UninitSpace count the users, and load or free with the first and the last. The planet is handled
 * apart, by load_gravity_well and free_gravity_well, so it stays when the rest is freed.
 */
#include "game/battle/space.h"

#include "game/battle/battle.h"
#include "game/planets/planet_types.h"
#include "game/shell/sounds.h"

namespace ovn {
namespace {

int spaceUsers = 0;

ImageKeys PlanetKeys(int planetType)
{
    if (planetType == kFinalBattleWell)
        return {"planet.vazuder.large"};
    if (planetType & kShieldedWorldBit)
        return ThreeSizes("planet.slaveshield");
    // The type may come from a saved game.
    const bool known = planetType < std::ssize(planet_types);
    return ThreeSizes("planet." + std::string(planet_types.at(known ? planetType : 0)));
}

} // namespace

bool InitSpace()
{
    // The use is counted outside combat and when a load fails, too, so UninitSpace is owed in each
    // case.
    if (spaceUsers++ > 0 || !InCombat())
        return true;
    Space.sounds = LoadSoundInstance("sounds.battle");
    return load_animation(Space.stars_in_space, {"graphics.stars"}) &&
           load_animation(Space.explosion, ThreeSizes("graphics.boom")) &&
           load_animation(Space.blast, ThreeSizes("graphics.blast")) &&
           load_animation(Space.asteroid, ThreeSizes("graphics.asteroid")) &&
           load_animation(Space.reticle, ThreeSizes("graphics.reticle"));
}

bool UninitSpace()
{
    if (spaceUsers == 0)
        return false;
    if (--spaceUsers == 0)
        Space = {.planet = std::move(Space.planet)};
    return true;
}

void load_gravity_well(int planetType)
{
    load_animation(Space.planet, PlanetKeys(planetType));
}

void free_gravity_well()
{
    Space.planet = {};
}

STATE PointAt(POINT location)
{
    return Showing(Space.stars_in_space, Space.stars_in_space.count() - 1, location);
}

SOUND GameSound(BattleSound sound)
{
    return Space.sounds[static_cast<std::size_t>(sound)];
}

void PlayHitSound(ELEMENT& element, int damage)
{
    // Two points of damage to a step: 0 and 1 are light, 2 and 3 medium, 4 and 5 heavy, 6 and up
    // crushing.
    const auto sound =
        static_cast<BattleSound>(static_cast<int>(BattleSound::LightHit) + damage / 2);
    ProcessSound(GameSound(std::min(sound, BattleSound::CrushingHit)), &element);
}

} // namespace ovn
