// Every design's weapon and special, worked by its keys against a target that sits still.

#include "game/battle/neutral_objects.h"
#include "game/battle/ship.h"
#include "game/battle/weapons.h"
#include "game/ships/zuz_marines.h"
#include "game/state/glob_data.h"
#include "libs/sound/sound_source.h"
#include "support/battle_harness.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

// Crew of the Earthling that is the default target; damageDone() is meaningful against that target
// alone.
constexpr int kTargetCrew = 18;

// Puts the tested design on side 0, facing right, and its target on side 1 at the given distance
// in world units. Tests drive either side by its keys and read crew, energy and elements
// afterwards.
class Range : public BattleHarness {
public:
    Range(Species design, int distance, Species target = Species::Earthling)
        : BattleHarness({.fleets = {{{design}, {target}}}, .art = BattleArt::Shipped})
    {
        faceOff(distance);
    }

    // Presses the keys for the given frames and then releases them, so later steps run without
    // input from that side. With 0 frames nothing is stepped.
    void hold(BattleInput keys, int frames = 1, int side = 0)
    {
        press(side, keys);
        step(frames);
        press(side, {});
    }

    [[nodiscard]] int damageDone() const { return kTargetCrew - crew(1); }
    [[nodiscard]] POINT position(int side) const { return element(side).current.location; }
    /// The arena scrolls, so only this means anything from one frame to the next.
    [[nodiscard]] POINT gap() const { return ShortestWay(position(1) - position(0)); }
};

// Searches the whole display queue, so the predicate has to rule out ships and the other side's
// shots where they matter.
int CountElements(const std::function<bool(const ELEMENT&)>& matches)
{
    return static_cast<int>(std::count_if(disp_q.begin(), disp_q.end(), matches));
}

TEST(Weapons, OneShotCostsItsEnergyAndDoesItsDamage)
{
    // Each row gives the distance, the energy cost and the crew the target loses. The two designs
    // with 20 held frames need the key kept down for their shot to reach the target.
    const struct {
        Species design;
        int distance;
        int cost;
        int damage;
        int heldFrames = 1;
    } shots[] = {
        {Species::Videzi, 360, 2, 1},     {Species::Dared, 600, 2, 2},
        {Species::Earthling, 1000, 9, 4}, {Species::Zuz, 800, 6, 3},
        {Species::Zivav, 400, 1, 1},      {Species::Rorezezu, 600, 1, 1},
        {Species::Zedere, 250, 3, 3},     {Species::Veroz, 800, 1, 1},
        {Species::Ravuvuzid, 500, 2, 2},  {Species::Daz, 500, 1, 1},
        {Species::Ozevari, 800, 5, 2},    {Species::Zivizi, 1000, 4, 6},
        {Species::Vudad, 400, 20, 10},    {Species::Kalvex, 800, 5, 6},
        {Species::VavEzaZiz, 400, 1, 1},  {Species::Roruze, 800, 1, 2},
        {Species::Verudeve, 600, 1, 2},   {Species::DudoVi, 800, 7, 4, 20},
        {Species::Varozeruvi, 300, 3, 2}, {Species::Rudorivi, 800, 5, 6, 20},
        {Species::Rorar, 600, 1, 2},      {Species::Doved, 240, 0, 1},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(ShipCodeKey(shot.design));
        Range range(shot.design, shot.distance);
        const int energy = range.energy(0);
        // Energy is compared after a single frame, before recharging can blur the cost. The
        // remaining held frames follow, and 100 more let the shot arrive.
        range.hold(kInputWeapon);
        EXPECT_EQ(energy - range.energy(0), shot.cost);
        range.hold(kInputWeapon, shot.heldFrames - 1);
        range.step(100);
        EXPECT_EQ(range.damageDone(), shot.damage);
    }
}

