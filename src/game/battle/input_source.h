// Where each side's input comes from: a player's keys, the computer pilot, or a network peer.

#pragma once

#include "game/battle/flag_set.h"

#include <array>
#include <optional>

namespace ovn {

struct InputContext;
struct MeleePickState;
struct STARSHIP;

inline constexpr int kSideCount = 2;

/// One side's keys in one frame. Packets carry these bits.
using BattleInput = FlagSet<InputContext>;

inline constexpr BattleInput kInputLeft{0x01};
inline constexpr BattleInput kInputRight{0x02};
inline constexpr BattleInput kInputThrust{0x04};
inline constexpr BattleInput kInputWeapon{0x08};
inline constexpr BattleInput kInputSpecial{0x10};
inline constexpr BattleInput kInputEscape{0x20};
inline constexpr BattleInput kInputDown{0x40};

BattleInput CurrentInputToBattleInput(int side);
BattleInput PulsedInputToBattleInput(int side);

/// Who controls a side, and how well. FleetMelee's settings file stores these bits.
using ControlFlags = FlagSet<struct ControlTag>;

inline constexpr ControlFlags kHumanControl{0x01};
inline constexpr ControlFlags kComputerControl{0x02};
inline constexpr ControlFlags kComputerPicksShips{0x04};
inline constexpr ControlFlags kNetworkControl{0x08};
inline constexpr ControlFlags RATING_STANDARD{0x10}; ///< Aims loosely; its special never recovers.
inline constexpr ControlFlags RATING_GOOD{0x20};
inline constexpr ControlFlags RATING_BEST{0x40}; ///< Aims exactly, and dodges plain shots.

inline constexpr ControlFlags kHumanPlayer = kHumanControl | RATING_STANDARD;
inline constexpr ControlFlags kNetworkPlayer = kNetworkControl | RATING_STANDARD;

constexpr ControlFlags ComputerPlayer(ControlFlags rating)
{
    return kComputerControl | kComputerPicksShips | rating;
}

inline std::array<ControlFlags, kSideCount> PlayerControl = {kHumanPlayer,
                                                             ComputerPlayer(RATING_STANDARD)};

/// What a kind of input source does.
struct InputHandlers {
    BattleInput (*frameInput)(const InputContext& context, STARSHIP& ship);
    /// One pass of FleetMelee's ship choice. False ends the choice as failed.
    bool (*selectShip)(const InputContext& context, MeleePickState& state);
    /// Whether the battle may go on to the next ship after a death.
    bool (*battleEndReady)(const InputContext& context);
};

struct InputContext {
    InputHandlers handlers;
    int side = 0;
};

inline std::array<std::optional<InputContext>, kSideCount> PlayerInput;

/// Makes the side's input source from its PlayerControl.
void SetPlayerInput(int side);
void SetPlayerInputAll();
void ClearPlayerInput(int side);
void ClearPlayerInputAll();

} // namespace ovn
