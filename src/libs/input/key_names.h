// The names by which key files and the setup menu know the keys.

#pragma once

#include <string_view>

namespace ovn {

/// "Unknown" for an SDL key symbol that has no name.
std::string_view VControl_code2name(int symbol);

/// Ignores letter case. 0 for a name that no key has.
int VControl_name2code(std::string_view name);

} // namespace ovn
