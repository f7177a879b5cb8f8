/*
 * Picks a channel by searching for the same sound, then an idle channel, then the longest
 * unchosen, and records the choice for next time.
 */
#include "game/shell/channel_chooser.h"

#include <algorithm>

namespace ovn {

int ChannelChooser::choose(SOUND sound, bool (*isPlaying)(int channel))
{
    auto found = std::find_if(kChannels.begin(), kChannels.end(),
                              [&](int channel) { return lastStarted_[channel] == sound; });
    if (found == kChannels.end())
        found = std::find_if_not(kChannels.begin(), kChannels.end(), isPlaying);
    const int channel = found == kChannels.end() ? leastRecentFirst_.front() : *found;

    lastStarted_[channel] = sound;
    const auto place = std::find(leastRecentFirst_.begin(), leastRecentFirst_.end(), channel);
    // The chosen channel goes last: choosing 2 turns {1, 2, 3, 4} into {1, 3, 4, 2}.
    std::rotate(place, place + 1, leastRecentFirst_.end());
    return channel;
}

} // namespace ovn
