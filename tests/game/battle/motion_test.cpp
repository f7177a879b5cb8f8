/*
 * Checks the arithmetic beneath a battle: angles, velocities with fractions, thrust, the camera's
 * zoom and scroll, and the checksum over the battle's state. The expected values are exact almost
 * everywhere, since rounding that differs by one unit would change both the motion and the
 * checksum.
 */
#include "game/battle/checksum.h"
#include "game/battle/ship.h"
#include "game/battle/view.h"
#include "game/shell/options.h"
#include "support/battle_harness.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace ovn {
namespace {

// Angle 0 points up, towards negative y, and angles grow clockwise, so {1, 0} is a quarter circle.
// The loop starts below zero to cover angles that must be normalized first.
TEST(Angles, ArctanUndoesTheSineTable)
{
    EXPECT_EQ(ARCTAN({0, 0}), kNoDirection);
    EXPECT_EQ(ARCTAN({1, 0}), kQuarterCircle);
    EXPECT_EQ(Polar(0, 100), (POINT{0, -100}));
    for (int angle = -kAngleCount; angle < kAngleCount; ++angle)
        EXPECT_EQ(ARCTAN(Polar(angle, 1000)), NormalizeAngle(angle));
}

// A component is a whole step per frame plus a remainder in parts of kVelocityScale, 32. For -33
// that is -1 a frame and one further unit somewhere in 32 frames, so after 32 frames the way must
// equal the component exactly.
TEST(Velocity, FractionsAddUpExactlyInBothDirections)
{
    for (const POINT components : {POINT{-33, 0}, {33, -1}, {-64, 31}, {3839, -3839}}) {
        VELOCITY_DESC velocity;
        SetVelocityComponents(velocity, components);
        EXPECT_EQ(GetCurrentVelocityComponents(velocity), components);
        POINT way;
        for (int frame = 0; frame < kVelocityScale; ++frame)
            way += GetNextVelocityComponents(velocity, 1);
        EXPECT_EQ(way, components);

        DeltaVelocityComponents(velocity, -components);
        EXPECT_EQ(velocity.travel_angle, kNoDirection);
    }
}

TEST(Thrust, ReachesTopSpeedAndPassesItOnlyInAGravityWell)
{
    VELOCITY_DESC velocity;
    // The top speed is no multiple of the increment: steps of 5 reach 20, and the last one has to
    // be cut to end at 24.
    Thrust thrust{.facing = kFacingRight, .increment = 5, .max_speed = 24};
    const auto speedAfterBurning = [&](ShipStatus extra) {
        // Each burn's status is fed into the next, as the limit depends on it. With the gravity
        // well added every time, the speed can grow well past 24.
        for (int i = 0; i < 100; ++i)
            thrust.status = inertial_thrust(velocity, thrust) | extra;
        return Length(GetCurrentVelocityComponents(velocity)) / kVelocityScale;
    };
    EXPECT_EQ(speedAfterBurning({}), 24);
    EXPECT_EQ(thrust.status, kAtMaxSpeed);

    thrust.facing = kFacingAft;
    EXPECT_LE(speedAfterBurning({}), 24);
    EXPECT_EQ(AngleToFacing(velocity.travel_angle), kFacingAft);

    EXPECT_NEAR(speedAfterBurning(kInGravityWell), 70, 2);
    EXPECT_TRUE(thrust.status.has(kBeyondMaxSpeed));
}

// Stepped zoom has slack so that it does not flicker. At 256 it holds up to 1024 by 960, but from
// 512 it returns only when the spread is down to 928 by 880; at 932 it stays. Smooth zoom follows
// the spread, 1000 giving 500, and is held between 256 and 1024.
TEST(View, ZoomsToFitBothShips)
{
    const BattleStage stage;
    const struct {
        MeleeScale scale;
        POINT spread;
        int current;
        int zoom;
    } cases[] = {
        {MeleeScale::Step, {1024, 960}, 256, 256}, {MeleeScale::Step, {0, 964}, 256, 512},
        {MeleeScale::Step, {2052, 0}, 256, 1024},  {MeleeScale::Step, {932, 0}, 512, 512},
        {MeleeScale::Step, {928, 880}, 512, 256},  {MeleeScale::Smooth, {100, 100}, 700, 256},
        {MeleeScale::Smooth, {1000, 0}, 256, 500}, {MeleeScale::Smooth, {0, 3000}, 256, 1024},
    };
    for (const auto& c : cases) {
        optMeleeScale = c.scale;
        EXPECT_EQ(CalcReduction(c.spread, c.current), c.zoom) << c.spread.x << ", " << c.spread.y;
    }
}

TEST(View, CentresOnTwoShipsAcrossTheEdgeButFollowsOneSlowly)
{
    const BattleStage stage;
    Camera camera;
    camera.watch({100, 1000});
    camera.watch({kArenaWidth - 60, 1000});
    const View both = camera.settle();
    EXPECT_EQ(both.zoom, kClosestZoom);
    // Across the edge, kArenaWidth - 60 is the same as -60, so the middle between the ships is
    // (100 - 60) / 2 = 20.
    EXPECT_EQ(both.toWindow(POINT{20, 1000} + both.scroll), kBattleWindow.center());

    camera.watch({0, kArenaHeight - 4});
    EXPECT_EQ(camera.settle().scroll, (POINT{108, -100}));
}

TEST(BattleChecksum, CoversTheSeedAndEachFieldInTheAgreedOrder)
{
    const BattleStage stage;
    ZEB_SeedRandom(0x04030201);
    ELEMENT* element = AppendElement({.flags = ELEM_TIMED,
                                      .life_span = 5,
                                      .hit_points = 6,
                                      .mass = 7,
                                      .turn_wait = 8,
                                      .thrust_wait = 9,
                                      .current = {{10, -1}},
                                      .next = {{0x0102, 12}}});
    SetVelocityComponents(element->velocity, {-33, 0});
    // Background elements are left out of the checksum, so this one adds no bytes below.
    AppendElement({.flags = ELEM_BACKGROUND});

    const std::vector<std::uint8_t> bytes = {
        1,  2, 3,    4,                          // seed
        0,  4, 5,    0,    6,    0, 7,  8, 9,    // flags to thrust_wait
        48, 0, 0xFF, 0xFF, 0,    0, 1,  0, 0, 0, // angle, whole parts, fractions
        0,  0, 0,    0,    0xFF, 2, 1,  0,       // errors, steps
        10, 0, 0xFF, 0xFF, 2,    1, 12, 0,       // locations
    };
    EXPECT_EQ(BattleChecksum(), crc32_z(0, bytes.data(), bytes.size()));
    // Seeding returns the seed it replaces, which shows that taking the checksum did not move the
    // generator on.
    EXPECT_EQ(ZEB_SeedRandom(1), 0x04030201u);
}

} // namespace
} // namespace ovn
