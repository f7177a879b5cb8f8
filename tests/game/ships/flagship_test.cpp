/*
 * Checks how the flagship's modules become battle characteristics, and then plays the final battle
 * against the platform. Fit writes an outfit into the global GlobData.sis. The build test calls
 * init_sis straight after it, while the battles pass it to the harness as their prepare step.
 * Later checks scan the shared display queue disp_q for shots, generators and defenders, told
 * apart by side, parent, solidity and image set.
 */
#include "game/battle/arena.h"
#include "game/battle/weapons.h"
#include "game/ships/designs.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "support/battle_harness.h"

#include <gtest/gtest.h>

#include <map>

namespace ovn {
namespace {

using Outfit = std::map<int, Module>;

// Starts from a bare ship with 50 crew, so that nothing carries over from the test before. The
// outfit is written last and may therefore replace the crew quarters in slot 1.
void Fit(const Outfit& outfit, int thrusters = 0, int jets = 0)
{
    SIS_STATE& sis = GlobData.sis;
    sis.crew = 50;
    sis.module_slots.fill(NO_MODULE);
    sis.drive_slots.fill(NO_DRIVE);
    sis.jet_slots.fill(NO_JET);
    std::fill_n(sis.drive_slots.begin(), thrusters, MOD_THRUSTER);
    std::fill_n(sis.jet_slots.begin(), jets, MOD_JETS);
    sis.module_slots[1] = MOD_CREW_QUARTERS;
    for (const auto& [slot, kind] : outfit)
        sis.module_slots[slot] = kind;
}

// Fills slots from 2 upwards and overwrites whatever others holds there: a count of 9 takes slots
// 2 to 10. Modules passed in others must lie beyond that run to survive.
Outfit Several(int count, Module kind, Outfit others = {})
{
    for (int slot = 2; slot < 2 + count; ++slot)
        others[slot] = kind;
    return others;
}

BattleSetup Duel(const Outfit& outfit)
{
    return {.fleets = {{{Species::Flagship}, {Species::Earthling}}},
            .activity = ACT_ENCOUNTER,
            .prepare = [=] { Fit(outfit); }};
}

int Count(const std::function<bool(const ELEMENT&)>& matches)
{
    return static_cast<int>(std::count_if(disp_q.begin(), disp_q.end(), matches));
}

TEST(Flagship, IsBuiltFromItsOutfit)
{
    const auto build = [](const Outfit& outfit, int thrusters = 0, int jets = 0) {
        Fit(outfit, thrusters, jets);
        return init_sis().characteristics;
    };
    GameActivity.set(ACT_ENCOUNTER);
    EXPECT_EQ(build({}).max_thrust, 12);
    EXPECT_EQ(build({}, 1).max_thrust, 16);
    EXPECT_EQ(build({}, 11).thrust_wait, 1);
    EXPECT_EQ(build({}, 0, 8).turn_wait, 1);
    EXPECT_EQ(build(Several(5, MOD_CHARGER)).energy_wait, 4);
    EXPECT_EQ(build(Several(2, MOD_REGENERATOR)).energy_regeneration, 3);
    EXPECT_EQ(build(Several(9, MOD_POINT_DEFENSE)).special_energy_cost, 8);
    EXPECT_EQ(build({{7, MOD_WEAPON_3}}).weapon_energy_cost, 1);
    EXPECT_EQ(build({{14, MOD_WEAPON_1}}).weapon_energy_cost, 3);
    // Four trackers raise the cost of the same single weapon from 3 to 12.
    EXPECT_EQ(build(Several(4, MOD_TRACKER, {{14, MOD_WEAPON_1}})).weapon_energy_cost, 12);
    GameActivity.set(ACT_HYPERSPACE);
    EXPECT_EQ(build({}).max_thrust, 8);
}

TEST(Flagship, EachMountingFiresItsOwnWay)
{
    BattleHarness battle(
        Duel({{15, MOD_WEAPON_3}, {14, MOD_WEAPON_2}, {13, MOD_WEAPON_1}, {0, MOD_WEAPON_1}}));
    battle.faceOff(3000);
    battle.place(0, battle.element(0).current.location, 0);
    battle.press(0, kInputWeapon);
    battle.step();
    // Keyed by facing, so two shots flying the same way would leave one entry. Of the sixteen
    // facings 0 is the bow here and 8 the stern, which puts 15 and 1 on either side of the bow.
    std::map<int, int> damageByFacing;
    for (const ELEMENT& shot : disp_q) {
        if (shot.has(ELEM_TIMED) && shot.isSolid())
            damageByFacing[shot.travelFacing()] = shot.mass;
    }
    EXPECT_EQ(damageByFacing,
              (std::map<int, int>{{0, 6}, {1, 4}, {4, 2}, {8, 2}, {12, 2}, {15, 4}}));
    EXPECT_EQ(battle.energy(0), 42 - 15);
}

TEST(Flagship, OnlyTrackedShotsHitWhatIsOffTheBow)
{
    for (const int trackers : {0, 3}) {
        BattleHarness battle(Duel(Several(trackers, MOD_TRACKER, {{15, MOD_WEAPON_3}})));
        battle.faceOff(900);
        // Turns the ship to facing 3, off its target, so that an untracked shot flies past. The
        // run with no trackers proves that the miss is real.
        battle.place(0, battle.element(0).current.location, 3);
        const int crew = battle.crew(1);
        battle.press(0, kInputWeapon);
        battle.step(30);
        EXPECT_EQ(battle.crew(1) < crew, trackers != 0);
    }
}

TEST(Flagship, PointDefenseCostsNothingUntilSomethingIsInRange)
{
    BattleHarness battle(Duel(Several(8, MOD_POINT_DEFENSE)));
    battle.faceOff(420);
    const int crew = battle.crew(1);
    battle.press(0, kInputSpecial | kInputWeapon);
    battle.step(3);
    EXPECT_EQ(battle.energy(0), 42);

    // The controls are still held from the first press, so the shorter distance is all that
    // changes between 42 energy and 10.
    battle.faceOff(380);
    battle.step(3);
    EXPECT_EQ(battle.energy(0), 42 - 32);
    EXPECT_EQ(battle.crew(1), crew - 8);
}

TEST(Flagship, ItsCaptainFightsButIsNotCountedAfterwards)
{
    // Fit gives 50 crew. Losing 50 leaves the captain alone, reported as 0, and one more point of
    // damage loses the ship, reported as kFlagshipLost.
    for (const auto& [damage, crewLeft] : {std::pair{50, 0}, {51, int{kFlagshipLost}}}) {
        {
            // The inner block ends the battle before the crew is read back from GlobData.sis.
            BattleHarness battle(Duel({}));
            battle.faceOff(2000);
            do_damage(battle.element(0), damage);
            battle.step(2);
        }
        EXPECT_EQ(GlobData.sis.crew, crewLeft);
    }
}

// The final battle, on the shipped pictures: whether it can be won depends on their shapes.

BattleSetup FinalBattle(Species attacker)
{
    return {
        .fleets = {{{attacker}, {Species::VaZuder}}},
        .activity = ACT_FINAL_BATTLE,
        .art = BattleArt::Shipped,
        .prepare = [] {
            // Ten quarters take slots 2 to 11, just short of the regenerator in slot 12.
            Fit(Several(10, MOD_CREW_QUARTERS, {{15, MOD_WEAPON_3}, {12, MOD_REGENERATOR}}), 11);
            // Must follow Fit, which sets the crew to 50.
            GlobData.sis.crew = 550;
        }};
}

bool IsGenerator(const ELEMENT& element)
{
    // A wreck also shows special images but is no longer solid, so the solidity test is what keeps
    // destroyed generators out of the count.
    return element.side == 1 && element.isSolid() && element.parent && ShowsSpecialImages(element);
}

bool IsCometOrSentinel(const ELEMENT& element)
{
    // Weapon images with a higher index belong to other things and are not counted.
    constexpr int kCometHead = 24;
    return element.side == 1 && element.parent &&
           element.current.farray == &DescOf(element).weapon_images &&
           GetFrameIndex(element.current.image) <= kCometHead;
}

/// Holds the attacker still at a place near the platform, and makes up its losses.
void HoldAt(BattleHarness& battle, POINT offset, int facing)
{
    battle.place(0, WrapIntoArena(battle.element(1).current.location + offset), facing);
    battle.element(0).hit_points = battle.info(0).crew_level = battle.info(0).max_crew;
}

TEST(VaZuder, TheBombEndsItOnceEveryGeneratorIsShotAway)
{
    BattleHarness battle(FinalBattle(Species::Flagship));
    battle.awaitShips();
    ASSERT_EQ(Count(IsGenerator), 8);
    int mostDefenders = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        HoldAt(battle, {3000, 3000}, 0);
        battle.step();
        mostDefenders = std::max(mostDefenders, Count(IsCometOrSentinel));
    }
    EXPECT_EQ(mostDefenders, 3 + 4);

