// Ships outside battle: the races' fleets on the star map, single ships, the groups that fly in a
// star system and the fleets that roam hyperspace.

#pragma once

#include "game/state/calendar.h"
#include "game/state/queue.h"
#include "game/state/race.h"
#include "libs/graphics/frame.h"
#include "libs/graphics/geometry.h"
#include "libs/strings/string_table.h"

#include <array>
#include <cstdint>

namespace ovn {

struct ELEMENT;

/// How a design is named and shown in lists. Borrowed from whoever loaded the design.
struct ShipLooks {
    const StringTable* race_strings = nullptr;
    FRAME icons;
    FRAME melee_icons;
};

enum class Alliance : std::uint16_t { Gone, Allied, NotAllied };

/// The strength of a race that has no sphere of influence, and neither grows, travels nor dies.
inline constexpr std::uint16_t kUnlimitedStrength = 0xFFFF;

/// A race's fleet as a whole. Positions are in universe units.
struct FLEET_INFO : LINK<FLEET_INFO> {
    Species species = Species::None;
    Alliance alliance = Alliance::NotAllied;

    std::uint16_t crew_level = 0; ///< Of a new ship.
    std::uint16_t max_crew = 0;
    std::uint8_t max_energy = 0;
    ShipLooks looks;

    POINT location;                   ///< The centre of the sphere of influence.
    std::uint16_t strength = 0;       ///< Sets the sphere's size; 0 once the fleet is gone.
    POINT known_location;             ///< As the star map last showed it.
    std::uint16_t known_strength = 0; ///< 0 until the player learns of the sphere.

    std::int8_t growth = 0;           ///< Whole strength a day.
    std::uint8_t growth_fraction = 0; ///< In 256ths.
    std::uint8_t growth_error = 0;

    POINT destination;
    std::uint8_t days_left = 0; ///< Until the destination; 0 when not travelling.
    StoryEvent arrival_event = NO_EVENT;
};

/// One ship: an escort of the flagship, or a member of the alien group being met.
struct SHIP_FRAGMENT : LINK<SHIP_FRAGMENT> {
    Species species = Species::None;
    Race race = Race::None;
    std::uint8_t captain = 0; ///< An entry of the race strings; 0 for none.
    std::uint8_t slot = 0;    ///< An escort's bay.
    std::uint16_t crew_level = 0;
    std::uint16_t max_crew = 0;
    std::uint8_t energy_level = 0;
    std::uint8_t max_energy = 0;
    ShipLooks looks;
};

// What an IP_GROUP does, in the low bits of its task.
inline constexpr std::uint8_t kTaskStay = 0;   ///< Circles its planet.
inline constexpr std::uint8_t kTaskWander = 1; ///< The same, but moves on from time to time.
inline constexpr std::uint8_t kTaskFlee = 2;
inline constexpr std::uint8_t kTaskGuard = 3; ///< Circles its planet in the outer view.

// Flags above those bits.
inline constexpr std::uint8_t kTaskHeedless = 4; ///< It does not watch for the flagship.
inline constexpr std::uint8_t kTaskWaiting = 8;  ///< It has just been met, and drifts for a while.

/// A group of alien ships flying in the current star system. Planets are counted from 1 here.
struct IP_GROUP : LINK<IP_GROUP> {
    std::uint16_t group_counter = 0;
    Race race = Race::None;
    std::uint8_t system_location = 0; ///< The planet whose view it is in; 0 for the outer view.
    std::uint8_t task = 0;
    bool in_system = false; ///< False marks it for removal.
    std::uint8_t destination = 0;
    std::uint8_t orbit_position = 0; ///< A facing, 0 to 15.
    std::uint8_t group_number = 0;   ///< In its group file, 1 to 64.
    POINT location;
    POINT last_location; ///< Before this frame's move. Not saved.
    FRAME icon;
};

struct EncounterShip {
    Race race = Race::Videzi;
    std::uint16_t crew_level = 0;
    std::uint16_t max_crew = 0;
    std::uint8_t max_energy = 0;
};

inline constexpr int kMaxEncounterShips = 7;

/// An alien fleet in hyperspace. Positions are in universe units unless they say otherwise.
struct ENCOUNTER : LINK<ENCOUNTER> {
    ELEMENT* element = nullptr;  ///< While it is near enough to be seen.
    std::int16_t transition = 0; ///< Above 0: frames until it shows again. Below 0: leaving.
    POINT origin;                ///< The centre and radius of its race's sphere when it was made.
    std::uint16_t radius = 0;
    POINT location;
    Race race = Race::None;
    std::uint8_t ship_count = 0;
    bool reforming = false; ///< It has come back from a meeting.
    bool one_shot = false;  ///< It is removed once it has been met.
    std::array<EncounterShip, kMaxEncounterShips> ships{};
    std::int32_t log_x = 0; ///< The exact position, from which `location` is derived.
    std::int32_t log_y = 0;
};

} // namespace ovn
