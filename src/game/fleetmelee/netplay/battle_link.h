// All that the battle loop knows of network play. It makes these calls in every battle and flight,
// never with the graphics lock held; without a connection they succeed at once.

#pragma once

#include "game/battle/input_source.h"

namespace ovn {

/// Makes the rings of delayed input and of checksums, and lets the connections accept a battle's
/// packets.
void BeginNetBattle();
void EndNetBattle();
bool IsNetBattleRunning();

// Each waits for the peer to get this far too, and is false when a connection has been lost.
bool AwaitPeerInBattle();
bool AwaitPeerBetweenShips();

/// After an aborted battle: waits until both machines are back at the setup screen.
void AwaitPeerReset();

/// Sends the checksum of the frame that is about to be computed, and takes in what has arrived.
void BeginNetFrame();

/// Sends a local side's input, and returns the one that has been delayed until this frame.
BattleInput ShareLocalInput(int side, BattleInput input);

/// Once all input is in: sends what is queued, and aborts the battle if the peers have drifted
/// apart.
void EndNetFrame();

/// True on one machine and false on the other, for the connection of a network side.
bool ConnectionDiscriminant(int side);

BattleInput networkBattleInput(const InputContext& context, STARSHIP& ship);

/// Agrees with the peer on the frame in which a dead ship's pause ends. Unlike the rest, this is
/// called in the middle of a frame.
bool battleEndReadyNetwork(const InputContext& context);

} // namespace ovn
