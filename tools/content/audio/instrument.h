// The music's instruments: recipes, shared by all tunes, that are sampled into each module.

#pragma once

#include "audio/tracker_module.h"
#include "core/statement.h"

namespace ovn::content {

/// Samples the instrument at `rootPitch`. Sampling near the notes that it will play keeps its
/// timbre and its envelope as the recipe gives them.
ModuleInstrument SampleInstrument(const Statement& recipe, int rootPitch);

} // namespace ovn::content
