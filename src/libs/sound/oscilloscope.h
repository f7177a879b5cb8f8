// The trace of what is being heard, for the conversation screen.

#pragma once

#include <cstdint>
#include <span>

namespace ovn {

/// Gives each column a y from 0 to `height` - 1, where `height` / 2 is silence. Traces the speech,
/// or the music when speech is muted or has no voice. Returns false, with `columns` untouched, when
/// there is nothing to trace.
bool GraphForegroundStream(std::span<std::uint8_t> columns, int height);

} // namespace ovn
