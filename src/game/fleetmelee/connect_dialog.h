// The box in which a player chooses to wait for a network peer or to call one.

#pragma once

namespace ovn {

/// True when a connection is to be opened, as netplayOptions now says for that side.
bool MeleeConnectDialog(int side);

} // namespace ovn
