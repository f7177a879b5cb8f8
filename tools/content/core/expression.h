// What may stand between braces in a manifest: a variable, or arithmetic on variables.

#pragma once

#include "core/statement.h"

#include <map>

namespace ovn::content {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces every `{...}` of `text`. A fault is reported against `where`.
std::string Substitute(std::string_view text, const Variables& variables, const Statement& where);

} // namespace ovn::content
