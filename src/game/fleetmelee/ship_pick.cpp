/*
 * Runs the choice of ships at the start of a battle and whenever one side needs its next, for
 * human, computer and network players alike. GetMeleeStarShips draws a random index for both
 * sides, meets the peer, repeats DoGetMelee until nobody is undecided, and meets the peer again.
 * Each pass calls the selectShip handler of a player who still has to choose. Local handlers go
 * through SelectShip_processInput, while a peer's choice comes in through updateMeleeSelection,
 * which finds the current state by activePick; both routes end in setShipSelected.
 */
#include "game/fleetmelee/ship_pick.h"

#include "game/battle/battle.h"
#include "game/fleetmelee/netplay/netplay.h"
#include "game/fleetmelee/pick_grids.h"
#include "game/shell/dialogs.h"
#include "game/shell/flash.h"
#include "game/shell/menu_keys.h"
#include "game/shell/modal_loop.h"
#include "game/shell/sounds.h"
#include "libs/graphics/color_map.h"
#include "libs/graphics/fade.h"

namespace ovn {

// Lives on the stack of GetMeleeStarShips for one round of choosing, and is handed to the input
// handlers. A player with `choosing` unset keeps a null `chosen`, and counts as decided.
struct MeleePickState {
    struct Player {
        bool choosing = false;
        STARSHIP* chosen = nullptr;
        // Starting on the random button means that a computer player, who only ever presses the
        // weapon key, gets a random ship.
        POINT cursor{kButtonColumn, 0};
        int randomIndex = 0; ///< Among the ships that are left.
        std::optional<FlashContext> flash;

        [[nodiscard]] bool isUndecided() const { return choosing && !chosen; }
    };

