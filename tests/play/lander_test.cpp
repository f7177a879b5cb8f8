// Orbit, scans and landings, played with the game's own content.

#include "game/adventure/saves/saved_games.h"
#include "game/planets/lander/creatures.h"
#include "game/planets/lander/landing.h"
#include "game/planets/orbit/orbit_view.h"
#include "game/planets/orbit/scan.h"
#include "game/shell/options.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "support/pilot/lander_moves.h"
#include "support/pilot/system_moves.h"

#include <gtest/gtest.h>

#include <set>

namespace ovn {
namespace {

using NodeSet = std::set<std::pair<ScanType, int>>;

// Takes each node of the current orbit as a pair of scan and number. Being a set, the result
// compares equal whatever order the list is in. CurrentOrbit must not be null.
NodeSet NodesOnSurface()
{
    NodeSet nodes;
    for (const SurfaceNode& node : CurrentOrbit->nodes.list)
        nodes.emplace(node.scan, node.number);
    return nodes;
}

// Hands out a reference, so a test can overwrite the conditions of the current world before it
// scans or lands, as the lava test does with the temperature.
PLANETARY_ANALYSIS& Analysis()
{
    return pSolarSysState->worldInfo.analysis;
}

struct Lander : testing::Test {
    Pilot pilot;

    Lander() { StartNewGame(pilot); }

