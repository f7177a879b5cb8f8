// The small counters that pace a battle. Their widths are part of the rules, so values enter them
// through an explicit narrowing that wraps.

#pragma once

#include <cstdint>

namespace ovn {

inline constexpr int kBattleFramesPerSecond = 24;

constexpr std::uint8_t ToByte(std::int64_t value)
{
    return static_cast<std::uint8_t>(value);
}

constexpr std::uint16_t ToWord(std::int64_t value)
{
    return static_cast<std::uint16_t>(value);
}

constexpr std::int16_t ToSignedWord(std::int64_t value)
{
    return static_cast<std::int16_t>(value);
}

/// One frame of a wait: true when it had run out already, else it is shortened by one.
constexpr bool CountDown(std::uint8_t& wait)
{
    if (wait == 0)
        return true;
    --wait;
    return false;
}

/// True once every `pause` + 1 frames: a wait that starts again as soon as it has run out.
constexpr bool EveryPause(std::uint8_t& wait, int pause)
{
    if (!CountDown(wait))
        return false;
    wait = ToByte(pause);
    return true;
}

} // namespace ovn
