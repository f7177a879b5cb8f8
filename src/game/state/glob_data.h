// The global game record: everything about an adventure that a saved game holds, apart from the
// activity word and the state files. It belongs to the game thread.

#pragma once

#include "game/state/calendar.h"
#include "game/state/flagship.h"
#include "game/state/fleets.h"
#include "game/state/velocity_desc.h"

#include <array>
#include <cstdint>

namespace ovn {

inline constexpr int kMaxEscorts = 12;
inline constexpr int kMaxNpcShips = 14;
inline constexpr int kMaxIpGroups = 32;
inline constexpr int kMaxEncounters = 16;
inline constexpr int kGameStateBytes = 155;

/// No autopilot target; a flagship that has not been placed on the screen yet.
inline constexpr POINT kNowhere = {-1, -1};

/// The settings that belong to one game, not to the installation.
struct GameSettings {
    bool music_off = false;
    bool sound_off = false;
    bool computer_pilot = false;   ///< The computer flies the player's ships in battle.
    std::uint8_t combat_speed = 0; ///< Of those battles, 0 to 3.
};

struct GLOBDATA {
    SIS_STATE sis;
    GameSettings options;

    std::uint8_t crew_cost = 0; ///< Resource units a crew member.
    std::uint8_t fuel_cost = 0; ///< Resource units a whole unit of fuel.
    /// In fifties of resource units; 0 while the starbase cannot build the module.
    std::array<std::uint8_t, kModuleKindCount> module_costs{};
    std::array<std::uint8_t, kElementClassCount> element_worth{};

    GAME_CLOCK clock;

    POINT autopilot;   ///< In universe units, or kNowhere.
    POINT ip_location; ///< The flagship's place in a star system.
    STAMP ship_stamp;  ///< The flagship on the flight view.
    std::uint16_t ship_facing = 0;
    std::uint8_t ip_planet = 0; ///< The planet whose view is shown, from 1; 0 for the outer view.
    std::uint8_t in_orbit = 0;  ///< 1 at that planet, 2 and up at its moons.
    VELOCITY_DESC velocity;

    /// Where this star system's story groups are in their group file; 0 when it has none.
    std::uint32_t battle_group_ref = 0;

    QUEUE<FLEET_INFO> race_q{kRaceCount}; ///< In the order of Race.
    QUEUE<SHIP_FRAGMENT> npc_ship_q{kMaxNpcShips};
    QUEUE<IP_GROUP> ip_group_q{kMaxIpGroups};
    QUEUE<ENCOUNTER> encounter_q{kMaxEncounters}; ///< The head is the fleet being met.
    QUEUE<SHIP_FRAGMENT> escort_q{kMaxEscorts};   ///< In the order of their bays.

    /// The story so far; read and written only through its named fields.
    std::array<std::uint8_t, kGameStateBytes> GameState{};
};

/// Never destroyed: the program may exit while the game thread still runs.
extern GLOBDATA& GlobData;

/// Clears the record, the options aside, and the activity word.
void InitGlobData();

/// Null for Race::None, and outside an adventure.
FLEET_INFO* FindFleet(Race race);

} // namespace ovn
