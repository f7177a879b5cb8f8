/*
 * Runs whole battles through BattleHarness, without a player, and checks succession, escape,
 * leftovers of departed ships and the status panel. A test sets options in prepare, places the
 * ships with faceOff, then presses keys or does damage and steps frame by frame until the expected
 * state appears. Options, story flags and the activity are globals that the battle reads, so they
 * have to be set at the right moment around it.
 */
#include "game/battle/checksum.h"
#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/ship_death.h"
#include "game/battle/status_panel.h"
#include "game/battle/weapons.h"
#include "game/shell/options.h"
#include "game/state/story.h"
#include "support/battle_harness.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

constexpr Species kCruiser = Species::Earthling;
using Counts = std::array<int, kSideCount>;

// Deals exactly the hit points that are left, so the ship dies by way of ordinary damage.
void Destroy(ELEMENT& ship)
{
    const ContextGuard context(StatusContext);
    do_damage(ship, ship.hit_points);
}

void AllowRetreat()
{
    opt_retreat = kRetreatUnlimited;
}

/// Until the side's next ship, or the same one again, has been brought in.
[[nodiscard]] bool AwaitSuccessor(BattleHarness& battle, int side)
{
    // The frame is noted first, so that the ship present at the call does not pass for its
    // successor. The result is false if the battle ends or 1000 frames go by.
    const std::uint32_t now = battleFrameCount;
    return battle.runUntil([&] { return !battle.isOver() && battle.ship(side).spawn_frame >= now; },
                           1000);
}

void EscapeAndReturn(BattleHarness& battle)
{
    battle.press(0, kInputEscape);
    ASSERT_TRUE(battle.runUntil([&] { return battle.ship(0).retreating; }, 10));
    // The key is released before the ship comes back, or it would be held down for the returning
    // ship as well.
    battle.press(0, {});
    ASSERT_TRUE(AwaitSuccessor(battle, 0));
}

std::vector<std::uint32_t> ChecksumsOfDuel(std::uint32_t seed, MeleeScale scale, int reticles)
{
    BattleHarness battle({.fleets = {{{kCruiser, kCruiser}, {kCruiser}}},
                          .control = kBestComputers,
                          .seed = seed,
                          .prepare = [=] {
                              optMeleeScale = scale;
                              opt_reticles = reticles;
                          }});
    std::vector<std::uint32_t> checksums;
    // The condition is tested as the battle runs, so it also records the checksums. Comparing
    // whole lists shows a difference even where two duels end alike.
    EXPECT_TRUE(battle.runUntil([&] {
        checksums.push_back(BattleChecksum());
        return battle.isOver();
    }));
    EXPECT_FALSE(BothSidesHaveShips());
    return checksums;
}

TEST(Battle, ComputersFightToTheEndTheSameWayWhateverTheDisplay)
{
    const auto smooth = ChecksumsOfDuel(7, MeleeScale::Smooth, 1);
    EXPECT_EQ(smooth, ChecksumsOfDuel(7, MeleeScale::Step, 0));
    // Another seed must give another list; otherwise the match above would prove nothing.
    EXPECT_NE(smooth, ChecksumsOfDuel(8, MeleeScale::Smooth, 1));
}

TEST(Battle, ShipsFollowEachOtherAfterKillsAndDoubleKills)
{
    BattleHarness battle(
        {.fleets = {{{kCruiser, kCruiser}, {kCruiser, Species::Zedere, kCruiser}}}});
    battle.faceOff(2000);
    Destroy(battle.element(1));
    battle.step();
    EXPECT_EQ(battle_counter, (Counts{2, 2}));
    EXPECT_EQ(battle.crewGauge(1) + battle.energyGauge(1), 0);
    EXPECT_TRUE(battle.ship(0).status.has(kDittyDue));

    ASSERT_TRUE(AwaitSuccessor(battle, 1));
    battle.faceOff(2000);
    EXPECT_EQ(battle.crewGauge(1), 30);
    EXPECT_EQ(battle.energyGauge(1), 10);
    EXPECT_EQ(race_q[1].head->species, Species::None);

    Destroy(battle.element(0));
    Destroy(battle.element(1));
    // Waiting for one side is enough, because the equal spawn frames below show that both
    // successors come in together.
    ASSERT_TRUE(AwaitSuccessor(battle, 0));
    EXPECT_EQ(battle_counter, (Counts{1, 1}));
    EXPECT_EQ(battle.ship(0).spawn_frame, battle.ship(1).spawn_frame);

    battle.faceOff(2000);
    Destroy(battle.element(0));
    battle.step(200);
    EXPECT_TRUE(battle.isOver());
    EXPECT_EQ(battle_counter, (Counts{0, 1}));
    EXPECT_FALSE(GameActivity.has(ACTF_ABORT));
}

