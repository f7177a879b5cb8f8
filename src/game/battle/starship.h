// A ship that takes part in a battle, from the time the sides are drawn up until the battle ends.

#pragma once

#include "game/battle/element.h"
#include "game/battle/input_source.h"
#include "game/battle/race_desc.h"

namespace ovn {

/// The controls that are held, and what the ship's flight has come to.
using ShipStatus = FlagSet<STARSHIP>;

inline constexpr ShipStatus kTurnLeft{0x0001};
inline constexpr ShipStatus kTurnRight{0x0002};
inline constexpr ShipStatus kThrust{0x0004};
inline constexpr ShipStatus kWeapon{0x0008};
inline constexpr ShipStatus kUseSpecial{0x0010};
inline constexpr ShipStatus kReverse{0x0020}; ///< Never together with thrust.
inline constexpr ShipStatus kLowOnEnergy{0x0040};
inline constexpr ShipStatus kBeyondMaxSpeed{0x0080};
inline constexpr ShipStatus kAtMaxSpeed{0x0100};
inline constexpr ShipStatus kInGravityWell{0x0200};
inline constexpr ShipStatus kDittyDue{0x0400};

inline constexpr ShipStatus kTurning = kTurnLeft | kTurnRight;
inline constexpr ShipStatus kAllControls = kTurning | kThrust | kWeapon | kUseSpecial | kReverse;
inline constexpr ShipStatus kSpeedFlags = kBeyondMaxSpeed | kAtMaxSpeed;
inline constexpr ShipStatus kMotionFlags = kSpeedFlags | kInGravityWell;

/// Left wins over right, and thrust over down.
ShipStatus ToShipInput(BattleInput input);
BattleInput ToBattleInput(ShipStatus controls);

inline constexpr int kMaxShipsPerSide = 14;
inline constexpr std::uint16_t kFlagshipIndex = 0xFFFF;

struct STARSHIP : LINK<STARSHIP> {
    Species species = Species::None; ///< None once it is out of the battle for good.
    int side = 0;
    std::uint8_t captain = 0; ///< An entry of the race strings; 0 for none.
    std::uint16_t index = 0;  ///< Its place in its fleet or pick grid.
    std::uint8_t cost = 0;
    std::uint16_t crew_level = 0; ///< Brought along or kept on leaving; 0 takes the design's.
    std::uint16_t max_crew = 0;
    ShipLooks looks;

    // While it flies.
    RaceDescPtr race_desc;
    ELEMENT* ship_element = nullptr;
    int facing = 0;
    ControlFlags control;
    ShipStatus ship_input; ///< The controls for this frame.
    ShipStatus status;     ///< The controls being acted on, and the other flags.
    ShipStatus old_status; ///< Of the frame before.
    std::uint8_t weapon_counter = 0;
    std::uint8_t special_counter = 0;
    std::uint8_t energy_counter = 0;
    std::uint8_t aux_counter = 0; ///< The design's own, counted down like the others.
    std::uint8_t race_byte = 0;   ///< The design's own.
    std::uint8_t limpets = 0;
    bool reborn = false; ///< From the death of one life to the start of the next.

    // Escape and return.
    std::uint32_t spawn_frame = 0;
    bool may_retreat = false;
    bool retreating = false;
    std::uint8_t retreat_count = 0;
    std::uint8_t stored_energy = 0;
    std::array<std::uint16_t, 4> stored_words{}; ///< The design's own.
    Characteristics saved_characteristics;

    [[nodiscard]] bool hasCrew() const { return race_desc && race_desc->info.crew_level != 0; }
    /// Whether any of `controls` is being acted on.
    [[nodiscard]] bool holds(ShipStatus controls) const { return status.has(controls); }
    /// Whether `control` was held in the frame before, too.
    [[nodiscard]] bool keepsHolding(ShipStatus key) const { return (status & old_status).has(key); }
};

/// The ships of each side.
inline std::array race_q{QUEUE<STARSHIP>(kMaxShipsPerSide), QUEUE<STARSHIP>(kMaxShipsPerSide)};

/// The descriptor of the ship that `element` is, or belongs to.
inline RACE_DESC& DescOf(const ELEMENT& element)
{
    return *element.parent->race_desc;
}

inline bool BelongsTo(const ELEMENT& element, Species species)
{
    return element.parent && element.parent->species == species;
}

/// Whether `element` shows the special pictures of the ship that it belongs to.
inline bool ShowsSpecialImages(const ELEMENT& element)
{
    return element.next.farray == &DescOf(element).special_images;
}

/// Appends a blank ship to a side's or a fragment queue. Null when that is full.
template <typename Ship>
Ship* Build(QUEUE<Ship>& queue, Species species)
{
    return AppendLink(queue, Ship{.species = species});
}

std::uint8_t RandomCaptain();

/// A captain that no ship of the species in `queue` has.
template <typename Ship>
std::uint8_t NameCaptain(const QUEUE<Ship>& queue, Species species)
{
    for (;;) {
        const std::uint8_t captain = RandomCaptain();
        const auto hasThatCaptain = [&](const Ship& ship) {
            return ship.species == species && ship.captain == captain;
        };
        if (std::none_of(queue.begin(), queue.end(), hasThatCaptain))
            return captain;
    }
}

/// How much of a full crew a ship has, counting `extra` more. 0 for one that has not flown yet.
int calculate_crew_percentage(const STARSHIP& ship, int extra = 0);

} // namespace ovn
