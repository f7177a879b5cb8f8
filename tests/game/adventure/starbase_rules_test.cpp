/*
 * Checks the rules for trading and outfitting at the starbase against a flagship stripped of its
 * modules, drives and jets. The rules work on GlobData, so each test sets up modules, funds or
 * prices there, makes a deal or moves a cursor, and reads the result back. Deals are mostly run
 * through gain, which turns them into a change of funds.
 */
#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/roster.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/starbase/flagship_stats.h"
#include "game/adventure/starbase/outfit_rules.h"
#include "game/adventure/starbase/shipyard_rules.h"
#include "game/adventure/starbase/stowage.h"
#include "game/battle/allies.h"
#include "game/state/story.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

constexpr POINT kUp = {0, -1};
constexpr POINT kDown = {0, 1};
constexpr POINT kLeft = {-1, 0};
constexpr POINT kRight = {1, 0};

/// A bare flagship with ample funds. Every race's ships have a crew of 3, and room for more.
class StarbaseRules : public testing::Test {
protected:
    StarbaseRules()
    {
        InitGlobData();
        sis.module_slots.fill(NO_MODULE);
        sis.drive_slots.fill(NO_DRIVE);
        sis.jet_slots.fill(NO_JET);
        sis.resource_units = 50000;
        GlobData.crew_cost = 3;
        GlobData.fuel_cost = 20;
        for (int race = 0; race < kRaceCount; ++race) {
            FLEET_INFO& fleet = *AppendLink(GlobData.race_q);
            fleet.species = SpeciesOf(static_cast<Race>(race));
            fleet.crew_level = 3;
            fleet.max_crew = 9;
        }
    }
    // The state is global, so it is reset for whichever test runs next.
    ~StarbaseRules() override { InitGlobData(); }

    /// What the deal did to the funds.
    int gain(const std::function<bool()>& deal)
    {
        const auto before = static_cast<int>(sis.resource_units);
        const bool accepted = deal();
        const int change = static_cast<int>(sis.resource_units) - before;
        // Acceptance and payment must agree: a deal that is taken moves the funds, and a refused
        // one leaves them alone. A deal that costs nothing would fail here.
        EXPECT_EQ(accepted, change != 0);
        return change;
    }

    SIS_STATE& sis = GlobData.sis;
};

TEST_F(StarbaseRules, GaugesStopAtZeroAndAtCapacity)
{
    sis.module_slots = {MOD_CREW_QUARTERS, MOD_FUEL_CELL, MOD_BIG_FUEL_CELL};
    DeltaSISGauges(51, 20000, 1);
    RedrawSISGauges();
    EXPECT_EQ(std::tie(sis.crew, sis.fuel, sis.resource_units), std::tuple(50, 16000u, 50001u));
    // Fuel and funds are unsigned, so without the stop at zero these would wrap round to huge
    // values.
    DeltaSISGauges(-51, -16001, -60000);
    EXPECT_EQ(std::tie(sis.crew, sis.fuel, sis.resource_units), std::tuple(0, 0u, 0u));
}

TEST_F(StarbaseRules, StowageFillsFromTheBow)
{
    EXPECT_FALSE(GetCPodCapacity(0).mark);
    sis.module_slots[15] = sis.module_slots[2] = MOD_CREW_QUARTERS;
    // Slot 15 fills before slot 2. Each crew quarters holds 50, so index 49 is the last place in
    // slot 15, 50 the first in slot 2, and 100 is past the end.
    EXPECT_EQ(GetCPodCapacity(49).mark, (StowageMark{{199, 16}, {0, 57, 0}}));
    EXPECT_EQ(GetCPodCapacity(50).mark, (StowageMark{{51, 34}, {82, 247, 74}}));
    EXPECT_FALSE(GetCPodCapacity(100).mark);

    sis.module_slots[10] = MOD_CARGO_BAY;
    EXPECT_EQ(GetSBayCapacity(0).mark, (StowageMark{{199, 34}, kBlack}));
    EXPECT_EQ(GetSBayCapacity(500).mark, (StowageMark{{139, 16}, {41, 41, 41}}));
    EXPECT_FALSE(GetSBayCapacity(501).mark);

    sis.module_slots[15] = MOD_FUEL_CELL;
    sis.module_slots[0] = MOD_BIG_FUEL_CELL;
    // The first 1000 units of fuel have no mark in any module. The marks run from 1000 up to
    // 15999, the last unit that fits.
    EXPECT_FALSE(GetFTankCapacity(999).mark);
    EXPECT_EQ(GetFTankCapacity(1000).mark, (StowageMark{{201, 27}, {123, 0, 0}, {156, 0, 0}}));
    EXPECT_EQ(GetFTankCapacity(15999).mark, (StowageMark{{21, 21}, {255, 173, 0}, {255, 198, 0}}));
    EXPECT_FALSE(GetFTankCapacity(16000).mark);
}