TEST(Battle, AShipThatEscapedReturnsAsItLeft)
{
    BattleHarness battle({.prepare = AllowRetreat});
    battle.faceOff(2000);
    // Without regeneration the spent energy stays spent, so 18 - 5 = 13 can still be read 30
    // frames after the return. The crew is 18 - 7 = 11 likewise.
    DescOf(battle.element(0)).characteristics.energy_regeneration = 0;
    battle.ship(0).limpets = 2;
    do_damage(battle.element(0), 7);
    DeltaEnergy(battle.element(0), -5);

    EscapeAndReturn(battle);
    battle.awaitShips();
    battle.step(30);
    EXPECT_EQ(battle_counter, (Counts{1, 1}));
    EXPECT_EQ(battle.crewGauge(0), 11);
    EXPECT_EQ(battle.energyGauge(0), 13);
    EXPECT_EQ(battle.ship(0).limpets, 2);
}

TEST(Battle, OnlyTheSatellitesThatLiveComeBackFromAnEscape)
{
    BattleHarness battle({.fleets = {{{Species::Dared}, {kCruiser}}}, .prepare = AllowRetreat});
    const auto satellites = [&] {
        battle.faceOff(3000);
        battle.step(20);
        std::vector<ELEMENT*> found;
        for (ELEMENT& element : disp_q) {
            if (element.obstacle && !element.isShip())
                found.push_back(&element);
        }
        return found;
    };
    // Each round kills the first satellite and wounds the last, so three are found, then two, then
    // one. The survivor is the one wounded twice: 10 - 3 - 3 leaves 4. This relies on the
    // satellites coming back in their old order.
    for (const std::size_t left : {3, 2}) {
        const std::vector<ELEMENT*> flying = satellites();
        ASSERT_EQ(flying.size(), left);
        do_damage(*flying.front(), 10);
        do_damage(*flying.back(), 3);
        EscapeAndReturn(battle);
    }
    const std::vector<ELEMENT*> flying = satellites();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->hit_points, 4);
}

TEST(Battle, AYWingThatEscapesWithALimpetStillHasBothForms)
{
    BattleHarness battle({.fleets = {{{Species::Verudeve}, {kCruiser}}}, .prepare = AllowRetreat});
    const auto engines = [&]() -> Characteristics& {
        return DescOf(battle.element(0)).characteristics;
    };
    const auto changeForm = [&] {
        battle.faceOff(3000);
        battle.step(80);
        battle.press(0, kInputSpecial);
        battle.step();
        battle.press(0, {});
    };
    changeForm();
    // This slows the changed form alone. After the escape that form must still have 45, and
    // changing back must give the other form's own 20.
    engines().max_thrust = 45;
    EscapeAndReturn(battle);
    battle.awaitShips();
    EXPECT_TRUE(ShowsSpecialImages(battle.element(0)));
    EXPECT_EQ(engines().max_thrust, 45);
    changeForm();
    EXPECT_EQ(engines().max_thrust, 20);
}

TEST(Battle, ADazArrivesEvenWhenItsEnemyHugsThePlanet)
{
    BattleHarness battle({.fleets = {{{kCruiser}, {kCruiser, Species::Daz}}}});
    battle.awaitShips();
    const ELEMENT* planet = FindElement([](const ELEMENT& element) { return element.isPlanet(); });
    Destroy(battle.element(1));
    EXPECT_TRUE(battle.runUntil(
        [&] {
            // Ship 0 is put back beside the planet at each test of the condition, so it cannot
            // drift off and make room. The tail of the queue is the Daz, and until its descriptor
            // is loaded the element of side 1 is not yet the Daz.
            battle.place(0, planet->current.location + POINT{200, 0}, 0);
            return race_q[1].tail->race_desc && battle.element(1).isSolid();
        },
        300));
    EXPECT_GT(Length(WayBetween(battle.element(0), battle.element(1))), 576);
}

