// The ways in which the story's systems overrule what was rolled for their worlds.

#pragma once

#include "game/planets/generate/story_places.h"
#include "game/planets/nodes.h"

namespace ovn {

/// What is not given stays as it was rolled, and so does the seed.
struct FixedBody {
    std::uint8_t type = 0;
    std::optional<int> radius{};
    std::optional<int> angle{};
    std::optional<int> moons{};
};

void FixBody(PLANET_DESC& body, const FixedBody& fixed);

/// Rolls the planets as usual, then fixes one.
void RollPlanetsAndFix(SOLARSYS_STATE& state, const FixedBody& fixed, int planet = 0);

/// Rolls the planets as usual, then puts one more inside them all.
void RollPlanetsAndInsert(SOLARSYS_STATE& state, std::uint8_t type, int radius);

/// Rolls a planet's moons as usual, and fixes the one at `place` if it is among them. Without an
/// angle of its own, that takes one more draw.
void RollMoonsAndFix(SOLARSYS_STATE& state, PLANET_DESC& planet, WorldPlace place, FixedBody fixed);

/// What is not given stays as it was analysed.
struct Climate {
    std::optional<int> tectonics{};
    std::optional<int> weather{};
    std::optional<int> temperature{};
    std::optional<int> atmosphere{};
};

/// Of the three worlds that the DAZ have a hand in.
inline constexpr Climate kDazClimate = {.tectonics = 0, .weather = 2};

void SetClimate(WORLD_INFO& info, const Climate& climate);

/// Enters orbit as usual, and gives the world at `place` a climate that its surface does not show.
void OrbitWithClimate(SOLARSYS_STATE& state, PLANET_DESC& world, const Climate& climate,
                      WorldPlace place = kFirstPlanet);

/// Analyses the world and seeds its minerals first, and its life from where those end.
void SurveyMineralsFirst(SOLARSYS_STATE& state, PLANET_DESC& world);

struct Herd {
    int species;
    int count;
};

/// Life that is put on a world whatever its climate.
NodeList PlaceHerds(const WORLD_INFO& info, std::initializer_list<Herd> herds);

} // namespace ovn