TEST_F(StarbaseRules, StatsFollowTheOutfit)
{
    EXPECT_EQ(RateFlagship(), (FlagshipStats{40, 1, 22, 10}));
    sis.drive_slots.fill(MOD_THRUSTER);
    sis.jet_slots.fill(MOD_JETS);
    sis.module_slots = {MOD_CHARGER, MOD_CHARGER,     MOD_CHARGER,
                        MOD_CHARGER, MOD_REGENERATOR, MOD_FUEL_CELL};
    EXPECT_EQ(RateFlagship(), (FlagshipStats{128, 17, 96, 60}));
}

TEST_F(StarbaseRules, AHoldIsRemovedOnlyWhenTheRestHaveRoom)
{
    GlobData.module_costs.fill(2);
    sis.module_slots = {MOD_CREW_QUARTERS, MOD_CARGO_BAY, MOD_FUEL_CELL, MOD_CREW_QUARTERS,
                        MOD_CARGO_BAY};
    // With one too many, 51 crew, 501 mass or 1001 fuel would not fit into what is left after a
    // removal, so nothing is sold. The refusals come first because they leave the modules in place
    // for the second pass. There each removal pays 100 for a stored cost of 2, or 50 per unit of
    // cost.
    for (const int excess : {1, 0}) {
        sis.crew = static_cast<std::uint16_t>(50 + excess);
        sis.element_mass = static_cast<std::uint16_t>(500 + excess);
        sis.fuel = static_cast<std::uint32_t>(1000 + excess);
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(gain([=] {
                          return RemovePiece({OutfitRow::Modules, slot});
                      }),
                      excess ? 0 : 100);
    }
}

TEST_F(StarbaseRules, FuelIsTradedInWholeUnits)
{
    for (const auto& [before, after] : {std::pair(12345u, 12300u), {12350u, 12400u}, {60u, 100u}}) {
        sis.fuel = before;
        RoundFuel();
        EXPECT_EQ(sis.fuel, after);
    }
    // The last rounding left 100 units of fuel, which is one sale. The second finds the tank
    // empty.
    EXPECT_EQ(gain(SellFuelUnit), 20);
    EXPECT_EQ(gain(SellFuelUnit), 0);
    sis.resource_units = 19;
    EXPECT_EQ(gain(BuyFuelUnit), 0);
    sis.resource_units = 40;
    // Without fuel cells the reserve is all the room there is. One purchase fills it, and the next
    // is refused although 20 is still in hand.
    sis.fuel = kFuelReserve - kFuelScale;
    EXPECT_EQ(gain(BuyFuelUnit), -20);
    EXPECT_EQ(gain(BuyFuelUnit), 0);
}

TEST_F(StarbaseRules, TheChooserSkipsWhatCannotBeHad)
{
    const auto next = [](int slot, int step) {
        return NextKindOnOffer({OutfitRow::Modules, slot}, MOD_CREW_QUARTERS, step);
    };
    // Nothing has a price yet, so nothing is on offer and the kind passed in comes back.
    EXPECT_EQ(next(0, 1), MOD_CREW_QUARTERS);

    auto& costs = GlobData.module_costs;
    costs[MOD_CHARGER] = costs[MOD_WEAPON_2] = costs[MOD_BOMB_PART_1] = 1;
    EXPECT_EQ(next(0, 1), MOD_CHARGER);
    // Slots 1 to 12 pass over the weapon and get the charger. The bomb part has a price too, but
    // is not offered in any slot.
    for (int slot = 0; slot < kModuleSlotCount; ++slot)
        EXPECT_EQ(next(slot, -1), slot >= 1 && slot <= 12 ? MOD_CHARGER : MOD_WEAPON_2);
}

TEST_F(StarbaseRules, TheBombKeepsTheCursorFromItsSlotsAndTheLanders)
{
    using enum OutfitRow;
    EXPECT_EQ(MoveOutfitCursor({Drives, 4}, kUp), (OutfitPlace{Landers, 0}));
    EXPECT_EQ(MoveOutfitCursor({Jets, 0}, kLeft), (OutfitPlace{Jets, 7}));
    BombStage.set(RefitStage::Complete);
    // With the bomb complete the cursor has module slots 10 to 15 left: going right from 15 comes
    // round to 10, and going up from the drives leads there instead of to the landers.
    EXPECT_EQ(MoveOutfitCursor({Drives, 4}, kUp), (OutfitPlace{Modules, 10}));
    EXPECT_EQ(MoveOutfitCursor({Modules, 12}, kDown), (OutfitPlace{Drives, 0}));
    EXPECT_EQ(MoveOutfitCursor({Modules, 15}, kRight), (OutfitPlace{Modules, 10}));
}

