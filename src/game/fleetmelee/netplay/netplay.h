// Network play as the FleetMelee screens see it. There is no network thread: the connections make
// progress only while one of the pumps or waits below runs. Call those without the graphics lock.

#pragma once

#include "game/fleetmelee/netplay/connection.h"

namespace ovn {

/// Listens or calls, as netplayOptions says for that player. `observer` must outlive the
/// connection.
NetConnection& openPlayerNetworkConnection(int player, NetplayObserver& observer);

// Only these three free a connection, and they show nothing. Never call them from an observer.
void closePlayerNetworkConnection(int player);
void closeAllConnections();
void closeDisconnectedConnections();

/// Null when the player has none. One that was lost stays until it is closed.
NetConnection* FindConnection(int player);

/// Those that are connected now.
std::vector<NetConnection*> ConnectedPeers();

/// One pump pass: receives, runs alarms and callbacks, sends, and shows what has come up. It waits
/// at most `timeoutMs` for something to happen.
void netInput(std::uint32_t timeoutMs = 0);
void flushPacketQueues();

/// Pumps in a modal loop until `isDone`.
void PumpUntil(const std::function<bool()>& isDone);

void confirmConnections();
void cancelConfirmations();

/// Agrees on the longest of the delays that the players have asked for.
void setupInputDelay(int localDelay);

/// Waits for the meeting that we have already declared ready for. False when the connection is lost
/// or reset, or the game is aborted, first.
bool waitReady(NetConnection& connection);

/// Meets the peer, or every peer; both machines then enter `target`. False as for waitReady.
bool negotiateReady(NetConnection& connection, NetState target);
bool negotiateReadyConnections(NetState target);

void resetConnections(ResetReason reason);

/// Gives up what the machines were doing, and waits until both are in `target`. A peer that does
/// not answer can be dropped with the cancel key.
void waitResetConnections(NetState target);

// Notifications. They are only queued, and leave with the next flush or pump pass.

/// Sent only in NetState::inSetup, as is the name.
void Netplay_Notify_setShips(NetConnection& connection, int team,
                             std::span<const FleetEntry> ships);
void Netplay_Notify_setTeamName(NetConnection& connection, int team, std::string_view name);
void Netplay_Notify_seedRandom(NetConnection& connection, std::uint32_t seed);
void Netplay_NotifyAll_inputDelay(int delay);
void Netplay_NotifyAll_shipSelected(std::uint16_t ship);
void Netplay_NotifyAll(const Packet& packet);

} // namespace ovn