// How many of these strike depends on the target's outline.
TEST(Weapons, SpreadsOfShotsHurtWhatIsInFrontOfThem)
{
    for (const Species design : {Species::Razur, Species::Vidizir, Species::Zerizuvev}) {
        SCOPED_TRACE(ShipCodeKey(design));
        Range range(design, 340);
        range.hold(kInputWeapon);
        range.step(30);
        EXPECT_GE(range.damageDone(), 1);
    }
}

TEST(Weapons, ShotsThatCanHitTheirOwnShipClearItInEveryFacing)
{
    const std::pair<Species, BattleInput> launches[] = {{Species::Earthling, kInputWeapon},
                                                        {Species::Zedere, kInputSpecial},
                                                        {Species::Vudad, kInputWeapon},
                                                        {Species::Rudorivi, kInputSpecial}};
    // The enemy is far off at 3000, so a loss of crew or any movement within these three frames
    // would come from the ship's own shot.
    for (const auto& [design, key] : launches) {
        for (int facing = 0; facing < kFacingCount; ++facing) {
            SCOPED_TRACE(ShipCodeKey(design) + " facing " + std::to_string(facing));
            Range range(design, 3000);
            range.place(0, range.position(0), facing);
            const int crew = range.crew(0);
            range.hold(key);
            range.step(2);
            EXPECT_EQ(range.crew(0), crew);
            EXPECT_FALSE(IsMoving(range.element(0).velocity));
        }
    }
}

TEST(Varozeruvi, TheBlazerRamsUntilItsEnergyIsGone)
{
    // One ram costs the enemy 3 crew and the rammer none.
    Range range(Species::Varozeruvi, 600);
    const int crew = range.crew(0);
    range.hold(kInputSpecial);
    ASSERT_TRUE(range.runUntil([&] { return range.damageDone() != 0; }, 20));
    EXPECT_EQ(range.damageDone(), 3);
    EXPECT_EQ(range.crew(0), crew);
    // Moves the enemy out of the way, so that the blazer ends by running out of energy and not in
    // another collision.
    range.place(1, range.position(1) + POINT{0, 1000}, 0);
    ASSERT_TRUE(range.runUntil([&] { return !ShowsSpecialImages(range.element(0)); }, 400));
    EXPECT_EQ(range.energy(0), 0);
    EXPECT_FALSE(IsMoving(range.element(0).velocity));
}

TEST(Videzi, ATeleportGoesAheadUnderThrustAndElseFarFromTheEnemy)
{
    // With thrust held the ship lands about 1080 ahead, so the gap falls from 3000 to around 1920.
    // Fourteen frames cover the whole change, after which the ship is solid again.
    Range range(Species::Videzi, 3000);
    range.hold(kInputSpecial | kInputThrust);
    EXPECT_EQ(range.energy(0), 16);
    range.step(14);
    EXPECT_NEAR(range.gap().x, 3000 - 1080, 120);
    EXPECT_TRUE(range.element(0).isSolid());

    range.step(10);
    // Starts from only 400 away without thrust, so that a gap above 1600 can only come from the
    // jump.
    range.place(0, range.position(1) - POINT{400, 0}, 0);
    range.hold(kInputSpecial);
    range.step(14);
    EXPECT_GT(Length(range.gap()), 1600);
}

TEST(DudoVi, OnlyEightSawsLieInWaitAndGasBurnsAllRound)
{
    Range range(Species::DudoVi, 3000);
    // Ten saws are launched, with 40 frames between launches, yet eight remain at the end.
    for (int saw = 0; saw < 10; ++saw) {
        range.hold(kInputWeapon, 2);
        range.step(40);
    }
    // Saws are recognised by the address of their image set, which they share with the ship's own
    // description.
    const ImageSet* saws = &DescOf(range.element(0)).weapon_images;
    EXPECT_EQ(CountElements([&](const ELEMENT& each) { return each.next.farray == saws; }), 8);

    range.place(0, range.position(1) + POINT{0, 400}, kFacingAft);
    range.hold(kInputSpecial);
    range.step(30);
    EXPECT_GE(range.damageDone(), 4);
    // Gas takes crew in fours, so the total must be a multiple of 4 however many clouds touch the
    // ship.
    EXPECT_EQ(range.damageDone() % 4, 0);
}

