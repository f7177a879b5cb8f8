/*
 * Turns each side's control bits into a record of handlers, through which the battle asks that
 * side for its keys, its next ship and its readiness. SetPlayerInput copies the choice out of
 * PlayerControl, so a later change there has no effect until it is called again. The human and
 * computer handlers both read the local keys, through one table that pairs flight controls with
 * input bits.
 */
#include "game/battle/input_source.h"

#include "game/battle/tactics.h"
#include "game/fleetmelee/netplay/battle_link.h"
#include "game/fleetmelee/ship_pick.h"
#include "game/shell/input_state.h"
#include "game/state/activity.h"

namespace ovn {
namespace {

constexpr std::array<std::pair<FlightControl, BattleInput>, 7> kFlightKeys = {{
    {FlightControl::Left, kInputLeft},
    {FlightControl::Right, kInputRight},
    {FlightControl::Up, kInputThrust},
    {FlightControl::Weapon, kInputWeapon},
    {FlightControl::Special, kInputSpecial},
    {FlightControl::Escape, kInputEscape},
    {FlightControl::Down, kInputDown},
}};

BattleInput ReadKeys(int side, bool (*isDown)(int, FlightControl))
{
    BattleInput input;
    for (const auto& [control, bit] : kFlightKeys)
        input.set(bit, isDown(side, control));
    return input;
}

BattleInput frameInputHuman(const InputContext& context, STARSHIP&)
{
    return CurrentInputToBattleInput(context.side);
}

BattleInput computer_intelligence(const InputContext& context, STARSHIP& ship)
{
    if (GameActivity.is(ACT_FINAL_BATTLE))
        return {};
    const BattleInput keys = CurrentInputToBattleInput(context.side);
    // The bit is looked up on the ship and not on the side, so a ship without it is flown by the
    // keys even under this handler.
    if (!ship.control.has(kComputerControl))
        return keys;

    // The player may still call a ship of theirs back.
    const BattleInput input = ToBattleInput(tactical_intelligence(ship));
    // Side 0 gets just the escape bit from the keys; side 1 flies by the pilot's answer alone.
    return ship.side == 0 ? input | (keys & kInputEscape) : input;
}

bool AlwaysReady(const InputContext&)
{
    return true;
}

InputHandlers HandlersFor(ControlFlags control)
{
    // The rating is masked off first: a computer player rated good, 0x26, becomes 0x06 and matches
    // the second case. A mixture such as human and network, 0x09, matches none and ends in
    // log_fatal.
    const ControlFlags method =
        control & (kHumanControl | kComputerControl | kComputerPicksShips | kNetworkControl);
    if (method == kHumanControl)
        return {frameInputHuman, selectShipHuman, AlwaysReady};
    if (method == kComputerControl || method == (kComputerControl | kComputerPicksShips))
        return {computer_intelligence, selectShipComputer, AlwaysReady};
    if (method == kNetworkControl)
        return {networkBattleInput, selectShipNetwork, battleEndReadyNetwork};
    log_fatal("Invalid control method in SetPlayerInput().");
}

} // namespace

BattleInput CurrentInputToBattleInput(int side)
{
    return ReadKeys(side, Held);
}

BattleInput PulsedInputToBattleInput(int side)
{
    return ReadKeys(side, Pulsed);
}

void SetPlayerInput(int side)
{
    PlayerInput[side] = {HandlersFor(PlayerControl[side]), side};
}

void SetPlayerInputAll()
{
    for (int side = 0; side < kSideCount; ++side)
        SetPlayerInput(side);
}

void ClearPlayerInput(int side)
{
    if (!PlayerInput[side])
        log_add(LogLevel::Debug, "ClearPlayerInput(): PlayerInput[%d] was NULL.", side);
    PlayerInput[side].reset();
}

void ClearPlayerInputAll()
{
    for (int side = 0; side < kSideCount; ++side)
        ClearPlayerInput(side);
}

} // namespace ovn
