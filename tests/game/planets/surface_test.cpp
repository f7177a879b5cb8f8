// The rules of worlds and landings that need no screen.

#include "game/planets/analysis.h"
#include "game/planets/draws.h"
#include "game/planets/generate/generators.h"
#include "game/planets/lander.h"
#include "game/planets/lander/creatures.h"
#include "game/planets/lander/landing.h"
#include "game/planets/orbit/coarse_scan.h"
#include "game/planets/orbit/planet_surface.h"
#include "game/planets/orbit/report.h"
#include "game/planets/system_layout.h"
#include "support/unseen_adventure.h"

#include <gmock/gmock.h>

namespace ovn {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(WorldAnalysis, GivesTheKnownFiguresAndDepositsOfTheVaultsPlanet)
{
    StartUnseenAdventure();
    VisitStar(SpecialSystem::Vault);
    SOLARSYS_STATE state{.generatorTable = &getGenerateFunctions(SpecialSystem::Vault)};
    // The global points to a local variable, so it is cleared below before state goes out of
    // scope.
    pSolarSysState = &state;
    LoadSolarSys();
    const std::uint32_t seed = CurrentRandomSeed();

    WORLD_INFO& info = state.worldInfo;
    // The seeds form a chain: the analysis yields the one for life, and the life forms yield the
    // one for minerals. In another order the deposits would come out different.
    info.scanSeeds[kLifeScan] = DoPlanetaryAnalysis(info, state.planets[0]);
    const GeneratedNodes life = GenerateLifeForms(info);
    info.scanSeeds[kMineralScan] = life.seedAfter;
    const NodeList deposits = GenerateMineralDeposits(info).nodes;
    pSolarSysState = nullptr;