TEST(Battle, BlastsDoNotOutliveTheirShipsPictures)
{
    BattleHarness battle({.prepare = AllowRetreat});
    battle.faceOff(2000);
    constexpr int kMark = 77;
    // The animation borrows the ship's own weapon images, and the unusual side number lets it be
    // found again. It would live 5000 frames, far longer than the escape and return can take, so
    // if it is gone, it was removed and did not simply run out.
    AppendElement(Animation(Showing(DescOf(battle.element(0)).weapon_images, 0, {}), 5000, kMark));
    EscapeAndReturn(battle);
    EXPECT_FALSE(FindElement([](const ELEMENT& element) { return element.side == kMark; }));
}

// Shared with the function below, which is called through a plain function pointer and has no
// other way to report.
bool orphanSeen = false;

/// Shots, satellites, turrets, marines and streaks act through their ship's element, so none that
/// can still act may outlive the ship's place in the battle. As a post-processing function this
/// looks once every frame's ships have been handed over to their successors.
void LookForOrphans(ELEMENT&)
{
    for (const ELEMENT& element : disp_q) {
        if (element.parent && !element.parent->ship_element && !element.has(ELEM_VANISHING))
            orphanSeen = true;
    }
}

TEST(Battle, NothingOfAShipActsOnceItHasLeft)
{
    const struct {
        const char* name;
        Species species;
        BattleInput keys;
        int distance; ///< From the enemy once it has warped in; 0 ends it while it warps in.
        int frames;   ///< It is ended after each of so many first frames, one at a time.
    } cases[] = {
        {"warping in, satellites due", Species::Dared, {}, 0, 21},
        {"firing the laser", Species::Dared, kInputWeapon, 2000, 13},
        {"sending marines", Species::Zuz, kInputWeapon | kInputSpecial, 600, 41},
        {"escaping", Species::Zuz, kInputEscape, 2000, 1},
    };
    for (const auto& c : cases) {
        // Each frame gets a battle of its own, so the ship is ended once at each stage of the
        // action. The run then goes on until the second ship, a cruiser, is solid, which covers
        // the whole handover.
        for (int frame = 1; frame <= c.frames; ++frame) {
            BattleHarness battle(
                {.fleets = {{{c.species, kCruiser}, {kCruiser}}}, .prepare = AllowRetreat});
            if (c.distance != 0)
                battle.faceOff(c.distance);
            orphanSeen = false;
            ASSERT_TRUE(AppendElement(
                {.postprocess = LookForOrphans, .flags = ELEM_NO_CONTACT, .life_span = 1}));
            battle.press(0, c.keys);
            battle.step(frame);
            if (!c.keys.has(kInputEscape))
                Destroy(battle.element(0));
            EXPECT_TRUE(battle.runUntil(
                [&] { return battle.ship(0).species == kCruiser && battle.element(0).isSolid(); },
                400))
                << c.name << ", frame " << frame;
            EXPECT_FALSE(orphanSeen) << c.name << ", frame " << frame;
        }
    }
}

TEST(Battle, AnEscortShotDownWhileFleeingIsCountedOnce)
{
    BattleHarness battle({.fleets = {{{kCruiser, kCruiser}, {kCruiser}}},
                          .activity = ACT_ENCOUNTER,
                          .prepare = [] { Story.starbaseAllied.set(); }});
    battle.faceOff(2000);
    battle.press(0, kInputEscape);
    battle.step(5);
    battle.press(0, {});
    // In an encounter a ship that flees is taken off the count at once, so 2 is already 1 here.
    // Its destruction must not lower the count again, yet the next ship must still come in.
    EXPECT_EQ(battle_counter, (Counts{1, 1}));
    Destroy(battle.element(0));
    EXPECT_TRUE(AwaitSuccessor(battle, 0));
    EXPECT_EQ(battle_counter, (Counts{1, 1}));
}

