// Decides which of the four game channels an effect takes.

#pragma once

#include "libs/sound/effects.h"

#include <array>

namespace ovn {

class ChannelChooser {
public:
    /// The channel that last started this very sound, or else the first idle one, or else the one
    /// that was chosen longest ago.
    int choose(SOUND sound, bool (*isPlaying)(int channel));

private:
    static constexpr std::array<int, 4> kChannels = {1, 2, 3, 4};

    std::array<SOUND, kEffectChannelCount> lastStarted_{};
    std::array<int, kChannels.size()> leastRecentFirst_ = kChannels;
};

} // namespace ovn