TEST(Rudorivi, AHoundBitesEnergyAndNoCrew)
{
    Range range(Species::Rudorivi, 1000);
    // The enemy lies to the right, so the ship faces away from it when the hound is let loose.
    range.place(0, range.position(0), kFacingLeft);
    range.place(1, range.position(1), 0);
    range.hold(kInputSpecial);
    EXPECT_EQ(range.energy(0), 0);
    // Waits for the first change from 18; the bite takes 10 energy, leaving 8, and the crew stays
    // whole.
    ASSERT_TRUE(range.runUntil([&] { return range.energy(1) != 18; }, 100));
    EXPECT_EQ(range.energy(1), 8);
    EXPECT_EQ(range.damageDone(), 0);
}

TEST(Dared, TheTractorPullsAndTheSatellitesShootDownANuke)
{
    Range range(Species::Dared, 2500);
    // Side 1 fires here. The Dared has no key pressed, so its full crew of 42 shows that the
    // satellites act on their own.
    range.hold(kInputWeapon, 1, 1);
    range.step(60);
    EXPECT_EQ(range.crew(0), 42);
    range.hold(kInputSpecial, 10);
    // Each of the ten frames adds 384 / 6 = 64 towards the puller, so the enemy ends with -640
    // along x.
    EXPECT_EQ(GetCurrentVelocityComponents(range.element(1).velocity), (POINT{-10 * 384 / 6, 0}));
}

TEST(Zivizi, TheCannonKicksAndTheFurnaceTradesCrewForEnergy)
{
    Range range(Species::Zivizi, 3000);
    const int crew = range.crew(0);
    // The order matters: the furnace is tried with full energy first, then a cannon shot makes
    // room for it to burn one crew member and fill the store.
    range.hold(kInputSpecial);
    EXPECT_EQ(range.crew(0), crew) << "nobody is burnt while energy is full";
    range.hold(kInputWeapon);
    // The ship faces right, so the kick is negative along x.
    EXPECT_EQ(GetCurrentVelocityComponents(range.element(0).velocity), (POINT{-768, 0}));
    range.hold(kInputSpecial);
    EXPECT_EQ(range.crew(0), crew - 1);
    EXPECT_EQ(range.energy(0), range.info(0).max_energy);
}

TEST(Vidizir, TheCloakClosesInFiveFramesAndOpensOnFiring)
{
    Range range(Species::Vidizir, 3000);
    // The key frame and four more leave the ship visible; the next frame hides it. The cloak then
    // holds until the weapon opens it within one frame.
    range.hold(kInputSpecial);
    range.step(4);
    EXPECT_FALSE(range.element(0).isHidden());
    range.step();
    EXPECT_TRUE(range.element(0).isHidden());
    range.step(50);
    EXPECT_TRUE(range.element(0).isHidden());
    range.hold(kInputWeapon);
    EXPECT_FALSE(range.element(0).isHidden());
}

TEST(Ozevari, AHeldBlobDoublesThreeTimesAndConfusionForcesATurn)
{
    Range range(Species::Ozevari, 1000);
    // An unheld blob does 2 damage, as in the table of shots. Three doublings give 4, 8 and 16,
    // and holding on for 400 frames adds no fourth.
    range.hold(kInputWeapon, 400);
    range.step(15);
    EXPECT_EQ(range.damageDone(), 16);

    range.hold(kInputSpecial);
    const int facing = range.ship(1).facing;
    range.step(14);
    // Nobody steers side 1, so a new facing comes from the confusion. It wears off within the next
    // 400 frames, and the forced turn key is released.
    EXPECT_NE(range.ship(1).facing, facing);
    range.step(400);
    EXPECT_FALSE(range.ship(1).holds(kTurning));
}