    std::array<Player, kSideCount> players;
    TimeCount startTime = GetTimeCounter();
};

namespace {

/// Sent in place of a slot. The peer has drawn the same randomIndex.
constexpr std::uint16_t kRandomSlot = 0xFFFF;

constexpr POINT kRandomButton{kButtonColumn, 0};
constexpr POINT kExitButton{kButtonColumn, 1};
constexpr TimeCount kPickFrame = kOneSecond / 120;
constexpr TimeCount kComputerThinkingTime = kOneSecond / 2;
constexpr TimeCount kComputersResultTime = 4 * kOneSecond;

MeleePickState* activePick = nullptr;

/// False when the slot has no ship that can still fight.
bool setShipSelected(MeleePickState::Player& pick, int player, std::uint16_t slot)
{
    int position = 0;
    for (STARSHIP& ship : race_q[player]) {
        // The position advances only over ships that are left, since the species is tested first:
        // a randomIndex of 2 takes the third living ship, wherever the gaps are.
        if (ship.species != Species::None &&
            (slot == kRandomSlot ? position++ == pick.randomIndex : ship.index == slot)) {
            pick.chosen = &ship;
            PlayMenuSound(MenuSound::Select);
            return true;
        }
    }
    return false;
}

/// False when the player gives the battle up.
bool SelectShip_processInput(MeleePickState::Player& pick, int player, BattleInput input)
{
    if (input.has(kInputWeapon)) {
        if (pick.cursor == kExitButton)
            return !ConfirmExit();
        // Slots run row by row, so column 3 of the second row is kTeamColumns + 3. The random
        // button has to be told apart first, as the same sum would make it slot kTeamColumns, the
        // first of the second row.
        const std::uint16_t slot = pick.cursor == kRandomButton
                                       ? kRandomSlot
                                       : ToWord(pick.cursor.y * kTeamColumns + pick.cursor.x);
        if (setShipSelected(pick, player, slot))
            Netplay_NotifyAll_shipSelected(slot);
        return true;
    }
    const int across = input.has(kInputLeft) ? -1 : input.has(kInputRight) ? 1 : 0;
    // Thrust and down both step one row on; there is no step up, so an earlier row is reached by
    // wrapping round.
    const int down = input.has(kInputThrust | kInputDown) ? 1 : 0;
    if (across != 0 || down != 0) {
        pick.cursor = {Wrapped(pick.cursor.x + across, kButtonColumn + 1),
                       Wrapped(pick.cursor.y + down, kTeamRows)};
        PlayMenuSound(MenuSound::Move);
        pick.flash->setRect(PickGridSquare(player, pick.cursor));
    }
    return true;
}

/// A peer's cursor cannot be seen, so its square only breathes, to show that he is thinking.
void StartHighlight(MeleePickState::Player& pick, int player)
{
    constexpr FlashContext::Speed kBlink{.on = kOneSecond / 16, .off = kOneSecond / 16};
    constexpr FlashContext::Speed kBreathe{
        .fadeIn = kOneSecond / 2, .on = 0, .fadeOut = kOneSecond / 2, .off = 0};
    FlashContext& flash = pick.flash.emplace(
        ScreenContext, FlashContext::Highlight{PickGridSquare(player, pick.cursor)});
    flash.setMergeFactors({2, 3, 2});
    flash.setSpeed(PlayerControl[player].has(kNetworkControl) ? kBreathe : kBlink);
    flash.start();
}

bool HasLostAPeer()
{
    return std::ranges::any_of(std::array{0, 1}, [](int player) {
        return FindConnection(player) && !FindConnection(player)->isConnected();
    });
}

/// One pass. False when the choice has failed.
bool DoGetMelee(MeleePickState& state)
{
    SleepThread(kPickFrame);
    netInput();
    if (HasLostAPeer() || GameActivity.has(ACTF_ABORT))
        return false;
    for (int player = 0; player < kSideCount; ++player) {
        MeleePickState::Player& pick = state.players[player];
        if (pick.isUndecided() &&
            !PlayerInput[player]->handlers.selectShip(*PlayerInput[player], state))
            return false;
        // Asked again because the handler above may just have chosen. The flash exists only for a
        // player who chooses, and is dropped as soon as he has.
        if (pick.isUndecided())
            pick.flash->process();
        else
            pick.flash.reset();
    }
    flushPacketQueues();
    return true;
}

bool AwaitChoices(MeleePickState& state)
{
    const MenuSoundsGuard silence(kNoMenuSounds);
    SetDefaultMenuRepeatDelay();
    bool isWell = true;
    DoInput(
        [&] {
            isWell = DoGetMelee(state);
            return isWell &&
                   std::ranges::any_of(state.players, &MeleePickState::Player::isUndecided);
        },
        ResetInput::No);
    WaitForSoundEnd(kMenuSoundChannel);
    return isWell;
}

using Choice = std::array<STARSHIP*, kSideCount>;

/// A failed choice ends the battle.
std::optional<Choice> GetMeleeStarShips(std::array<bool, kSideCount> whoChooses)
{
    MeleePickState state;
    for (int turn = 0; turn < kSideCount; ++turn) {
        const int player = GetPlayerOrder(turn);
        MeleePickState::Player& pick = state.players[player];
        // Peers rely on this draw for both players, whoever chooses.
        pick.randomIndex = ToWord(ZEB_Random()) % std::max(battle_counter[player], 1);
        pick.choosing = whoChooses[player];
        if (pick.choosing)
            StartHighlight(pick, player);
    }

    // Set before the first meeting, so that a choice arriving during that wait already has a state
    // to go to.
    activePick = &state;
    // The order matters: both sides must be in selectShip before choices are made, and the second
    // meeting keeps either from going on to the battle before both have finished. The first
    // failure skips the rest, and activePick is cleared in either case before `state` goes out of
    // scope.
    const bool isChosen = negotiateReadyConnections(NetState::selectShip) && AwaitChoices(state) &&
                          negotiateReadyConnections(NetState::interBattle);
    activePick = nullptr;
    if (isChosen)
        return Choice{state.players[0].chosen, state.players[1].chosen};
    GameActivity.clear(ACTF_BATTLE_ON);
    return std::nullopt;
}

void DrawBothGrids()
{
    for (int player = 0; player < kSideCount; ++player)
        DrawPickGrid(player);
}

} // namespace

bool GetInitialMeleeStarShips(std::array<STARSHIP*, kSideCount>& ships)
{
    DrawBothGrids();
    FadeScreenAndWait(Fade::ToColor, kOneSecond / 2);
    FlushColorXForms();
    const std::optional<Choice> choice = GetMeleeStarShips({true, true});
    ships = choice.value_or(Choice{});
    return choice.has_value();
}

STARSHIP* GetNextMeleeStarShip(int side)
{
    DrawPickGrid(side);
    // The other side's entry is null, as it was not asked to choose; a failed choice gives null
    // for this side too.
    return GetMeleeStarShips({side == 0, side == 1}).value_or(Choice{})[side];
}

void MeleeGameOver()
{
    DrawBothGrids();
    negotiateReadyConnections(NetState::inSetup);
    // Counted from after the meeting, so waiting for the peer does not shorten the display. The
    // limit applies only when computers pick for both; otherwise a key or an abort ends it.
    const TimeCount end = GetTimeCounter() + kComputersResultTime;
    const MenuSoundsGuard silence(kNoMenuSounds);
    DoInput(
        [&] {
            SleepThread(kMenuFrame);
            return !GameActivity.has(ACTF_ABORT) && !Pulsed(MenuControl::Select) &&
                   !Pulsed(MenuControl::Cancel) && !(BothAreComputers() && GetTimeCounter() >= end);
        },
        ResetInput::Yes);
}

bool selectShipHuman(const InputContext& context, MeleePickState& state)
{
    return SelectShip_processInput(state.players[context.side], context.side,
                                   PulsedInputToBattleInput(context.side));
}

bool selectShipComputer(const InputContext& context, MeleePickState& state)
{
    const bool hasThought = GetTimeCounter() - state.startTime >= kComputerThinkingTime;
    return SelectShip_processInput(state.players[context.side], context.side,
                                   hasThought ? kInputWeapon : BattleInput());
}

bool selectShipNetwork(const InputContext&, MeleePickState&)
{
    return true; // The choice arrives through updateMeleeSelection.
}

bool updateMeleeSelection(int player, std::uint16_t slot)
{
    if (!activePick || !activePick->players[player].isUndecided()) {
        log_add(LogLevel::Warning, "Unexpected ship selection packet received.\n");
        return false;
    }
    // kRandomSlot is valid here and is resolved with our own copy of randomIndex. An unknown slot
    // number matches no ship and is refused.
    if (setShipSelected(activePick->players[player], player, slot))
        return true;
    log_add(LogLevel::Warning, "Invalid ship selection received from remote party.\n");
    return false;
}

} // namespace ovn