    battle.press(0, kInputWeapon);
    // Looks for a generator afresh each frame, so the ship moves on to another as soon as one
    // stops being solid. The frame limit turns a generator that cannot be hit into a failure
    // instead of an endless loop.
    for (int frame = 0; const ELEMENT* generator = FindElement(IsGenerator); ++frame) {
        ASSERT_LT(frame, 5000) << Count(IsGenerator) << " generators stand.";
        const POINT offset = WayBetween(battle.element(1), *generator);
        const int outward = FacingOf(offset);
        // Stands 400 further out than the generator on the line from the platform, and faces back
        // inwards to fire at it.
        HoldAt(battle, offset + Ahead(outward, 400), NormalizeFacing(outward + kFacingAft));
        battle.step();
    }

    battle.press(0, {});
    // Clears the defenders left over, so that one seen after the next 300 frames would have to be
    // new.
    for (ELEMENT& element : disp_q) {
        if (IsCometOrSentinel(element))
            Vanish(element);
    }
    battle.step(300);
    EXPECT_EQ(Count(IsCometOrSentinel), 0);

    // The run without the bomb must come first, because both use the same battle and the bomb ends
    // it.
    for (const bool withBomb : {false, true}) {
        Story.bombCarrier.set(withBomb);
        HoldAt(battle, {900, 0}, kFacingLeft);
        battle.press(0, kInputThrust);
        // The condition is never met, so this plays the full 100 frames, in which the ship thrusts
        // towards the platform.
        EXPECT_FALSE(battle.runUntil([] { return false; }, 100));
        EXPECT_EQ(battle.isOver(), withBomb);
    }
}

TEST(VaZuder, AShotDownGeneratorShowsEachPictureOfItsWreckForTwoFrames)
{
    BattleHarness battle(FinalBattle(Species::Flagship));
    battle.awaitShips();
    ELEMENT* generator = FindElement(IsGenerator);
    ASSERT_TRUE(generator);
    do_damage(*generator, generator->hit_points);
    const auto isWreck = [&] {
        return std::any_of(disp_q.begin(), disp_q.end(), [&](const ELEMENT& element) {
            // Compares addresses while walking the live queue, so the generator's fields are read
            // only while it is still in there.
            return &element == generator && ShowsSpecialImages(element) && !element.isSolid();
        });
    };
    std::vector<int> shown;
    for (int frame = 0; frame < 40; ++frame) {
        HoldAt(battle, {3000, 3000}, 0);
        battle.step();
        if (!isWreck())
            break;
        shown.push_back(GetFrameIndex(generator->current.image));
    }
    std::vector<int> wreck;
    // Pictures 10 to 21, twice each, make 24 frames. The loop above allows 40, so a wreck that
    // lingers fails the comparison too.
    for (int picture = 10; picture <= 21; ++picture)
        wreck.insert(wreck.end(), 2, picture);
    EXPECT_EQ(shown, wreck);
}

TEST(VaZuder, TheShieldedGateOutlastsZuzShells)
{
    BattleHarness battle(FinalBattle(Species::Zuz));
    battle.awaitShips();
    const auto isGate = [](const ELEMENT& element) {
        return element.side == 1 && !element.isShip() && element.isSolid() &&
               element.current.farray == &DescOf(element).ship_images;
    };
    battle.press(0, kInputWeapon);
    for (int frame = 0; frame < 1000; ++frame) {
        HoldAt(battle, {800, 0}, kFacingLeft);
        // Refilled every frame so that the attacker does not run out of energy, which would let
        // the gate stand for the wrong reason.
        battle.info(0).energy_level = battle.info(0).max_energy;
        battle.step();
    }
    EXPECT_EQ(Count(isGate), 1);
}

} // namespace
} // namespace ovn
