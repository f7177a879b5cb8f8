// Functions that run at the next processing point, and not inside the code that asked for them.
// For the game thread only.

#pragma once

#include <cstdint>
#include <functional>

namespace ovn {

enum class CallbackID : std::uint64_t { None };

/// Empties the queue.
void Callback_init();

CallbackID Callback_add(std::function<void()> callback);

/// False when the callback is not waiting any more.
bool Callback_remove(CallbackID id);

/// Runs what was queued before this call, in order.
void Callback_process();

} // namespace ovn
