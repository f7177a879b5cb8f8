// The two ways of numbering peoples: by ship design, and by fleet on the star map.

#pragma once

#include <cstdint>

namespace ovn {

/// A ship design. Videzi to Verudeve are the FleetMelee designs.
enum class Species : std::uint8_t {
    None,
    Videzi,
    Dared,
    Earthling,
    Zuz,
    Zivav,
    Rorezezu,
    Zedere,
    Veroz,
    Ravuvuzid,
    Razur,
    Daz,
    Rorar,
    Ozevari,
    Zivizi,
    Vidizir,
    Vudad,
    Zerizuvev,
    Doved,
    Kalvex,
    VavEzaZiz,
    Roruze,
    DudoVi,
    Varozeruvi,
    Rudorivi,
    Verudeve,
    Flagship,
    VaZuder,
    Drone,
};

inline constexpr int kMeleeSpeciesCount = 25;

/// A position in the race queue. Saved games store these numbers.
enum class Race : std::uint8_t {
    Videzi,
    Dared,
    Earthling,
    Zuz,
    Zivav,
    Rorezezu,
    Zedere,
    Veroz,
    Ravuvuzid,
    Razur,
    Daz,
    Rorar,
    Ozevari,
    Zivizi,
    Vidizir,
    Vudad,
    Zerizuvev,
    Doved,
    Kalvex,
    VavEzaZiz,
    Roruze,
    DudoVi,
    RorarRebel,
    Drone, ///< Also stands for the final battle's opponent; its ships have no captains.
    None = 0xFF,
};

inline constexpr int kRaceCount = 24;

/// The design that a race's fleet flies.
constexpr Species SpeciesOf(Race race)
{
    switch (race) {
    case Race::RorarRebel:
        return Species::Rorar;
    case Race::Drone:
        return Species::Drone;
    case Race::None:
        return Species::None;
    default:
        return static_cast<Species>(static_cast<int>(race) + 1);
    }
}

} // namespace ovn
