// The kinds of world, and the elements that are found on them.

#pragma once

#include "game/planets/planet_types.h"

#include <array>
#include <cstdint>

namespace ovn {

/// A body's type is an index of planet_array, with this bit for a world under a shield.
inline constexpr std::uint8_t kShieldedWorld = 0x80;

// Two bodies that are no worlds, and have no entry.
inline constexpr std::uint8_t kStarbaseBody = 255;
inline constexpr std::uint8_t kVaZuderBody = 254;

inline constexpr int kPlanetTypeCount = planet_types.size();
inline constexpr int kSmallTypeCount = 29; ///< The first so many, which moons are drawn from.
inline constexpr int kFirstGasGiant = 50;

/// The type of that name. A name that is not in planet_types does not compile.
consteval std::uint8_t PlanetType(std::string_view name)
{
    std::uint8_t type = 0;
    while (planet_types.at(type) != name)
        ++type;
    return type;
}

enum class WorldSize : std::uint8_t { Small, Medium, GasGiant };
enum class Terrain : std::uint8_t { Smooth, Rough, Banded };
enum class AtmosphereClass : std::uint8_t { Light, Medium, Heavy, None };

/// In the order of the entries of "colortable.orbplan".
enum class WorldColor : std::uint8_t {
    Blue,
    Green,
    Orange,
    Red,
    Grey,
    Yellow,
    Cyan,
    Purple,
    Violet
};

struct DepositKind {
    std::uint8_t element = 0;
    std::uint8_t quality = 0;
    std::uint8_t mostNodes = 0;
};

struct SurfaceParameters {
    int faultCount = 0; ///< A gas giant's bands.
    int faultDepth = 0;
    int craterCount = 0;
    int baseElevation = 0;
};

struct PLANET_TYPE_DATA {
    WorldSize size{};
    Terrain terrain{};
    WorldColor color{};
    int baseTectonics = 0;
    AtmosphereClass atmosphere{};
    int densityClass = 0;
    SurfaceParameters surface;
    std::array<DepositKind, 8> deposits{};
};

extern const std::array<PLANET_TYPE_DATA, kPlanetTypeCount> planet_array;

inline constexpr int kElementCount = 133;

/// Which of the flagship's eight element amounts it adds to.
int ElementClass(int element);

} // namespace ovn
