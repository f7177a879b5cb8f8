// Running a program in a real window that nobody sees.

#pragma once

#include <string>

namespace ovn {

/// Goes before a shell command. Tests that start together look for a free display from different
/// numbers, and the server must not reset between the two connections that SDL makes.
inline const std::string kUnderXvfb =
    "xvfb-run -n $((100 + $$ % 900)) -a -s '-screen 0 640x480x24 -noreset' ";

} // namespace ovn
