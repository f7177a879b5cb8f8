// The steps that take their pixels from a drawing: `layer` renders it, and `master` reads the
// committed rendering of it.

#pragma once

#include "core/job.h"

namespace ovn::content {

/// Renders again each master that `asset` uses and whose drawing has changed. Returns their paths.
std::vector<std::string> RenewMasters(const Statement& asset);

} // namespace ovn::content
