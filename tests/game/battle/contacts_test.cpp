/*
 * Puts bodies, ships and shots on a battle stage, runs it for some frames and checks what their
 * contacts did to hit points, crew, velocity and place. AddBody and MakeFastShot build the simple
 * elements, which the cases keep hold of and read again after the frames have run. BattleHarness
 * is used where real ships are needed. The stage or harness comes first in each case, because
 * elements and pictures are made on top of it.
 */
#include "game/battle/effects.h"
#include "game/battle/neutral_objects.h"
#include "game/battle/ship.h"
#include "game/battle/space.h"
#include "game/battle/tactics.h"
#include "game/battle/weapons.h"
#include "support/battle_harness.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

// More than the 3 points that one shot takes, so a body outlives the hit and its loss can still be
// read.
constexpr int kToughness = 10;

POINT At(int x, int y = 0)
{
    return kArenaCenter + PixelsToWorld({x, y});
}

ELEMENT& AddBody(const ImageSet& mask, POINT location, int mass = 5)
{
    ELEMENT& body = *AppendElement({.collision = collision,
                                    .side = kNeutralSide,
                                    .life_span = kNormalLife,
                                    .hit_points = kToughness,
                                    .mass = ToByte(mass),
                                    .current = Showing(mask, 0, location)});
    SetUpElement(body);
    return body;
}

/// One pixel, flying 30 pixels to the right in every frame.
ELEMENT* MakeFastShot(POINT from)
{
    // Speed is in world units, 4 to a pixel, so 120 makes 30 pixels a frame. Five frames of life
    // give a reach of 150 pixels.
    return initialize_missile({.next = {from}}, {.facing = kFacingRight,
                                                 .speed = 120,
                                                 .life = 5,
                                                 .damage = 3,
                                                 .image_set = &Space.stars_in_space});
}

POINT VelocityOf(const ELEMENT& element)
{
    return GetCurrentVelocityComponents(element.velocity);
}

// From column -47 the shot comes to -17 and then to 13, so it never rests on the wall's column 0.
// Only a check along the path finds the hit in rows 1 and -1. Row 0 is the gap and row 2 is past
// the wall's end.
TEST(Contacts, AFastShotPassesAGapButStopsAtAOnePixelWall)
{
    for (const auto& [y, damage] : {std::pair{0, 0}, {1, 3}, {-1, 3}, {2, 0}}) {
        const BattleStage stage;
        const ImageSet hull = DrawMask({"#", ".", "#"});
        const ELEMENT& wall = AddBody(hull, At(0));
        Launch(MakeFastShot(At(-47, y)));
        stage.redraw(6);
        EXPECT_EQ(kToughness - wall.hit_points, damage) << "in row " << y;
    }
}