    const PLANETARY_ANALYSIS& a = info.analysis;
    EXPECT_THAT((std::array{a.temperature, a.density, a.radius, a.gravity, a.rotationPeriod,
                            a.axialTilt, a.tectonics}),
                ElementsAre(-121, 99, 88, 87, 254, 18, 5));
    EXPECT_TRUE(life.nodes.empty());
    ASSERT_EQ(deposits.size(), 12u);
    EXPECT_THAT(deposits[0], FieldsAre(POINT{96, 43}, 16, 14, 0));
    // None of this may move the game's own random sequence, or looking at a planet would change
    // what happens later.
    EXPECT_EQ(CurrentRandomSeed(), seed);
}

TEST(WorldNodes, NeverOutnumberTheirMaskAndLifeAlwaysHasASmallChance)
{
    WORLD_INFO info{.analysis = {.temperature = 600},
                    .typeData = &planet_array[PlanetType("shattered")]};
    std::size_t mostDeposits = 0;
    int living = 0;
    for (int world = 0; world < 10240; ++world) {
        // The analysis stays the same for all worlds; only the seeds vary.
        info.scanSeeds.fill(ZEB_Random());
        mostDeposits = std::max(mostDeposits, GenerateMineralDeposits(info).nodes.size());
        living += !GenerateLifeForms(info).nodes.empty();
    }
    // Equality shows both that the limit is reached and that it is never passed.
    EXPECT_EQ(mostDeposits, kMaxNodes);
    EXPECT_EQ(info.analysis.lifeChance, -1440);
    // Even with a chance far below zero, about one world in a hundred has life: 100 of 10240, give
    // or take 35.
    EXPECT_NEAR(living, 100, 35);
}

TEST(GroundColors, AreRefusedWhenAnEntryIsTooShortOrAnIndexOutOfRange)
{
    // After two bytes come colors of three parts from 0 to 63, the first of them for index 10. So
    // 63, 0, 32 is index 10 and widens to 255, 0, 132, and 2, 4, 6 is index 11 and becomes 8, 16,
    // 24.
    const std::vector<std::uint8_t> colors = {10, 0, 63, 0, 32, 2, 4, 6};
    const auto read = [&](std::size_t size, std::uint8_t lastIndex) {
        std::vector<std::uint8_t> translate(size, 10);
        translate.back() = lastIndex;
        return ReadLevelColors(colors, translate);
    };
    EXPECT_EQ(read(262, 11).value().front(), Rgb(255, 0, 132));
    EXPECT_EQ(read(262, 11).value().back(), Rgb(8, 16, 24));
    EXPECT_FALSE(read(261, 10));
    // One byte too short, though its index is valid. The next two have the right size, but 9 lies
    // before the first color and 12 after the last.
    EXPECT_FALSE(read(262, 9));
    EXPECT_FALSE(read(262, 12));
    EXPECT_FALSE(ReadLevelColors({}, std::vector<std::uint8_t>(262)));
}

TEST(CoarseScan, DropsADecimalAtTenAndNeverPrintsNoMass)
{
    // Just below ten, where two decimals are shown. The mass would be 0.2 * 0.05³ = 0.000025 and
    // is raised to 0.01.
    EXPECT_THAT(FormatFigures({.density = 20,
                               .radius = 5,
                               .rotationPeriod = 2399,
                               .atmosphereDensity = 499,
                               .sunDistance = 5117}),
                FieldsAre("9.99", "9.98", "0.01", "0.05", "0.01", "9.99"));
    // From ten on there is one decimal. It is cut, not rounded: a radius of 14.99 gives 14.9, and
    // a mass of 0.2 * 14.99³ = 673.65 gives 673.6.
    EXPECT_THAT(FormatFigures({.density = 20,
                               .radius = 1499,
                               .gravity = 1000,
                               .rotationPeriod = 2400,
                               .atmosphereDensity = 500,
                               .sunDistance = 5118}),
                FieldsAre("10.0", "10.0", "673.6", "14.9", "10.0", "10.0"));
}

TEST(Report, WrapsWordsBreaksEndlessOnesAndSaysWhenThereIsMore)
{
    const auto pages = [](const std::u32string& text) { return PaginateReport(text, U"MORE"); };
    const std::u32string full(kReportColumns, 'x');
    // Eleven breaks leave the text on the twelfth row, the last of a page.
    const std::u32string elevenRows(11, '\n');

    EXPECT_TRUE(pages(U"").empty());
    EXPECT_THAT(pages(U"a " + full + U" b\nc"), ElementsAre(ElementsAre(U"a", full, U"b", U"c")));
    EXPECT_THAT(pages(full + U"yz w"), ElementsAre(ElementsAre(full, U"yz w")));
    EXPECT_EQ(pages(elevenRows + full).size(), 1u);

    // Thirteen rows are one too many. The notice takes the twelfth row, so "a", which would have
    // fitted there, moves to the next page.
    const auto two = pages(elevenRows + U"a\nbc");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].back(), std::u32string(18, ' ') + U"MORE");
    EXPECT_THAT(two[1], ElementsAre(U"a", U"bc"));
}

struct Landing : testing::Test {
    SurfaceNodes nodes;
    // Initialized from nodes, which therefore has to be declared first.
    PLANETSIDE_DESC landing{.nodes = nodes, .location = {2, 150}, .crew = kLanderSeats};

    void drive(LanderControls controls, int frames)
    {
        while (frames-- > 0)
            DriveLander(landing, controls);
    }
};

TEST_F(Landing, HazardsBeginAtTheirThresholds)
{
    // One step below where each hazard begins. The next call is exactly on the thresholds and the
    // last one at high values.
    EXPECT_THAT(HazardLevelsOf({.tectonics = 1, .weather = 1, .temperature = 99}),
                FieldsAre(0, 0, 0));
    EXPECT_THAT(HazardLevelsOf({.tectonics = 2, .weather = 4, .temperature = 100}),
                FieldsAre(3, 9, 3));
    EXPECT_THAT(HazardLevelsOf({.tectonics = 7, .weather = 7, .temperature = 800}),
                FieldsAre(96, 72, 144));
}

