// Waiting for a key, or for all keys to be let go. No wait outlasts ACTF_ABORT or the closing of
// the window; each returns whether what it waited for came about.

#pragma once

#include "game/shell/modal_loop.h"

namespace ovn {

/// A duration or a deadline that never comes.
inline constexpr TimeCount kForever = ~TimeCount{0};

/// Whether a key that is already held counts, or must be let go first.
enum class Press : bool { Any, New };

bool WaitForAnyButton(Press press, TimeCount duration, ResetInput reset);
bool WaitForAnyButtonUntil(Press press, TimeCount deadline, ResetInput reset);

bool WaitForNoInput(TimeCount duration, ResetInput reset);
bool WaitForNoInputUntil(TimeCount deadline, ResetInput reset);

/// Seeds the game's generator from the clock. Returns the seed, which a network peer needs too.
std::uint32_t SeedRandomNumbers();

} // namespace ovn