TEST(Contacts, AShotHitsTheNearerOfTwoWhateverTheListOrder)
{
    // The letters start out sorted, so next_permutation goes through all six orders of adding the
    // far body, the near body and the shot. One step of 30 pixels spans both bodies, at 10 and 20,
    // so distance has to decide.
    std::string order = "fns";
    do {
        const BattleStage stage;
        const ImageSet hull = SquareMask(3);
        const ELEMENT* near = nullptr;
        const ELEMENT* far = nullptr;
        for (const char which : order) {
            if (which == 's')
                Launch(MakeFastShot(At(0)));
            else
                (which == 'n' ? near : far) = &AddBody(hull, At(which == 'n' ? 10 : 20));
        }
        stage.redraw(4);
        EXPECT_EQ(near->hit_points, kToughness - 3) << order;
        EXPECT_EQ(far->hit_points, kToughness) << order;
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(Contacts, TwoShipsBounceByMass)
{
    BattleHarness battle;
    battle.faceOff(400);
    battle.element(0).mass = 2;
    battle.element(1).mass = 6;
    SetVelocityVector(battle.element(0).velocity, 40, kFacingRight);
    ASSERT_TRUE(battle.runUntil([&] { return IsMoving(battle.element(1).velocity); }, 20));

    // An elastic bounce with masses 2 and 6 and a speed of 40 gives (2 - 6) / 8 * 40 = -20 and 2 *
    // 2 / 8 * 40 = 20.
    EXPECT_EQ(VelocityOf(battle.element(0)), (POINT{-20 * kVelocityScale, 0}));
    EXPECT_EQ(VelocityOf(battle.element(1)), (POINT{20 * kVelocityScale, 0}));
    EXPECT_EQ(battle.element(1).thrust_wait, 3);
    EXPECT_EQ(battle.crew(0), 18);
}

TEST(Contacts, GravityPullsAt255PixelsAndNotAt256)
{
    const BattleStage stage;
    const ImageSet rock = SquareMask(3);
    spawn_planet();
    disp_q.head->current.location = {40, 4000};
    // Across the arena's edge this is 255 pixels to the left of the planet, so the pull is to the
    // right, the short way round.
    const ELEMENT& acrossTheEdge = AddBody(rock, {kArenaWidth + 40 - 4 * 255, 4000});
    const ELEMENT& outside = AddBody(rock, {40 + 4 * 256, 4000});
    // The reach is a circle, not a square: 181 squared twice is 65522, more than 255 squared,
    // 65025.
    const ELEMENT& inTheCorner = AddBody(rock, {40 + 4 * 181, 4000 + 4 * 181});
    stage.redraw();
    EXPECT_EQ(VelocityOf(acrossTheEdge), (POINT{kVelocityScale, 0}));
    EXPECT_FALSE(IsMoving(outside.velocity));
    EXPECT_FALSE(IsMoving(inTheCorner.velocity));
}

TEST(Contacts, ThePlanetTakesAQuarterOfTheCrewAndStaysPut)
{
    BattleHarness battle;
    battle.faceOff(3000);
    spawn_planet();
    ELEMENT& planet = *disp_q.tail;
    planet.current.location = battle.element(0).current.location + POINT{0, 400};
    ASSERT_TRUE(battle.runUntil([&] { return battle.crew(0) != 18; }, 100));
    // A quarter of 18 is 4.5, of which 4 are lost.
    EXPECT_EQ(battle.crew(0), 14);
    EXPECT_EQ(battle.crewGauge(0), 14);
    EXPECT_LT(VelocityOf(battle.element(0)).y, 0);
    EXPECT_FALSE(IsMoving(planet.velocity));
}

TEST(Contacts, ATurnIntoAnotherHullIsTakenBack)
{
    const BattleStage stage;
    const ImageSet block = SquareMask(3);
    ImageSet bar = SquareMask(3, 2);
    // Moves the second picture to columns 2 to 4, into the block around column 4. The first
    // picture is clear of it, so only the turn makes them overlap.
    SetFrameHot(bar[1], {-2, 1});
    ELEMENT& turner = AddBody(bar, At(0));
    turner.preprocess = animation_preprocess;
    AddBody(block, At(4));
    stage.redraw();
    EXPECT_EQ(GetFrameIndex(turner.current.image), 0);
}

TEST(Contacts, ShotsMadeAfterTheScrollAreNotScrolledAgain)
{
    BattleHarness battle;
    battle.faceOff(800);
    SetVelocityVector(battle.element(1).velocity, 40, 0);
    // The mines get no speed, so they must lie exactly where the ship is. Scrolling them a second
    // time would show as a distance between them.
    DescOf(battle.element(0)).hooks.init_weapon = [](ELEMENT& ship) -> Salvo {
        const MISSILE_INIT mine{.life = 9};
        return {initialize_missile(ship, mine), initialize_missile(ship, mine)};
    };
    battle.press(0, kInputWeapon);
    battle.step();
    int shots = 0;
    for (const ELEMENT& element : disp_q) {
        if (element.current.farray == &DescOf(battle.element(0)).weapon_images) {
            EXPECT_EQ(element.current.location, battle.element(0).current.location);
            ++shots;
        }
    }
    EXPECT_EQ(shots, 2);
}

TEST(Contacts, ADestroyedAsteroidIsReplacedAsSoonAsThereIsRoom)
{
    const BattleStage stage;
    spawn_asteroid();
    do_damage(*disp_q.head, 1);
    stage.redraw();
    ELEMENT* filler = nullptr;
    // Takes every free element until none is left, so the replacement asteroid has no room. It
    // must still be pending after 20 frames, and come once a single element is given back.
    while (ELEMENT* element = AllocElement())
        filler = element;
    stage.redraw(20);
    const auto isAsteroid = [](const ELEMENT& element) { return element.obstacle; };
    EXPECT_FALSE(FindElement(isAsteroid));
    FreeElement(filler);
    stage.redraw();
    EXPECT_TRUE(FindElement(isAsteroid));
}

TEST(Contacts, ThrownOutCrewDriftToTheAttacker)
{
    BattleHarness battle;
    battle.faceOff(400);
    // Leaves 13 aboard, below the 18 at the start, so there is room for the three who drift over:
    // 13 + 3 = 16.
    DeltaCrew(battle.element(0), -5);
    AbandonShip(battle.element(1), battle.element(0), 3);
    EXPECT_EQ(battle.crew(1), 15);
    ASSERT_TRUE(battle.runUntil([] { return !FindElement(IsDriftingCrew); }, 200));
    EXPECT_EQ(battle.crew(0), 16);
}

// A result of 0 means no contact. The shot from -200 would need 200 pixels but lives for only 150,
// so the 60 frames asked for don't help it. The margin widens the target: 30 rows away counts
// within 160 world units, or 40 pixels, and 50 rows away does not.
TEST(Intercept, ForeseesTheFrameOfAHit)
{
    const BattleStage stage;
    const ImageSet hull = DrawMask({"#", ".", "#"});
    const ELEMENT& wall = AddBody(hull, At(0));
    const struct {
        POINT from;
        int margin;
        int frame;
    } cases[] = {
        {At(-47, 1), 0, 3}, {At(-47, 0), 0, 0},    {At(-47, 30), 160, 2},  {At(-200, 1), 0, 0},
        {At(40, 1), 0, 0},  {At(-47, 50), 160, 0}, {At(-47, 0), 24000, 1},
    };
    for (const auto& c : cases) {
        ELEMENT* shot = MakeFastShot(c.from);
        SetUpElement(*shot);
        EXPECT_EQ(PlotIntercept(*shot, wall, 60, c.margin), c.frame) << &c - cases;
    }
}

} // namespace
} // namespace ovn
