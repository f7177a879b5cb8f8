/*
 * Joins the FleetMelee screen to a network peer. connect() opens a connection with this object as
 * its observer and, once the peer is there, puts the side under network control. From then on the
 * peer's changes come in through the observer overrides, which hand them to the screen's setup and
 * ask for a redraw, while NetworkOutbox() carries local changes the other way. agreeToFight()
 * takes both machines from setup to battle: confirmation first, then the input delay and random
 * seed, then a common ready state. The screen state is shared by reference and has to outlive the
 * link.
 */
#include "game/fleetmelee/melee_link.h"

#include "assets/texts/kestrane.h"
#include "game/fleetmelee/connect_dialog.h"
#include "game/fleetmelee/netplay/battle_link.h"
#include "game/fleetmelee/netplay/netplay.h"
#include "game/fleetmelee/ship_pick.h"
#include "game/shell/dialogs.h"
#include "game/shell/game_text.h"
#include "game/shell/sounds.h"
#include "game/shell/waiting.h"
#include "libs/graphics/widgets.h"
#include "libs/log/log.h"

namespace ovn {
namespace {

// This asks the control setting, not the connection. The two can disagree after a peer is lost,
// until releaseLostPlayers() brings them together.
bool IsRemote(int player)
{
    return PlayerControl[player].has(kNetworkControl);
}

// A missing connection counts as unconnected, so callers can compare states without testing for
// null.
NetState StateOf(int player)
{
    const NetConnection* connection = FindConnection(player);
    return connection ? connection->state : NetState::unconnected;
}

std::string_view WaitingText(int player)
{
    return GameString(netplayOptions.peers[player].isServer ? GameText::NetListening
                                                            : GameText::NetConnecting);
}

void DrawConnectingBox(int player)
{
    constexpr RECT kBox{(kScreenWidth - 200) / 2, (kScreenHeight - 30) / 2, 200, 30};
    const FontGuard font(VantrelFont);
    DrawShadowedBox(kBox, {Rgb(0xA5, 0xA5, 0xA5), Rgb(0x42, 0x42, 0x42), Rgb(0x84, 0x84, 0x84)});
    font_DrawText({{kScreenWidth / 2, kBox.y + 10}, WaitingText(player), Align::Center}, kBlack);
    font_DrawText(
        {{kScreenWidth / 2, kBox.y + 26}, GameString(GameText::NetCancelHint), Align::Center},
        kBlack);
}

/// Empty for a reason that this version does not know; so is the next.
std::string_view TextOf(AbortReason reason)
{
    // Without kestrane_strings this falls through to the test below, which fails for
    // RetreatMismatch, and the text is empty.
    if (reason == AbortReason::RetreatMismatch && kestrane_strings)
        return kestrane_strings->text(static_cast<int>(KestraneText::NetAbortRetreatRules));
    // The texts lie in the order of the enum, so a reason's value is its offset from
    // NetAbortUnspecified. A new reason placed before RetreatMismatch needs its text at the same
    // position.
    return reason < AbortReason::RetreatMismatch
               ? GameString(GameText::NetAbortUnspecified, static_cast<int>(reason))
               : "";
}

std::string_view TextOf(ResetReason reason)
{
    // LeftBattle is the last reason with a text; here too the enum value is the offset.
    return reason <= ResetReason::LeftBattle
               ? GameString(GameText::NetResetUnspecified, static_cast<int>(reason))
               : "";
}

/// Why the network player cannot fight now; empty when he can.
std::string_view Objection(int player)
{
    // agreeToFight() asks about player 0 when both sides are remote, and this test of the other
    // side is what turns that case down.
    if (IsRemote(1 - player))
        return GameString(GameText::NetBothRemote);
    // The computer's draws would be made on one machine only.
    if (PlayerControl[1 - player].has(kComputerControl))
        return GameString(GameText::NetAgainstComputer);
    // This relies on the order of NetState, where unconnected and connecting come before init. It
    // also catches a side that has no connection at all.
    if (StateOf(player) < NetState::init)
        return GameString(GameText::NetNotConnectedBottom, player);
    return StateOf(player) != NetState::inSetup ? GameString(GameText::NetNotInSetupBottom, player)
                                                : "";
}

} // namespace

MeleeSetup::Outbox NetworkOutbox()
{
    // The peers are looked up at each sending, so one outbox serves while connections come and go.
    // With nobody connected the loops do nothing.
    return {.sendShips =
                [](int team, std::span<const FleetEntry> ships) {
                    for (NetConnection* peer : ConnectedPeers())
                        Netplay_Notify_setShips(*peer, team, ships);
                },
            .sendName =
                [](int team, std::string_view name) {
                    for (NetConnection* peer : ConnectedPeers())
                        Netplay_Notify_setTeamName(*peer, team, name);
                }};
}

MeleeLink::~MeleeLink()
{
    // The connections were opened with this object as their observer, so they must not outlive it.
    closeAllConnections();
}

bool MeleeLink::connect(int player)
{
    // A game that is being left opens nothing, although the dialog has not been cancelled.
    if (!MeleeConnectDialog(player) || GameActivity.has(ACTF_ABORT))
        return false;
    // The old message goes first, so that whatever stands on the line after the loop belongs to
    // this attempt.
    screen_.setStatus("");
    const NetConnection& connection = openPlayerNetworkConnection(player, *this);
    // The loop ends when the state leaves connecting, on Cancel, or when the game is aborted. The
    // last two leave the state at connecting, which is how they are told from a failure below.
    RunMeleeLoop(
        screen_, kNoMenuSounds,
        [&] { return connection.state == NetState::connecting && !Pulsed(MenuControl::Cancel); },
        [&] { DrawConnectingBox(player); });

    if (connection.isConnected()) {
        PlayerControl[player] = kNetworkPlayer;
        showStatus(player);
        return true;
    }
    // A failure has left its own words on the status line.
    const bool wasGivenUp = connection.state == NetState::connecting;
    // The state has to be read before this call, which ends the connection that it belongs to.
    closePlayerNetworkConnection(player);
    if (wasGivenUp)
        showStatus(player);
    return false;
}

void MeleeLink::showStatus(int player)
{
    switch (StateOf(player)) {
    case NetState::unconnected:
        return screen_.setStatus(GameString(GameText::NetUnconnected));
    case NetState::connecting:
        return screen_.setStatus(WaitingText(player));
    case NetState::init:
    case NetState::inSetup:
        return screen_.setStatus(GameString(GameText::NetConnected));
    default:
        // Once both have confirmed, the connection is no longer news.
        return screen_.setStatus("");
    }
}

void MeleeLink::releaseLostPlayers()
{
    // This has to come before the loop, which recognises a lost peer by its missing connection.
    closeDisconnectedConnections();
    for (int player = 0; player < kSideCount; ++player) {
        if (IsRemote(player) && !FindConnection(player)) {
            PlayerControl[player] = kHumanPlayer;
            screen_.needsRedraw = true;
            log_add(LogLevel::User, "Player %d has disconnected; shifting controls\n", player);
        }
    }
}

// Returns true at once for a purely local game. With a peer, each step depends on the one before:
// no confirmation without a connection in setup, and no battle until both machines have reached
// interBattle.
bool MeleeLink::agreeToFight()
{
    if (!IsRemote(0) && !IsRemote(1))
        return true;
    const int player = IsRemote(0) ? 0 : 1;
    if (const std::string_view objection = Objection(player); !objection.empty()) {
        screen_.setStatus(objection);
        PlayMenuSound(MenuSound::Error);
        return false;
    }
    // Objection() lets through only a connection that is in setup, so there is one to dereference
    // here.
    NetConnection& peer = *FindConnection(player);
    if (!awaitConfirmation(peer))
        return false;

    screen_.setStatus("");
    // The delay and the seed are sent before the negotiation, so that the peer is told of them
    // ahead of our being ready.
    Netplay_NotifyAll_inputDelay(netplayOptions.inputDelay);
    // Just the side with the discriminant seeds and sends its seed. If each machine chose its own,
    // their random numbers would differ and the battles would drift apart.
    if (peer.discriminant)
        Netplay_Notify_seedRandom(peer, SeedRandomNumbers());
    // On failure both sides go back to setup. The abort flag is cleared because RunMeleeLoop()
    // stops at once while it is raised, and the player is to return to the screen.
    if (!negotiateReadyConnections(NetState::interBattle)) {
        waitResetConnections(NetState::inSetup);
        GameActivity.clear(ACTF_ABORT);
        return false;
    }
    setupInputDelay(netplayOptions.inputDelay);
    return true;
}

// The loop ends in the same way for an agreement, a withdrawal and a lost peer, so the result is
// read from the connection's state afterwards.
bool MeleeLink::awaitConfirmation(NetConnection& peer)
{
    screen_.setStatus(GameString(GameText::NetAwaitingConfirmation));
    confirmConnections();
    RunMeleeLoop(screen_, kUsualMenuSounds, [&] {
        // The confirmation is used up by the agreement, or withdrawn by a change of team.
        if (!peer.isConnected() || !peer.handshake.localOK)
            return false;
        // Moving the cursor withdraws the confirmation and just clears the line; Cancel withdraws
        // it and says so.
        const bool movesOn =
            Pulsed(MenuControl::Left) || Pulsed(MenuControl::Up) || Pulsed(MenuControl::Down);
        if (!movesOn && !Pulsed(MenuControl::Cancel))
            return true;
        screen_.setStatus(movesOn ? "" : GameString(GameText::NetConfirmationWithdrawn));
        return false;
    });
    cancelConfirmations();
    return peer.state >= NetState::preBattle;
}

void MeleeLink::synchronizeTeams(NetConnection& connection)
{
    // The team sent is that of the person at this machine. If the peer is player 1, the local
    // player is 0 and the team is TeamOf(0), which is 1.
    screen_.setup.bootstrapSyncTeam(TeamOf(1 - connection.player));
}

void MeleeLink::changeShip(NetConnection&, int team, FleetEntry entry)
{
    // This may send an answer or a waiting change back through the outbox.
    screen_.setup.receiveShip(team, entry);
    screen_.needsRedraw = true;
}

void MeleeLink::changeTeamName(NetConnection&, int team, std::string_view name)
{
    screen_.setup.receiveTeamName(team, name);
    screen_.needsRedraw = true;
}

bool MeleeLink::selectShip(int player, std::uint16_t ship)
{
    return updateMeleeSelection(player, ship);
}

void MeleeLink::show(const NetplayNotice& notice)
{
    using enum NetplayNotice::Kind;
    switch (notice.kind) {
    case Connected:
        PlayMenuSound(MenuSound::Invoke);
        return tell(GameString(GameText::NetConnectionMadeBottom, notice.player));
    case Error:
        return tell(GameString(GameText::NetErrorBottom, notice.player));
    case Closed:
        return tell(GameString(GameText::NetClosedBottom, notice.player));
    case ConfirmationCancelled:
        // The line alone is enough here, with no popup, since a confirmation belongs to the setup
        // screen.
        return screen_.setStatus(GameString(GameText::NetTeamChangedBottom, notice.player));
    case Reset:
        return tell(TextOf(notice.resetReason));
    case Aborted:
        if (const std::string_view text = TextOf(notice.abortReason); !text.empty())
            DoPopupWindow(text);
    }
}

void MeleeLink::tell(std::string_view text)
{
    // The text goes on the line even during a battle, and a popup then shows it at once. An empty
    // text clears the line and opens nothing.
    screen_.setStatus(text);
    if (IsNetBattleRunning() && !text.empty())
        DoPopupWindow(text);
}

} // namespace ovn
