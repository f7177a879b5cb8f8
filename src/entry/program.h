// The life of the main thread. All game logic runs on the game thread; this one pumps events,
// creates and joins threads, and executes the queued drawing.

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ovn {

/// Starts every service and requests the game thread. When the command line calls for no game, or
/// is wrong, it returns the exit status instead.
std::optional<int> StartProgram(const std::vector<std::string>& arguments);

/// Returns false once the game thread has finished.
bool RunMainLoopPass();

/// Releases the services and returns the exit status.
int ShutDownProgram();

} // namespace ovn
