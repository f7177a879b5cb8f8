// Reads manifests: indented statements, with loops, variables and macros (see docs/content.md).

#pragma once

#include "core/statement.h"

namespace ovn::content {

/// The statements of `text`, with `for`, `let`, `define`, `include` and all braces worked out.
std::vector<Statement> ParseManifest(const std::string& file, std::string_view text);

} // namespace ovn::content
