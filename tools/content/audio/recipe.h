// Reads the recipe of a sound effect or an instrument: one layer a line (see docs/audio.md).

#pragma once

#include "audio/synth.h"
#include "core/statement.h"

namespace ovn::content {

/// `defaults` supplies what a layer's line leaves out.
Patch ParseRecipe(const Statement& recipe, const Layer& defaults);

} // namespace ovn::content