TEST(Battle, EscapeIsAllowedOnlyWhereTheRulesSay)
{
    // Melee goes by the retreat option and its wait: 30 frames have passed when the 40 steps are
    // over, 600 have not. An encounter ignores both and asks whether the starbase is allied and
    // the bomb is absent. The allied and bomb flags are therefore also set in melee rows, where
    // they must make no difference.
    const struct {
        const char* name;
        ActivityWord activity;
        int retreat;
        int wait;
        bool allied;
        bool bomb;
        bool escapes;
    } cases[] = {
        {"melee without the option", ACT_MELEE, kRetreatNever, 0, true, false, false},
        {"melee", ACT_MELEE, kRetreatOnce, 30, false, true, true},
        {"melee, too early", ACT_MELEE, kRetreatOnce, 600, false, false, false},
        {"before the starbase", ACT_ENCOUNTER, kRetreatNever, 0, false, false, false},
        {"after the starbase", ACT_ENCOUNTER, kRetreatNever, 600, true, false, true},
        {"with the bomb", ACT_ENCOUNTER, kRetreatUnlimited, 0, true, true, false},
    };
    for (const auto& c : cases) {
        BattleHarness battle({.activity = c.activity, .prepare = [&] {
                                  opt_retreat = c.retreat;
                                  opt_retreat_wait = c.wait;
                                  if (c.allied)
                                      Story.starbaseAllied.set();
                                  if (c.bomb)
                                      Story.bombCarrier.set();
                              }});
        battle.faceOff(2000);
        battle.press(0, kInputEscape);
        battle.step(40);
        EXPECT_EQ(battle.ship(0).retreating, c.escapes) << c.name;
    }
}

TEST(Battle, NobodyEscapesFromHyperspace)
{
    BattleHarness battle({.prepare = AllowRetreat});
    battle.faceOff(2000);
    // The activity is changed after the battle has been set up as a melee, and changed back before
    // the harness is destroyed at the end of the test.
    GameActivity.set(ACT_HYPERSPACE | ACTF_BATTLE_ON);
    battle.press(0, kInputEscape);
    battle.step(5);
    EXPECT_FALSE(battle.ship(0).retreating);
    GameActivity.set(ACT_MELEE);
}

TEST(Battle, TheFinalOpponentStandsInTheMiddleAndLosesNoCrew)
{
    BattleHarness battle({.activity = ACT_FINAL_BATTLE});
    EXPECT_EQ(battle.element(1).current.location, kArenaCenter);
    battle.step();
    EXPECT_FALSE(DescOf(battle.element(1)).captain_image);
    // The loss is reported as accepted, but the crew stays at 18.
    EXPECT_TRUE(DeltaCrew(battle.element(1), -100));
    EXPECT_EQ(battle.crew(1), 18);
}

TEST(Battle, AnInstantVictoryIsNotFought)
{
    const BattleHarness battle(
        {.activity = ACT_ENCOUNTER, .prepare = [] { instantVictory = true; }});
    EXPECT_TRUE(battle.isOver());
    EXPECT_EQ(battle_counter, (Counts{1, 0}));
    // The flag has been used up by this battle, so it cannot decide the next one.
    EXPECT_FALSE(instantVictory || GameActivity.has(ACTF_ABORT));
}

TEST(StatusPanel, EnergyIsSpentToTheLastUnitAndNoFurther)
{
    BattleHarness battle;
    battle.faceOff(2000);
    const ContextGuard context(StatusContext);
    ELEMENT& ship = battle.element(0);
    // A cost above the 18 in store is refused whole and takes nothing, but marks the ship as low
    // on energy. Spending exactly 18 is allowed and clears the mark, and a gain of 250 stops at
    // 18.
    EXPECT_FALSE(DeltaEnergy(ship, -19));
    EXPECT_TRUE(battle.ship(0).status.has(kLowOnEnergy));
    EXPECT_EQ(battle.energyGauge(0), 18);
    EXPECT_TRUE(DeltaEnergy(ship, -18));
    EXPECT_FALSE(battle.ship(0).status.has(kLowOnEnergy));
    EXPECT_EQ(battle.energyGauge(0), 0);
    EXPECT_TRUE(DeltaEnergy(ship, 250));
    EXPECT_EQ(battle.energyGauge(0), 18);
}

TEST(StatusPanel, ALimpetLandsOnTheSilhouetteWithTheGamesDraws)
{
    BattleHarness battle;
    battle.faceOff(2000);
    const ImageSet slime = SquareMask(3);
    ZEB_SeedRandom(5);
    DrawLimpetMark(battle.element(0), slime);
    const std::uint32_t next = ZEB_Random();
    // The generator is started again from the same seed and three numbers are thrown away. If the
    // next one matches, drawing the mark took exactly three; any other count would shift all later
    // draws.
    ZEB_SeedRandom(5);
    for (int draw = 0; draw < 3; ++draw)
        ZEB_Random();
    EXPECT_EQ(next, ZEB_Random());
}

} // namespace
} // namespace ovn
