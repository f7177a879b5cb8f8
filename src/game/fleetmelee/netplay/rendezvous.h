// The three small protocols that keep two machines in step without a clock: both have reached the
// same point (ready), both give up what they were doing (reset), both accept the teams (confirm).

#pragma once

#include "game/fleetmelee/netplay/connection.h"

namespace ovn {

enum class NotifyRemote : bool { No, Yes };

/// `function` runs once the peer is ready too, which may be at once. It may begin the next meeting.
void Netplay_localReady(NetConnection& connection, RendezvousFunction function,
                        NotifyRemote notify);
void Netplay_remoteReady(NetConnection& connection);

void Netplay_localReset(NetConnection& connection, ResetReason reason);
void Netplay_remoteReset(NetConnection& connection, ResetReason reason);

/// Once both sides have reset: forgets every meeting that was under way, and enters `state`.
void Netplay_completeReset(NetConnection& connection, NetState state);

/// False from the peer's reset until ours is complete; what it sends meanwhile is left for then.
bool IsListening(const NetConnection& connection);

void Netplay_confirm(NetConnection& connection);
void Netplay_cancelConfirmation(NetConnection& connection);

// The handshake's packets. Each gives false when the packet has no place at this point.
bool Netplay_remoteConfirmed(NetConnection& connection);
bool Netplay_remoteAgreed(NetConnection& connection);
bool Netplay_remoteCancelled(NetConnection& connection);
bool Netplay_cancelAcknowledged(NetConnection& connection);

} // namespace ovn
