/*
 * Steps a PortraitAnimator through time and compares the cels it stamps with the expected
 * sequence. A COMM_DESC describes the ambient animations, the mouth and the transition, and the
 * animator keeps reading it, so a case can change it halfway. Stamped joins the cels of many steps
 * into one list, which shows their order but not the step each came in.
 */
#include "game/comm/portrait_animation.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

using Frames = std::vector<int>;

constexpr int kStep = 21;
constexpr Delay kAtOnce = {0, 0};
// Lasts 100 steps, so a case can count steps to tell a first run from a repeat.
constexpr Delay kLongPause = {100 * kStep, 0};

Frames Stamped(PortraitAnimator& animator, int steps)
{
    Frames frames;
    for (int i = 0; i < steps; ++i) {
        for (const int frame : animator.step(kStep, false).frames)
            frames.push_back(frame);
    }
    return frames;
}

// The first run comes after a pause of 100 steps and a second would need 100 more, so 150 steps
// hold exactly one. Ping-pong leaves its first cel and comes back to it, a cycle ends on its last.
TEST(PortraitAnimation, EachKindRunsOnceAndRestsOnItsOwnCel)
{
    const auto cycle = [](int kind) {
        COMM_DESC desc{.ambient = {{10, 3, kind, kAtOnce, kLongPause}}};
        PortraitAnimator animator(desc);
        return Stamped(animator, 150);
    };
    EXPECT_EQ(cycle(ANIM_PINGPONG), (Frames{11, 12, 11, 10}));
    EXPECT_EQ(cycle(ANIM_CYCLE), (Frames{10, 11, 12}));
    const Frames random = cycle(ANIM_RANDOM);
    ASSERT_EQ(random.size(), 3U);
    EXPECT_EQ(random.back(), 10);
}

// Both are due after 100 steps. The second finds the first running and waits 100 steps more
// instead of starting as soon as the first ends, so its cels come only after step 201.
TEST(PortraitAnimation, ABlockedAnimationWaitsAWholePause)
{
    COMM_DESC desc{.ambient = {{10, 3, ANIM_CYCLE, kAtOnce, kLongPause},
                               {20, 2, ANIM_CYCLE, kAtOnce, kLongPause, WaitsFor(0)}}};
    PortraitAnimator animator(desc);
    EXPECT_EQ(Stamped(animator, 201), (Frames{10, 11, 12}));
    EXPECT_EQ(Stamped(animator, 2), (Frames{20, 21}));
}

TEST(PortraitAnimation, TheMouthWaitsForHaltingAnimationsToRest)
{
    COMM_DESC desc{.ambient = {{10, 3, ANIM_PINGPONG | ANIM_HALT_FOR_TALK}}, .talk = {1, 2}};
    PortraitAnimator animator(desc);
    EXPECT_EQ(Stamped(animator, 1), Frames{11});
    animator.startTalking();
    // Six cels in five steps: the halting animation finishes its run back to 10 before the mouth
    // moves.
    EXPECT_EQ(Stamped(animator, 5), (Frames{12, 11, 10, 2, 1, 2}));
    animator.stopTalking();
    EXPECT_EQ(Stamped(animator, 3), (Frames{1, 11}));
}

TEST(PortraitAnimation, ASpeakerLeavesByItsOwnTransitionBeforeTheNextComesIn)
{
    COMM_DESC desc{.transition = {10, 3}, .talk = {1, 2}};
    PortraitAnimator animator(desc);
    animator.startTalking();
    EXPECT_TRUE(animator.isSettling());
    EXPECT_EQ(Stamped(animator, 4), (Frames{11, 12, 12, 2}));

    desc.transition = {20, 3, TRANSIT_IN | TRANSIT_OUT};
    desc.talk.first_frame = 5;
    // In order: the old mouth closes on 1, the old transition runs back through 11 and 10, the new
    // one comes in, and the new mouth opens on 6.
    EXPECT_EQ(Stamped(animator, 7), (Frames{1, 11, 10, 21, 22, 22, 6}));

    animator.stopTalking();
    EXPECT_EQ(Stamped(animator, 5), (Frames{5, 21, 20}));
    EXPECT_FALSE(animator.isSettling());
}

TEST(PortraitAnimation, OverlaysNeedAFullRedrawAndColourMapsAreNeverStamped)
{
    COMM_DESC desc{.ambient = {{9, 1}, {1, 2, ANIM_CYCLE | ANIM_PALETTE, {40, 0}}}};
    PortraitAnimator animator(desc);
    const PortraitUpdate update = animator.step(kStep, true);
    // A full redraw stamps the base picture, 0, and then the single-cel overlay. Without one,
    // neither is stamped again.
    EXPECT_EQ(update.frames, (Frames{0, 9}));
    ASSERT_EQ(update.fades.size(), 1U);
    EXPECT_EQ(update.fades[0].entry, 1);
    EXPECT_EQ(update.fades[0].duration, 40);
    EXPECT_EQ(Stamped(animator, 10), Frames{});
}

TEST(PortraitAnimation, AOneOffSwitchesItselfOff)
{
    COMM_DESC desc{.ambient = {{10, 2, ANIM_CYCLE | ANIM_ONCE}}};
    PortraitAnimator animator(desc);
    EXPECT_EQ(Stamped(animator, 10), (Frames{10, 11}));
}

} // namespace
} // namespace ovn
