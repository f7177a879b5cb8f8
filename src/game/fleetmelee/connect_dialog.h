// The box in which a player chooses to wait for a network peer or to call one.

#pragma once

namespace ovn {

/// False when the player cancelled. True when a connection is to be opened, as netplayOptions now
/// says for that side, and also when the dialog ended because the game is being left.
bool MeleeConnectDialog(int side);

} // namespace ovn