// Covers a special fired while no element can be created: the energy is gone, but the counter
// stays at 0, so the next press may fire at once.
TEST(Ozevari, AConfusionShotWithoutRoomIsPaidForButStaysReady)
{
    BattleHarness battle({.fleets = {{{Species::Ozevari}, {Species::Earthling}}}});
    battle.faceOff(2000);
    const RACE_DESC& desc = *battle.ship(0).race_desc;
    const int cost = desc.characteristics.special_energy_cost;

    std::vector<ELEMENT*> filler;
    // Appends until AppendElement() returns null, which leaves no room for the shot. The fillers
    // take no part in collisions.
    while (ELEMENT* element = AppendElement({.flags = ELEM_NO_CONTACT, .life_span = 1}))
        filler.push_back(element);
    const int energy = battle.energy(0);
    battle.press(0, kInputSpecial);
    battle.step();
    EXPECT_EQ(battle.energy(0), energy - cost);
    EXPECT_EQ(battle.ship(0).special_counter, 0);

    battle.press(0, {});
    for (ELEMENT* element : filler)
        Vanish(*element);
    // A frame without keys lets the vanished fillers leave the queue before the special is tried
    // again.
    battle.step();
    battle.press(0, kInputSpecial);
    battle.step();
    EXPECT_EQ(battle.ship(0).special_counter, desc.characteristics.special_wait);
}

TEST(Verudeve, EachFormHasItsOwnEnginesAndWeapon)
{
    Range range(Species::Verudeve, 3000);
    // The change of form rewrites these characteristics in place, so the reference shows the
    // engines of whichever form is in use.
    const Characteristics& engines = DescOf(range.element(0)).characteristics;
    range.hold(kInputSpecial);
    EXPECT_EQ(engines.max_thrust, 50);
    range.step(80);
    range.hold(kInputWeapon);
    range.step(20);
    // Counts the shots by their target, the enemy ship: the Y-wing fires two that home in on it.
    EXPECT_EQ(CountElements([&](const ELEMENT& each) { return each.target == &range.element(1); }),
              2);
    range.hold(kInputSpecial);
    EXPECT_EQ(engines.max_thrust, 20);
}

