/*
 * Finds the name to show for the world that the flagship has approached or orbits.
 * GetNamedPlanetaryBody() knows the worlds with names of their own, and GetPlanetOrMoonName()
 * falls back on the recorded planet name, with a letter added for a moon.
 */
#include "game/adventure/star_lookup.h"
#include "game/planets/generate/story_places.h"
#include "game/planets/solar_system.h"
#include "game/shell/game_text.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

struct NamedMoon {
    SpecialSystem system;
    WorldPlace place;
    GameText name;
};

constexpr NamedMoon kNamedMoons[] = {
    {SpecialSystem::Vuz, kDoorstep, GameText::Starbase},
    {SpecialSystem::Vuz, kLuna, GameText::MoonLuna},
    {SpecialSystem::Vuz, {kJupiter, 0}, GameText::MoonIo},
    {SpecialSystem::Vuz, {kJupiter, 1}, GameText::MoonEuropa},
    {SpecialSystem::Vuz, {kJupiter, 2}, GameText::MoonGanymede},
    {SpecialSystem::Vuz, {kJupiter, 3}, GameText::MoonCallisto},
    {SpecialSystem::Vuz, {kSaturn, 0}, GameText::MoonTitan},
    {SpecialSystem::Vuz, {kNeptune, 0}, GameText::MoonTriton},
    {SpecialSystem::VaZuder, kVaZuderPlace, GameText::VaZuder},
};

const PLANET_DESC* CurrentWorld()
{
    return pSolarSysState ? pSolarSysState->currentWorld : nullptr;
}

} // namespace

std::optional<std::string_view> GetNamedPlanetaryBody()
{
    const PLANET_DESC* const world = CurrentWorld();
    if (!world)
        return std::nullopt;
    // Planet names lie in a row in the game text, in the order of the orbits: index 0 is Mercury,
    // and index 2 the third planet.
    if (IsCurrentSystem(SpecialSystem::Vuz) && worldIsPlanet(*pSolarSysState, *world))
        return GameString(GameText::PlanetMercury, planetIndex(*pSolarSysState, *world));
    for (const NamedMoon& moon : kNamedMoons) {
        // The system is tested too, because a place is only a position within a system and would
        // match elsewhere.
        if (IsCurrentSystem(moon.system) && moon.place.holds(*pSolarSysState, *world))
            return GameString(moon.name);
    }
    return std::nullopt;
}

std::string GetPlanetOrMoonName()
{
    if (const auto name = GetNamedPlanetaryBody())
        return std::string(*name);
    const PLANET_DESC* const world = CurrentWorld();
    if (!world || worldIsPlanet(*pSolarSysState, *world))
        return GlobData.sis.planet_name;
    // Moons are lettered in the order of their array, so moon 0 adds "-A" and moon 3 "-D".
    const char letter = static_cast<char>('A' + moonIndex(*pSolarSysState, *world));
    return GlobData.sis.planet_name + '-' + letter;
}

} // namespace ovn
