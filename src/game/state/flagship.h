// The flagship as the adventure keeps it: place, purse, crew, cargo and outfit.

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ovn {

/// What a slot holds. Saved games store these numbers, and pictures and prices are indexed by them.
enum Module : std::uint8_t {
    MOD_LANDER,
    MOD_THRUSTER,
    MOD_JETS,
    MOD_CREW_QUARTERS,
    MOD_CARGO_BAY,
    MOD_FUEL_CELL,
    MOD_BIG_FUEL_CELL,
    MOD_CHARGER,
    MOD_REGENERATOR,
    MOD_WEAPON_1,
    MOD_WEAPON_2,
    MOD_WEAPON_3,
    MOD_TRACKER,
    MOD_POINT_DEFENSE,
    MOD_BOMB_PART_1,
    MOD_BOMB_PART_2,
    MOD_BOMB_PART_3,
    MOD_BOMB_PART_4,
    MOD_BOMB_PART_5,
    MOD_BOMB_PART_6,
    NO_DRIVE,
    NO_JET,
    NO_MODULE,
    NO_LANDER,
};

inline constexpr int kModuleKindCount = NO_DRIVE;
inline constexpr int kModuleSlotCount = 16;
inline constexpr int kDriveSlotCount = 11;
inline constexpr int kJetSlotCount = 8;
inline constexpr int kMaxLanders = 10;
inline constexpr int kElementClassCount = 8;

/// Fuel is kept in hundredths of the unit that the player sees.
inline constexpr int kFuelScale = 100;

/// The crew of a flagship that has been destroyed.
inline constexpr std::uint16_t kFlagshipLost = 0xFFFF;

/// The most bytes in a ship's, captain's or planet's name.
inline constexpr std::size_t kMaxNameLength = 15;

constexpr bool IsFitted(Module module)
{
    return module < kModuleKindCount;
}

struct SIS_STATE {
    std::int32_t log_x = 0; ///< Position in hyperspace log units; y grows downward.
    std::int32_t log_y = 0;
    std::uint32_t resource_units = 0;
    std::uint32_t fuel = 0;
    std::uint16_t crew = 0;
    std::uint16_t element_mass = 0;
    std::uint16_t bio_mass = 0;
    std::array<Module, kModuleSlotCount> module_slots{}; ///< From stern to bow.
    std::array<Module, kDriveSlotCount> drive_slots{};
    std::array<Module, kJetSlotCount> jet_slots{};
    std::uint8_t landers = 0;
    std::array<std::uint16_t, kElementClassCount> element_amounts{};
    std::string ship_name;
    std::string captain_name;
    std::string planet_name; ///< Of the system or world being visited.
};

} // namespace ovn