TEST_F(Landing, TheLanderDrivesRoundTheWorldButStallsAtAPoleUntilItTurns)
{
    FaceLander(landing, 12);
    drive({.thrust = true}, 32);
    // Facing 12 is towards the left. From x = 2 the lander goes 51 and passes the edge, so it ends
    // up 49 short of the full width.
    EXPECT_NEAR(landing.location.x, kSurfaceSize.width + 2 - 51, 1);

    landing.location = {100, 0};
    // This facing points partly upwards. At y = 0 that stops the whole movement, sideways too. One
    // turn to the right makes it 4, level with the edge, and the lander moves again.
    FaceLander(landing, 3);
    drive({.thrust = true}, 10);
    const POINT stalled = landing.location;
    EXPECT_NEAR(stalled.x, 100, 2);
    drive({.right = true}, 1);
    drive({.thrust = true}, 10);
    EXPECT_NEAR(landing.location.x, stalled.x + 16, 1);
}

TEST_F(Landing, TheRapidGunFiresTwiceAsOften)
{
    drive({.fire = true}, 64);
    // One shot in 16 frames. Driving alone removes no shots, so the 8 fired below, one in 8
    // frames, add to these 4.
    EXPECT_EQ(landing.shots.size(), 4u);
    landing.upgrades = kLanderRapidFire;
    drive({.fire = true}, 64);
    EXPECT_EQ(landing.shots.size(), 4u + 8);
}

TEST_F(Landing, AShieldStopsNineteenInTwentyOfItsOwnHarmOnly)
{
    const auto lossesTo = [&](Harm harm) {
        // Far more than the lander seats, so that a thousand blows can be counted without running
        // out of crew.
        landing.crew = 1000;
        for (int i = 0; i < 1000; ++i)
            HarmLander(landing, harm);
        return 1000 - landing.crew;
    };
    landing.upgrades = kLanderShieldQuakes | kLanderFastEngines;
    // One blow in twenty gets through, about 50 of 1000. The other kinds of harm take one each
    // time, since the shield set here is against quakes only.
    EXPECT_NEAR(lossesTo(Harm::Quake), 50, 25);
    EXPECT_EQ(lossesTo(Harm::Bite), 1000);
    EXPECT_EQ(lossesTo(Harm::Unavoidable), 1000);
}

TEST_F(Landing, APickupIsNamedForThirtyTwoFramesThatFadeInAndOut)
{
    constexpr COLOR kRed = {255, 24, 0};
    landing.message = {.timer = PickupMessage::kFrames};
    std::vector<COLOR> shades;
    for (AdvanceSurface(landing); landing.message.shown(); AdvanceSurface(landing))
        shades.push_back(landing.message.color());

    ASSERT_EQ(shades.size(), 32u);
    // Eight frames of fading in, 0 to 7, sixteen in white, 8 to 23, and eight of fading out, 24 to
    // 31.
    EXPECT_EQ(std::ranges::count(shades, kWhite), 16);
    EXPECT_EQ(shades.front(), kRed);
    EXPECT_EQ(shades.back(), kRed);
    EXPECT_NE(shades[7], kWhite);
    EXPECT_EQ(shades[8], kWhite);
    EXPECT_EQ(shades[23], kWhite);
    EXPECT_NE(shades[24], kWhite);
}

TEST_F(Landing, CreaturesHuntOrFleeAcrossTheSeamOfTheMap)
{
    const auto gapAfterAWhile = [&](int species) {
        SurfaceNode node{.scan = kLifeScan,
                         .data = {.type = species},
                         .location = {930, 150},
                         .hitPoints = 1,
                         .aware = true};
        for (int frame = 0; frame < 20; ++frame)
            AnimateNode(node, landing.location);
        // The way is measured in the shorter direction. From 930 to the lander at 2 that is
        // rightwards over the seam, not 928 back, so the result is positive and shrinks for a
        // hunter.
        return SurfaceWay(node.location, landing.location).x;
    };
    constexpr int kHunter = 10;
    constexpr int kCoward = 11;
    EXPECT_EQ(gapAfterAWhile(kHunter), 20);
    EXPECT_EQ(gapAfterAWhile(kCoward), 60);
}

} // namespace
} // namespace ovn
