// The fingerprint of a battle's state, by which peers notice that they have drifted apart.

#pragma once

#include <cstdint>

namespace ovn {

/// The CRC-32 of the generator's seed and of every element that is not background.
std::uint32_t BattleChecksum();

} // namespace ovn
