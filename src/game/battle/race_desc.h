// A ship design: its numbers, its pictures and sounds, and the hooks through which its own code
// takes part in a battle. Every ship in battle has a copy of its own, and may change it.

#pragma once

#include "game/battle/flag_set.h"
#include "game/battle/image_set.h"
#include "game/state/fleets.h"
#include "libs/sound/effects.h"
#include "libs/sound/music.h"

#include <any>
#include <initializer_list>

namespace ovn {

struct Concerns;
struct RACE_DESC;

using ShipFlags = FlagSet<RACE_DESC>;

inline constexpr ShipFlags SF_HOMING_WEAPON{0x0004}; ///< Its own tactics decide when to fire.
inline constexpr ShipFlags SF_HOMING_SPECIAL{0x0008};
inline constexpr ShipFlags SF_SHOT_DEFENSE{0x0010};
inline constexpr ShipFlags SF_SATELLITE_GUARD{0x0020};
inline constexpr ShipFlags SF_SHIELD_SPECIAL{0x0040};
inline constexpr ShipFlags SF_INSTANT_WEAPON{0x0080};
inline constexpr ShipFlags SF_CREW_IMMUNE{0x0100}; ///< Crew can be neither taken nor picked up.
inline constexpr ShipFlags SF_FIRES_FORE{0x0200};
inline constexpr ShipFlags SF_FIRES_RIGHT{0x0400};
inline constexpr ShipFlags SF_FIRES_AFT{0x0800};
inline constexpr ShipFlags SF_FIRES_LEFT{0x1000};
inline constexpr ShipFlags SF_DANGER_BEHIND{0x2000};
inline constexpr ShipFlags SF_BIG_CREW{0x4000}; ///< The crew is also shown as a number.

/// Clockwise from ahead, a quarter turn apart.
inline constexpr std::array kFiringDirections = {SF_FIRES_FORE, SF_FIRES_RIGHT, SF_FIRES_AFT,
                                                 SF_FIRES_LEFT};
inline constexpr ShipFlags kFiringFlags =
    SF_FIRES_FORE | SF_FIRES_RIGHT | SF_FIRES_AFT | SF_FIRES_LEFT;

// The entries of a design's race strings.
inline constexpr int kSalvageReportString = 0;
inline constexpr int kRaceNameString = 1;
inline constexpr int kSortKeyString = 2;
inline constexpr int kFirstCaptainString = 5;
inline constexpr int kCaptainCount = 16;

/// What lists and status boxes show of a design.
struct SHIP_INFO {
    ShipFlags ship_flags;
    std::uint8_t ship_cost = 0;
    std::uint16_t crew_level = 0; ///< In battle, changed only by DeltaCrew.
    std::uint16_t max_crew = 0;
    std::uint8_t energy_level = 0; ///< In battle, changed only by DeltaEnergy.
    std::uint8_t max_energy = 0;

    StringTablePtr race_strings;
    DRAWABLE icons; ///< The list icon, then the status silhouette.
    DRAWABLE melee_icons;

    [[nodiscard]] ShipLooks looks() const
    {
        return {race_strings.get(), icons.first(), melee_icons.first()};
    }
    [[nodiscard]] FRAME silhouette() const { return icons[1]; }
};

/// The race's fleet at the start of an adventure.
struct HomeFleet {
    std::uint16_t strength = 0;
    POINT home;
};

/// Speeds are in world units a frame, waits in frames.
struct Characteristics {
    std::uint16_t max_thrust = 0;
    std::uint16_t thrust_increment = 0;
    std::int8_t energy_regeneration = 0;
    std::uint8_t weapon_energy_cost = 0;
    std::uint8_t special_energy_cost = 0;
    std::uint8_t energy_wait = 0;
    std::uint8_t turn_wait = 0;
    std::uint8_t thrust_wait = 0;
    std::uint8_t weapon_wait = 0;
    std::uint8_t special_wait = 0;
    std::uint8_t ship_mass = 0;

    /// One thrust gives it full speed in any direction.
    [[nodiscard]] bool inertialess() const { return thrust_increment == max_thrust; }
};

/// Resource keys; empty where the design has no such thing.
struct ShipKeys {
    std::string race_strings;
    std::string icons;
    std::string melee_icons;
    ImageKeys ship;
    ImageKeys weapon;
    ImageKeys special;
    std::string captain;
    std::string ditty;
    std::string sounds;
};

struct ImageWords {
    std::string_view ship;
    std::string_view weapon;
    std::string_view special;
};

/// The full set of keys below "ship.<word>.", with three sizes of each picture that is named.
ShipKeys StandardKeys(std::string_view word, const ImageWords& images);

/// The resting frame of each of the captain's controls.
struct CaptainFrames {
    FRAME turn = nullptr;
    FRAME thrust = nullptr;
    FRAME weapon = nullptr;
    FRAME special = nullptr;
};

/// The elements of one shot, not linked yet. One that could not be made is null.
class Salvo {
public:
    Salvo() = default;
    Salvo(std::initializer_list<ELEMENT*> shots)
    {
        for (ELEMENT* shot : shots)
            add(shot);
    }

    void add(ELEMENT* shot) { shots_.at(count_++) = shot; }
    [[nodiscard]] auto begin() const { return shots_.begin(); }
    [[nodiscard]] auto end() const { return begin() + count_; }
    [[nodiscard]] bool empty() const { return count_ == 0; }

private:
    std::array<ELEMENT*, 6> shots_{};
    std::size_t count_ = 0;
};

/// Any of these may be null.
struct ShipHooks {
    /// Sets the ship's input for the computer. `ship` is a copy, free to be changed.
    void (*intelligence)(ELEMENT& ship, Concerns& concerns) = nullptr;
    void (*uninit)(RACE_DESC& desc) = nullptr; ///< As the ship leaves the battle.
    void (*preprocess)(ELEMENT& ship) = nullptr;
    void (*postprocess)(ELEMENT& ship) = nullptr;
    /// The computer also calls this to try its aim, on a copy of the ship, and frees the shots.
    Salvo (*init_weapon)(ELEMENT& ship) = nullptr;
};

// The entries of a design's sound bank that the engine plays.
inline constexpr int kWeaponSound = 0;
inline constexpr int kSelfDestructSound = 1;

struct RACE_DESC {
    SHIP_INFO info;
    HomeFleet fleet;
    Characteristics characteristics;
    std::uint16_t weapon_range = 0; ///< In world units, as the computer reckons it.
    ShipKeys keys;
    ShipHooks hooks;

    ImageSet ship_images;
    ImageSet weapon_images;
    ImageSet special_images;
    DRAWABLE captain_image;
    CaptainFrames captain;
    MUSIC_REF ditty;
    SOUND_REF sounds;
    int weapon_sound = kWeaponSound;

    std::uint16_t maneuverability = 0; ///< Worked out by the computer whenever it is 0.
    ELEMENT* rebirth = nullptr;        ///< While there is one, this ship's death will not count.
    std::any private_data;

    /// What the design's own code keeps about this ship, made on first use.
    template <typename State>
    State& state()
    {
        if (!private_data.has_value())
            private_data.emplace<State>();
        return std::any_cast<State&>(private_data);
    }
};

using RaceDescPtr = std::unique_ptr<RACE_DESC>;

enum class ShipLoad { Summary, ForBattle };

/// The key of the design's SHIP resource; empty for a species that has none.
std::string ShipCodeKey(Species species);

/// A fresh descriptor with its icons and strings, and for battle with all the rest. Null when
/// anything is missing.
RaceDescPtr load_ship(Species species, ShipLoad load);

} // namespace ovn
