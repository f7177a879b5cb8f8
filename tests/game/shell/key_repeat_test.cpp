/*
 * Feeds held keys to a KeyRepeater tick by tick and checks at which ticks a pulse comes through.
 */
#include "game/shell/key_repeat.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

using Times = std::vector<TimeCount>;

/// When `watched` pulses, with up held from the start and left from tick 100.
Times PulsesOf(MenuControl watched, KeyRepeat repeat, TimeCount end)
{
    KeyRepeater repeater;
    repeater.configure(repeat, 0);
    Times pulses;
    for (TimeCount now = 0; now < end; ++now) {
        INPUT_STATE held;
        held.menu[MenuControl::Up] = 1;
        held.menu[MenuControl::Left] = now >= 100;
        if (repeater.update(held, now).menu[watched])
            pulses.push_back(now);
    }
    return pulses;
}

TEST(KeyRepeat, EachKeySpeedsUpOnItsOwnTimer)
{
    // The gaps shrink by 70, from 420 down to 70, where they stay.
    EXPECT_EQ(PulsesOf(MenuControl::Up, kMenuKeyRepeat, 1600),
              (Times{0, 420, 770, 1050, 1260, 1400, 1470, 1540}));
    EXPECT_EQ(PulsesOf(MenuControl::Left, kMenuKeyRepeat, 600), (Times{100, 520}));
}

TEST(KeyRepeat, ASecondKeyJoinsTheCommonRhythm)
{
    // Pressed at 100, left waits for the common pulse at 105; the next gaps are 98 and 91.
    EXPECT_EQ(PulsesOf(MenuControl::Left, kCursorKeyRepeat, 300), (Times{105, 203, 294}));
}

} // namespace
} // namespace ovn
