// The credits.

#pragma once

namespace ovn {

/// Out-takes are conversations that play while the credits roll, after the game has been won.
enum class OutTakes : bool { No, Yes };

void Credits(OutTakes outTakes);

} // namespace ovn