    void orbit(SpecialSystem system, WorldPlace place)
    {
        // A failed assertion here leaves only this helper; the calling test goes on.
        JumpTo(pilot, StarOf(system), place);
        ASSERT_TRUE(CurrentOrbit);
    }
};

TEST_F(Lander, BringsBackExactlyWhatItTookAndThatStaysGone)
{
    constexpr WorldPlace kLivingWorld = {1};
    orbit(SpecialSystem::VarozeruviRuins, kLivingWorld);
    pilot.screenshot("orbit");
    const SIS_STATE before = GlobData.sis;
    NodeSet expected = NodesOnSurface();
    ASSERT_TRUE(FindNode(kMineralScan, 0) && FindNode(kLifeScan, 0));
    // The deposit and the creature's value are copied now, because both nodes will have left the
    // list by the time the totals are compared.
    const NODE deposit = FindNode(kMineralScan, 0)->data;
    const int bioValue = CreatureData.at(FindNode(kLifeScan, 0)->data.type).bioValue;

    ScanWorld(pilot);
    pilot.screenshot("orbit-scanned");
    EXPECT_TRUE(std::ranges::all_of(CurrentOrbit->nodes.list, &SurfaceNode::revealed));

    // The others are put out of the way until the next orbit, lest the lander run over them.
    std::erase_if(CurrentOrbit->nodes.list, [](const SurfaceNode& node) {
        // Only number 0 of the mineral and life scans survives this, so nothing else picked up on
        // the way can upset the exact totals below.
        return node.number != 0 || node.scan == kEnergyScan;
    });
    // The NODE record's location has to be scaled up for Land, whereas the other tests pass a
    // SurfaceNode's own location as it is.
    ASSERT_TRUE(Land(pilot, deposit.location * kSurfaceScale));
    EXPECT_EQ(GlobData.sis.crew, before.crew - kLanderSeats);
    ASSERT_TRUE(Collect(pilot, kMineralScan, 0));
    pilot.wait(300ms);
    pilot.screenshot("lander-pickup");
    ASSERT_TRUE(Collect(pilot, kLifeScan, 0, 180s));
    // This must be read before take-off, while planetSideDesc still exists. Landing took all
    // kLanderSeats off the flagship's crew and the survivors rejoin it, so with two dead the crew
    // ends at the old count less two.
    const int lost = kLanderSeats - planetSideDesc->crew;
    TakeOff(pilot);

    // Going down and coming up are both paid for: with a gravity of 50, the trip costs 100 units
    // of fuel.
    EXPECT_EQ(GlobData.sis.fuel, before.fuel - 2 * Analysis().gravity);
    EXPECT_EQ(GlobData.sis.crew, before.crew - lost);
    EXPECT_EQ(GlobData.sis.element_mass, deposit.amount);
    EXPECT_EQ(GlobData.sis.element_amounts[ElementClass(deposit.type)], deposit.amount);
    EXPECT_EQ(GlobData.sis.bio_mass, bioValue);

    // Only the two collected nodes are struck off. Those erased from the list by hand above must
    // be back when the orbit is entered again.
    expected.erase({kMineralScan, 0});
    expected.erase({kLifeScan, 0});
    pilot.tap(kCancel);
    pilot.run([] { ASSERT_TRUE(SaveGame(0)); });
    LeaveOrbit(pilot);
    EXPECT_FALSE(CurrentOrbit);
    orbit(SpecialSystem::VarozeruviRuins, kLivingWorld);
    EXPECT_EQ(NodesOnSurface(), expected);

    // With the list emptied, the nodes compared after loading cannot be leftovers of the present
    // orbit. The game was saved while in orbit, so loading must lead back into one.
    CurrentOrbit->nodes.list.clear();
    pilot.run([] {
        ASSERT_TRUE(LoadGame(0));
        GameActivity.raise(ACTF_LOAD);
    });
    pilot.wait(3s);
    ASSERT_TRUE(CurrentOrbit);
    EXPECT_EQ(NodesOnSurface(), expected);
}

TEST_F(Lander, IsLostWithItsCrewWhenLeftStandingInLava)
{
    orbit(SpecialSystem::Vuz, {kVenus});
    // The heat is set before the scan and the landing, so the outcome does not hang on the
    // temperature that the world was given.
    Analysis().temperature = 800;
    const SIS_STATE before = GlobData.sis;
    ScanWorld(pilot);
    ASSERT_TRUE(Land(pilot, {480, 150}));
    pilot.wait(500ms);
    pilot.screenshot("lander-hazards");
    // The wreck is caught while planetSideDesc still exists, for the screenshot; the next wait is
    // for the descriptor to go. None of the crew come back, so the full kLanderSeats are missing
    // at the end.
    ASSERT_TRUE(pilot.waitUntil([] { return planetSideDesc->wreckAge > 15; }, 120s));
    pilot.screenshot("lander-lost");
    ASSERT_TRUE(pilot.waitUntil([] { return !planetSideDesc; }, 4s));
    EXPECT_EQ(GlobData.sis.landers, before.landers - 1);
    EXPECT_EQ(GlobData.sis.crew, before.crew - kLanderSeats);
}

TEST_F(Lander, LoadsWhatFitsAndLeavesTheNextDeposit)
{
    orbit(SpecialSystem::Vuz, {kMercury});
    // Clearing the analysis makes gravity and temperature zero, among the rest, so that the hold
    // alone decides the result.
    Analysis() = {};
    // One unit of room is left: 499 + 1 = 500. A larger deposit is loaded in part and its node
    // still goes, while the other stays, so the list shrinks by exactly one.
    GlobData.sis.element_mass = 499;
    const auto count = CurrentOrbit->nodes.list.size();
    ScanWorld(pilot);
    ASSERT_TRUE(Land(pilot, FindNode(kMineralScan, 0)->location));
    const bool first = Collect(pilot, kMineralScan, 0, 15s);
    const bool second = Collect(pilot, kMineralScan, 1, 25s);
    TakeOff(pilot);
    EXPECT_FALSE(first && second);
    EXPECT_EQ(CurrentOrbit->nodes.list.size(), count - 1);
    EXPECT_EQ(GlobData.sis.element_mass, 500);
}

TEST_F(Lander, StaysAboardOverAShieldOrAGasGiantAndWithoutFuel)
{
    // Tries to land with two selects and counts as refused if no lander is out and no fuel was
    // spent. When the landing is not refused, the lander really is on its way afterwards.
    const auto isRefused = [&] {
        const std::uint32_t fuel = GlobData.sis.fuel;
        pilot.tap({kSelect, kSelect});
        return !planetSideDesc && GlobData.sis.fuel == fuel;
    };
    orbit(SpecialSystem::Vuz, {kEarth});
    pilot.tap({kSelect, kDown});
    pilot.screenshot("orbit-earth");
    EXPECT_TRUE(isRefused());
    pilot.tap(kCancel);

    optWhichCoarseScan = Style::ThreeDo;
    orbit(SpecialSystem::Vuz, {kJupiter});
    ScanWorld(pilot);
    pilot.screenshot("orbit-symbols");
    EXPECT_TRUE(isRefused());
    pilot.tap(kCancel);

    orbit(SpecialSystem::Vuz, {kMars});
    ScanWorld(pilot);
    // Tests both sides of the limit: if landing costs 100, then 99 is refused and exactly 100 is
    // enough.
    GlobData.sis.fuel = LandingCost(Analysis()) - 1;
    EXPECT_TRUE(isRefused());
    ++GlobData.sis.fuel;
    EXPECT_FALSE(isRefused());
}

TEST_F(Lander, FindsTheMoonBaseAndReportsIt)
{
    orbit(SpecialSystem::Vuz, kLuna);
    ScanWorld(pilot);
    ASSERT_TRUE(Land(pilot, FindNode(kEnergyScan, 0)->location));
    pilot.screenshot("lander-moon");
    // The strip is copied before the report appears, so that the report can be recognised by at
    // least 1001 more black pixels.
    const Picture strip = pilot.screen().part(kMapStrip);
    // The lander is put right on the node, so that the report starts without any steering.
    planetSideDesc->location = FindNode(kEnergyScan, 0)->location;
    pilot.wait(40s);
    pilot.screenshot("lander-report");
    EXPECT_GT(pilot.screen().part(kMapStrip).count(kBlack), strip.count(kBlack) + 1000);
    EXPECT_TRUE(FindNode(kEnergyScan, 0)) << "the report waits for a key";

    EXPECT_TRUE(Collect(pilot, kEnergyScan, 0));
    EXPECT_TRUE(pilot.waitUntil([] { return !planetSideDesc; }, 5s));
}

TEST_F(Lander, LosesEightCrewToRadivoAndBreaksOffTheOrbitToMeetHim)
{
    orbit(SpecialSystem::Vuz, {kPluto});
    const int crew = GlobData.sis.crew;
    ScanWorld(pilot);
    ASSERT_TRUE(Land(pilot, FindNode(kEnergyScan, 0)->location));
    // The node is refused, so Collect has to fail here; the meeting still costs eight crew.
    EXPECT_FALSE(Collect(pilot, kEnergyScan, 0));
    TakeOff(pilot);
    EXPECT_EQ(GlobData.sis.crew, crew - 8);
    EXPECT_TRUE(Story.radivoStage >= RadivoStage::Found);
    // His node is refused, so it only goes when the orbit is broken off for the encounter.
    EXPECT_TRUE(pilot.waitUntil([] { return !CurrentOrbit || !FindNode(kEnergyScan, 0); }));
}

TEST_F(Lander, MinesAHomePlanetByTheKeysAloneAndTheFlagshipFliesOn)
{
    ASSERT_TRUE(FlyTo(pilot, {kMars}));
    pilot.wait(4s);
    ScanWorld(pilot);
    ASSERT_TRUE(Land(pilot, FindNode(kMineralScan, 0)->location));
    ASSERT_TRUE(Collect(pilot, kMineralScan, 0));
    TakeOff(pilot);
    pilot.tap(kCancel);
    LeaveOrbit(pilot);
    EXPECT_TRUE(FlyOutOfSystem(pilot));
    EXPECT_GT(GlobData.sis.element_mass, 0);
}

TEST_F(Lander, SlowEveryTypeOfWorldIsDistinctTurnsFullCircleAndRepeats)
{
    // Copies the pixels of the globe's present frame, so that looks can be compared by value after
    // the sphere has turned on.
    const auto look = [](const PlanetSphere& sphere) {
        constexpr EXTENT kSize = {PlanetSphere::kDiameter, PlanetSphere::kDiameter};
        std::vector<COLOR> colors(std::size_t{kSize.width} * kSize.height);
        ReadFramePixelColors(sphere.globeFrame(), colors, kSize);
        return colors;
    };
    pilot.run([&] {
        std::vector<std::vector<COLOR>> looks;
        for (std::uint8_t type = 0; type < kPlanetTypeCount; ++type) {
            SCOPED_TRACE(planet_types[type]);
            const PLANET_DESC world{.seed = 77, .type = type};
            // The conditions vary with the type: tilt alternates between 0 and 31, and temperature
            // runs through -200, 0 and 200. Type 5 gets 31 and 200.
            const PLANETARY_ANALYSIS analysis{.axialTilt = type % 2 * 31,
                                              .temperature = type % 3 * 200 - 200};
            PlanetSurface surface = GeneratePlanetSurface(world, analysis, {300, -200});
            const std::vector<COLOR> first = look(surface.sphere);
            EXPECT_EQ(std::ranges::count(looks, first), 0);
            looks.push_back(first);
            for (int step = 1; step <= kMapSize.width; ++step) {
                surface.sphere.prepareNextRotationFrame();
                // Compared twice in a turn: after half the map's width the globe must look
                // different, and after the full width it must match the first frame again.
                if (step % (kMapSize.width / 2) == 0) {
                    EXPECT_EQ(look(surface.sphere) == first, step == kMapSize.width);
                }
            }
            // The third argument differs from the first call, yet the same seed, type and analysis
            // must give the same topography.
            EXPECT_TRUE(GeneratePlanetSurface(world, analysis, {1, 1}).topography ==
                        surface.topography);
        }
    });
}

} // namespace
} // namespace ovn