// The form not in use is seen only once the ship changes into it.
TEST(Verudeve, TellsTheFormsApartByTopSpeedUnlessLimpetsHaveSlowedThem)
{
    // A top speed of 50 marks the Y-wing and 20 the X-form. The value 30 belongs to neither and
    // gives a warning, while 20 on a Y-wing with nine limpets is explained by them and gives none.
    const struct {
        const char* name;
        int firstThrust; ///< Of the X-form, which then changes into the Y-wing. 0: no change.
        int thrust;      ///< Of the form in use.
        int limpets;
        int thrustAfterChange;
        bool warns;
    } cases[] = {
        {"both have the Y-wing's speed", 0, 50, 0, 20, false},
        {"both have a speed of neither", 30, 30, 0, 30, true},
        {"limpets have slowed the Y-wing to the X-form's", 20, 20, 9, 20, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Range range(Species::Verudeve, 3000);
        Characteristics& engines = DescOf(range.element(0)).characteristics;
        const auto changeForm = [&] {
            // Refills the energy so that a change is never refused for its cost.
            range.info(0).energy_level = range.info(0).max_energy;
            range.hold(kInputSpecial);
            range.step();
        };
        if (each.firstThrust != 0) {
            engines.max_thrust = ToWord(each.firstThrust);
            changeForm();
        }
        engines.max_thrust = ToWord(each.thrust);
        range.ship(0).limpets = ToByte(each.limpets);
        // The capture spans exactly one step, so the warning has to come from the ordinary frame
        // and not from changing form.
        testing::internal::CaptureStderr();
        range.step();
        EXPECT_EQ(testing::internal::GetCapturedStderr().find(
                      "WARNING - Verudeve transformation data is corrupted.\t") !=
                      std::string::npos,
                  each.warns);
        changeForm();
        EXPECT_EQ(engines.max_thrust, each.thrustAfterChange);
    }
}

TEST(Vudad, RegrowsFourCrewButNoMoreThanItHasLost)
{
    // The gain is the smaller of 4 and the crew lost: 6 lost gives back 4, and 2 lost gives back
    // 2. With nothing to regrow the special is not paid for, and energy stays at 40.
    for (const auto& [lost, regrown] : {std::pair{6, 4}, {2, 2}, {0, 0}}) {
        Range range(Species::Vudad, 3000);
        DeltaCrew(range.element(0), -lost);
        const int crew = range.crew(0);
        range.hold(kInputSpecial);
        EXPECT_EQ(range.crew(0) - crew, regrown);
        EXPECT_EQ(range.energy(0), regrown != 0 ? 0 : 40);
    }
}

TEST(Zuz, TheTurretTurnsWithoutTheShip)
{
    Range range(Species::Zuz, 800);
    range.place(0, range.position(0), 0);
    // Special with right turns the turret alone. The ship still faces up, yet the shot hits the
    // enemy to the right for the usual 3.
    range.hold(kInputSpecial | kInputRight, 13);
    range.step(2);
    EXPECT_EQ(range.ship(0).facing, 0);
    range.hold(kInputWeapon);
    range.step(15);
    EXPECT_EQ(range.damageDone(), 3);
}

TEST(Zuz, AMarineBoardsTheEnemyOrComesHomeWhenRecalled)
{
    Range range(Species::Zuz, 1500);
    range.hold(kInputSpecial | kInputWeapon);
    range.step(20);
    // The launched marine is taken from the crew, 16 down to 15, and is added again when it
    // returns.
    EXPECT_EQ(range.crew(0), 15);
    range.hold(kInputSpecial | kInputDown);
    ASSERT_TRUE(range.runUntil([&] { return range.crew(0) == 16; }, 300));
    EXPECT_EQ(count_marines(range.ship(0)), 0);

    range.hold(kInputSpecial | kInputWeapon);
    ASSERT_TRUE(range.runUntil([] { return FindElement(IsBoardedMarine) != nullptr; }, 300));
    // Boarding costs the enemy one crew member at once; the marine then goes on killing while
    // aboard.
    EXPECT_EQ(range.damageDone(), 1);
    EXPECT_TRUE(range.runUntil([&] { return range.damageDone() > 1; }, 100));
}

TEST(Zivav, ScoldingIsItsOnlySourceOfEnergy)
{
    Range range(Species::Zivav, 3000);
    range.hold(kInputWeapon, 6);
    range.step(100);
    // A hundred idle frames add nothing, whereas 18 frames of scolding raise the energy from 6 to
    // 10.
    EXPECT_EQ(range.energy(0), 6);
    range.hold(kInputSpecial, 18);
    EXPECT_EQ(range.energy(0), 10);
}

TEST(Zivav, IsRebornWholeAndCountedOutOnlyAtItsLastDeath)
{
    Range range(Species::Zivav, 3000);
    // Extra lives depend on the random seed. Without this check the loop could run zero times and
    // prove nothing.
    ASSERT_NE(DescOf(range.element(0)).rebirth, nullptr) << "this seed should grant a second life";
    while (DescOf(range.element(0)).rebirth) {
        // Its new engines carry none, so none may be drawn on it after an escape.
        range.ship(0).limpets = 2;
        // Damage of 8 equals the full crew, so each blow kills. The battle counter must stay at 1
        // through every rebirth and fall to 0 only when no rebirth is left.
        do_damage(range.element(0), 8);
        range.step(2);
        ASSERT_TRUE(range.runUntil([&] { return range.element(0).isSolid(); }, 60));
        EXPECT_EQ(range.crew(0), 8);
        EXPECT_EQ(range.crewGauge(0), 8);
        EXPECT_EQ(range.ship(0).limpets, 0);
        EXPECT_EQ(battle_counter[0], 1);
    }
    do_damage(range.element(0), 8);
    range.step(2);
    EXPECT_EQ(battle_counter[0], 0);
}

TEST(Rorezezu, TheThirdPressBlowsItUpWithDamageByDistance)
{
    // Distances are in pixels and sit close to the steps of the damage: 67 gives 8 but 68 gives 5,
    // and 180 gives 1 but 182 gives 0.
    for (const auto& [pixels, damage] : {std::pair{67, 8}, {68, 5}, {180, 1}, {182, 0}}) {
        Range range(Species::Rorezezu, pixels * kWorldUnitsPerPixel);
        for (int press = 0; press < 3; ++press) {
            // Checked before each press, so the first two presses must leave the ship alive.
            EXPECT_EQ(battle_counter[0], 1);
            range.hold(kInputSpecial);
            range.step(2);
        }
        EXPECT_EQ(battle_counter[0], 0);
        EXPECT_EQ(range.damageDone(), damage) << pixels;
    }
}

TEST(Zerizuvev, ReversesOnThrustAndFeedsOnAsteroids)
{
    Range range(Species::Zerizuvev, 3000);
    // The ship starts facing right; thrust alone turns it round.
    range.hold(kInputThrust, 5);
    EXPECT_EQ(range.ship(0).facing, kFacingLeft);

    range.hold(kInputWeapon, 60);
    // The store must be below 20 for the meal to show as a gain.
    ASSERT_LT(range.energy(0), 20);
    ASSERT_TRUE(spawn_asteroid());
    ELEMENT* rock = FindElement(
        [](const ELEMENT& each) { return each.side == kNeutralSide && !each.has(ELEM_TIMED); });
    range.step(2);
    // Both the current and the next state are moved, so the following frame does not carry the
    // rock back to its old place.
    rock->current.location = rock->next.location = range.position(0) + POINT{0, 200};
    range.hold(kInputSpecial);
    EXPECT_EQ(range.energy(0), 20);
}

TEST(Zedere, ATorpedoFindsAShipAstern)
{
    Range range(Species::Zedere, 700);
    // The ship points nearly away from the enemy on its right, so the torpedo has to turn round by
    // itself to do its 2 damage.
    range.place(0, range.position(0), kFacingLeft - 2);
    range.hold(kInputSpecial);
    range.step(24);
    EXPECT_EQ(range.damageDone(), 2);
}

TEST(Veroz, SlidesAndReversesWithoutTurning)
{
    // The second number is added to the facing: 8 is straight back, 12 to the left, and 6 between
    // right and back. The ship itself keeps facing right.
    const std::pair<BattleInput, int> moves[] = {{kInputDown, 8},
                                                 {kInputSpecial | kInputLeft, 12},
                                                 {kInputSpecial | kInputRight | kInputDown, 6}};
    for (const auto& [keys, direction] : moves) {
        Range range(Species::Veroz, 3000);
        range.hold(keys, 4);
        EXPECT_EQ(range.ship(0).facing, kFacingRight);
        EXPECT_EQ(range.element(0).travelFacing(), NormalizeFacing(kFacingRight + direction));
    }
}

TEST(Roruze, TheSongDrawsMoreCrewOutTheNearerTheyAre)
{
    // Each crew member lured out becomes a drifting element, so the loss and the number of
    // elements must agree. The reach ends between 208 and 210 pixels.
    for (const auto& [pixels, followers] : {std::pair{69, 5}, {208, 1}, {210, 0}}) {
        Range range(Species::Roruze, pixels * kWorldUnitsPerPixel);
        range.hold(kInputSpecial);
        range.step();
        EXPECT_EQ(range.damageDone(), followers);
        EXPECT_EQ(CountElements(IsDriftingCrew), followers);
    }
}

TEST(Ravuvuzid, TheAfterburnerOutrunsItsEnginesAndLeavesFire)
{
    Range range(Species::Ravuvuzid, 3000);
    range.hold(kInputSpecial, 15);
    EXPECT_EQ(Length(GetCurrentVelocityComponents(range.element(0).velocity)), 72 * kVelocityScale);
    // Puts the enemy behind the ship and to one side of its trail, then lets it thrust across the
    // flames.
    range.place(1, range.position(0) + POINT{-400, 200}, 0);
    range.hold(kInputThrust, 40, 1);
    EXPECT_GE(range.damageDone(), 2);
}

TEST(Ravuvuzid, ItsFireBurnsFromTheFrameItShows)
{
    Range range(Species::Ravuvuzid, 3000);
    range.hold(kInputSpecial);
    const ELEMENT* fire = FindElement([&](const ELEMENT& each) {
        return each.parent == &range.ship(0) && ShowsSpecialImages(each);
    });
    ASSERT_TRUE(fire);
    // New fire is hidden in its first frame. The enemy is placed on it then, and the very next
    // frame must burn it for 2.
    ASSERT_TRUE(fire->isHidden());
    range.place(1, fire->current.location, 0);
    range.step();
    EXPECT_EQ(range.damageDone(), 2);
}

TEST(Doved, AJumpGoesBackwardAndEndsAtRest)
{
    Range range(Species::Doved, 3000);
    range.hold(kInputSpecial);
    range.step(3);
    // The ship faces its enemy, so going backward widens the gap, from 3000 to exactly 3120 after
    // four frames.
    EXPECT_EQ(range.gap(), (POINT{3120, 0}));
}

TEST(Kalvex, FightersHarryTheEnemyAndBringTheirCrewHome)
{
    // The enemy is a Rudorivi here, so its crew is compared directly and damageDone() is not used.
    Range range(Species::Kalvex, 1500, Species::Rudorivi);
    const int crew = range.crew(0);
    const int enemyCrew = range.crew(1);
    range.hold(kInputSpecial);
    // A launch takes two of the crew. They are aboard again within 680 frames, by when the enemy
    // must have lost more than 5.
    EXPECT_EQ(range.crew(0), crew - 2);
    EXPECT_TRUE(range.runUntil([&] { return range.crew(0) == crew; }, 680));
    EXPECT_LT(range.crew(1), enemyCrew - 5);
}

TEST(Kalvex, TheTurretShootsDownANukeUnasked)
{
    Range range(Species::Kalvex, 2000);
    const int crew = range.crew(0);
    // The enemy fires its nuke and side 0 presses nothing; an unchanged crew shows that the turret
    // fired by itself.
    range.hold(kInputWeapon, 1, 1);
    range.step(60);
    EXPECT_EQ(range.crew(0), crew);
}

TEST(Kalvex, AFighterThatRamsAShotGoesWithItsBlast)
{
    Range range(Species::Kalvex, 3000);
    range.hold(kInputSpecial);
    range.step(10);
    const ImageSet& specials = DescOf(range.element(0)).special_images;
    const auto isFighter = [&](const ELEMENT& each) {
        // Other specials may share this image set, so the frame index is tested too: the fighter's
        // images are the first ones, one for each facing.
        return each.current.farray == &specials && GetFrameIndex(each.current.image) < kFacingCount;
    };
    const ELEMENT* fighter = FindElement(isFighter);
    ASSERT_TRUE(fighter);
    // Builds an enemy shot by hand on top of one fighter. It has to pass through SetUpElement()
    // before the step, in which that one fighter must disappear.
    ELEMENT* shot = AppendElement(
        {.parent = &range.ship(1),
         .side = 1,
         .life_span = 1,
         .hit_points = 5,
         .mass = 1,
         .primitive = kStampPrimitive,
         .current = Showing(DescOf(range.element(1)).weapon_images, 0, fighter->current.location)});
    SetUpElement(*shot);
    const int fighters = CountElements(isFighter);
    range.step();
    EXPECT_EQ(CountElements(isFighter), fighters - 1);
}

// Their timers are gone by the time the frame's sounds are played.
TEST(Sounds, TheAutomaticDefencesAreHeardFromNoPlace)
{
    const struct {
        Species design;
        BattleInput keys;
        int sound;
    } defences[] = {{Species::Earthling, kInputSpecial, 1}, {Species::Kalvex, {}, 2}};
    for (const auto& [design, keys, sound] : defences) {
        SCOPED_TRACE(ShipCodeKey(design));
        Range range(design, 2000);
        // Sound has to be on for a sample to reach a channel, and stereo on for positions to
        // matter.
        GlobData.options.sound_off = false;
        optStereoSFX = true;
        const SOUND defence = DescOf(range.element(0)).sounds[static_cast<std::size_t>(sound)];
        // Finds the effect channel that holds the defence's sample, or nothing as long as it has
        // not been played.
        const auto channel = [&]() -> std::optional<int> {
            for (int each = 0; each < kEffectChannelCount; ++each) {
                if (EffectSources()[static_cast<std::size_t>(each)].sample == defence)
                    return each;
            }
            return std::nullopt;
        };
        range.press(0, keys);
        range.hold(kInputWeapon, 1, 1);
        ASSERT_TRUE(range.runUntil([&] { return channel().has_value(); }, 60));
        EXPECT_EQ(GetPositionalObject(*channel()), nullptr);
    }
}

TEST(Shields, StopAShotAndTheRazurDrinksIt)
{
    // The cannon shot does 6 damage, and the Razur's shield turns just that into 6 energy. The
    // Rorar's shield stops the shot and gains nothing.
    for (const auto& [design, gain] : {std::pair{Species::Razur, 6}, {Species::Rorar, 0}}) {
        Range range(design, 400, Species::Zivizi);
        const int crew = range.crew(0);
        range.press(0, kInputSpecial);
        range.step();
        // Read after the shield has gone up, so its starting cost does not count against the gain.
        const int energy = range.energy(0);
        range.hold(kInputWeapon, 1, 1);
        range.step(4);
        EXPECT_EQ(range.crew(0), crew);
        EXPECT_EQ(range.energy(0) - energy, gain);
    }
}

TEST(Daz, ArrivesBesideTheEnemyAndItsLimpetsSlowIt)
{
    BattleHarness battle(
        {.fleets = {{{Species::Daz}, {Species::Earthling}}}, .art = BattleArt::Shipped});
    battle.awaitShips();
    // The arrival must put the ships less than 576 * 3 / 2 = 864 apart.
    EXPECT_LT(Length(WayBetween(battle.element(0), battle.element(1))), 576 * 3 / 2);

    battle.faceOff(800);
    battle.press(0, kInputSpecial);
    // One limpet is enough to change the enemy's thrust and turning, while its crew stays at the
    // full 18.
    ASSERT_TRUE(battle.runUntil([&] { return battle.ship(1).limpets == 1; }, 60));
    const Characteristics& engines = DescOf(battle.element(1)).characteristics;
    EXPECT_EQ(engines.max_thrust, 22);
    EXPECT_EQ(engines.turn_wait, 2);
    EXPECT_EQ(battle.crew(1), kTargetCrew);
}

TEST(VavEzaZiz, TheTongueStrikesOnce)
{
    Range range(Species::VavEzaZiz, 220);
    range.hold(kInputSpecial);
    range.step(10);
    // The eleven frames leave time for more than one touch, yet the total stays at a single strike
    // of 12.
    EXPECT_EQ(range.damageDone(), 12);
}

} // namespace
} // namespace ovn
