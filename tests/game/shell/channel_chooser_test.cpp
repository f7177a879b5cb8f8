/*
 * Checks in what order of preference a ChannelChooser gives channels to sounds.
 */
#include "game/shell/channel_chooser.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

TEST(ChannelChooser, PrefersTheSameSoundThenSilenceThenTheOldest)
{
    std::array<char, 6> places{};
    const auto sound = [&](int number) { return reinterpret_cast<SOUND>(&places[number]); };
    const auto allBusy = [](int) { return true; };
    const auto thirdIsIdle = [](int channel) { return channel != 3; };

    ChannelChooser chooser;
    EXPECT_EQ(chooser.choose(sound(0), allBusy), 1);
    EXPECT_EQ(chooser.choose(sound(1), thirdIsIdle), 3);
    EXPECT_EQ(chooser.choose(sound(2), allBusy), 2);
    EXPECT_EQ(chooser.choose(sound(0), thirdIsIdle), 1);
    EXPECT_EQ(chooser.choose(sound(3), allBusy), 4);
    // The channels were last chosen in the order 3, 2, 1, 4, so 3 is the oldest. Playing sound 0
    // again had renewed channel 1.
    EXPECT_EQ(chooser.choose(sound(4), allBusy), 3);
}

} // namespace
} // namespace ovn