TEST_F(StarbaseRules, EscortsStayInTheOrderOfTheirBaysUntilAllAreTaken)
{
    // The bays are bought out of order, and each race has the number of its bay, so the queue's
    // order can be read from the races.
    for (const int bay : {5, 11, 0, 7, 1, 2, 10, 3, 4, 9, 8, 6})
        ASSERT_TRUE(BuyEscort(static_cast<Race>(bay), bay));
    for (int bay = 0; bay < kMaxEscorts; ++bay)
        EXPECT_EQ(GetStarShipFromIndex(GlobData.escort_q, bay)->race, static_cast<Race>(bay));
    EXPECT_EQ(gain([] { return BuyEscort(Race::Earthling, 0) != nullptr; }), 0);
}

TEST_F(StarbaseRules, AnEscortsLastCrewMemberIsWorthTheShip)
{
    SHIP_FRAGMENT* ship = BuyEscort(Race::Earthling, 0);
    // A new escort has a crew of one. Dismissing that one refunds the price of the ship, but the
    // ship stays in its bay and can be crewed again through the same pointer. The first hire then
    // costs 1100, the next two 3 each, and a crew of 3 is full.
    for (const int refund : {1100, 0})
        EXPECT_EQ(gain([=] { return DismissCrew(ship); }), refund);
    for (const int price : {1100, 3, 3, 0})
        EXPECT_EQ(gain([=] { return HireCrew(ship); }), -price);
}

TEST_F(StarbaseRules, TheThousandthHireRaisesThePriceWithinBounds)
{
    const auto hire = [] { return HireCrew(nullptr); };
    const auto dismiss = [] { return DismissCrew(nullptr); };
    sis.module_slots.fill(MOD_CREW_QUARTERS);
    Story.crewHired.set(999);
    // The hire that brings the count to 1000 still pays the old price and then raises it by 2. The
    // dismissal that goes back below 1000 lowers the price before it refunds, so hiring and
    // dismissing again earns nothing.
    EXPECT_EQ(gain(hire), -3);
    EXPECT_EQ(gain(hire), -5);
    EXPECT_EQ(gain(dismiss), 5);
    EXPECT_EQ(gain(dismiss), 3);

    // With these allies the count stands still, so every deal crosses the threshold.
    FormAlliance(Race::Rorezezu);
    // In steps of 2 the price takes 126 hires from 3 to 255 and 127 dismissals down to 1, so 200
    // run into both bounds. The hires cost 34998 in all, which the funds cover.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(hire());
    EXPECT_EQ(GlobData.crew_cost, 255);
    Story.crewHired.set(1000);
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(dismiss());
    EXPECT_EQ(GlobData.crew_cost, 1);
}

TEST_F(StarbaseRules, TheRosterNeitherEmptiesNorOverfillsAShip)
{
    SHIP_FRAGMENT& ship = *BuyEscort(Race::Earthling, 0);
    const auto moveAll = [&](int delta) {
        while (DeltaSupportCrew(ship, delta)) {
        }
        return std::pair<int, int>(sis.crew, ship.crew_level);
    };
    sis.module_slots[0] = MOD_CREW_QUARTERS;
    sis.crew = 1;
    // The flagship may give up its last crew member, but the escort keeps one. Going the other
    // way, the escort stops at 3, and the flagship at the 50 that its one crew quarters holds.
    EXPECT_EQ(moveAll(1), std::pair(0, 2));
    EXPECT_EQ(moveAll(-1), std::pair(1, 1));
    sis.crew = 50;
    EXPECT_EQ(moveAll(1), std::pair(48, 3));
    sis.crew = 49;
    EXPECT_EQ(moveAll(-1), std::pair(50, 2));
}

TEST(Roster, TheHighlightMovesAsTheShipsAreShown)
{
    struct Move {
        int ships, from;
        POINT direction;
        int to;
    };
    for (const auto& [ships, from, direction, to] : {Move{1, 0, kRight, 0},
                                                     {3, 2, kLeft, 1},
                                                     {3, 1, kDown, 1},
                                                     {5, 4, kRight, 1},
                                                     {5, 3, kLeft, 2},
                                                     {12, 8, kUp, 10},
                                                     {12, 5, kDown, 1}})
        EXPECT_EQ(NextInRoster(from, ships, direction), to) << from << " of " << ships;
}

} // namespace
} // namespace ovn
