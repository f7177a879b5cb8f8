// The versions of the program and of its network protocol.

#pragma once

#include <compare>

namespace ovn {

struct Version {
    int major = 0;
    int minor = 0;
    int patch = 0;

    constexpr auto operator<=>(const Version&) const = default;
};

inline constexpr Version kGameVersion = {0, 7, 0};
inline constexpr const char* kGameVersionText = "0.7.0 + Kestrane v2.08";

inline constexpr Version kNetplayProtocolVersion = {0, 4};
inline constexpr Version kOldestNetplayOpponent = {0, 6, 9};

} // namespace ovn
