// Cuts the peer's bytes into packets and acts on them. The peer is a stranger: every field is
// checked here, and the worst that it can do is to end the connection.

#pragma once

#include "game/fleetmelee/netplay/connection.h"

namespace ovn {

/// Handles the whole packets among `connection.received`, and leaves the rest there.
void HandleReceivedPackets(NetConnection& connection);

} // namespace ovn
