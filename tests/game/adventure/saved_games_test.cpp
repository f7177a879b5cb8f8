/*
 * Saves a seeded new game to bytes and checks the layout, the round trip through a load, and the
 * refusal of damaged files. A file is a plain summary of kSummarySize bytes followed by a
 * compressed body, so checks on the body unpack it first. The game lives in globals: SerializeGame
 * reads them and RestoreGame writes them back, leaving the activity to go on with in NextActivity.
 */
#include "game/adventure/hyperspace.h"
#include "game/adventure/hyperspace/passages.h"
#include "game/adventure/records/ship_groups.h"
#include "game/adventure/saves/saved_games.h"
#include "game/adventure/saves/slot_screen.h"
#include "game/adventure/universe.h"
#include "game/battle/allies.h"
#include "libs/bytes/byte_reader.h"
#include "libs/compress/lz_stream.h"
#include "support/unseen_adventure.h"

#include <gtest/gtest.h>

#include <functional>

namespace ovn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Places in the body of a new game in hyperspace.
constexpr std::size_t kFleetsAt = 376;
// Each queue is a two-byte count followed by its records. The 24 fleets of 30 bytes start at 378
// and end at 1098, where the next count lies.
constexpr std::size_t kCompanyAt = kFleetsAt + 2 + 24 * 30;
constexpr std::size_t kEscortsAt = kCompanyAt + 2;
constexpr std::size_t kEventsAt = kEscortsAt + 2 + 18;
constexpr std::size_t kEncountersAt = kEventsAt + 2 + 4 * 16;
constexpr std::size_t kStarInfoAt = kEncountersAt + 2;

Bytes BodyOf(ByteSpan file)
{
    return LzExpand(file.subspan(kSummarySize)).value();
}

// Keeps the summary and replaces what follows with the given body, compressed anew. A changed body
// thus still unpacks, and its contents are what gets judged.
Bytes WithBody(Bytes file, ByteSpan body)
{
    file.resize(kSummarySize);
    std::ranges::copy(LzCompress(body), std::back_inserter(file));
    return file;
}

// The low byte comes first, so one word can also check two neighbouring bytes: 0x0212 is the byte
// 18 followed by the byte 2.
int WordAt(ByteSpan bytes, std::size_t offset)
{
    return ByteReader(bytes.subspan(offset)).u16();
}

class SavedGames : public testing::Test {
protected:
    SavedGames() { StartInHyperspace(); }

    static void StartInHyperspace()
    {
        // The seed is held while the new game is made, so that it comes out alike each time. Fixed
        // offsets and comparisons between saves depend on that.
        const ScopedRandomSeed seed(1);
        StartUnseenAdventure();
        GameActivity.set(ACT_HYPERSPACE);
        CurStarDescPtr = nullptr;
    }

    // Offers the file to a fresh game and checks that refusing it changes nothing a save would
    // record. The 77 resource units mark that game, so a load that overwrote the funds before
    // failing would show. The caller's current game is lost.
    static void ExpectRefused(ByteSpan file)
    {
        StartInHyperspace();
        GlobData.sis.resource_units = 77;
        const Bytes before = SerializeGame();
        EXPECT_FALSE(RestoreGame(file));
        EXPECT_EQ(SerializeGame(), before);
    }
};

TEST_F(SavedGames, TheFieldsLieWhereTheFormatSays)
{
    GlobData.options = {.music_off = true, .computer_pilot = true, .combat_speed = 2};
    // The values differ so that a misplaced field shows. The two groups are written interleaved in
    // the eight words from 102 to 116: 2 at 102, 3 at 104, and so on up to 9 at 116.
    GlobData.velocity = {1, {2, 4, 6, 8}, {3, 5, 7, 9}};
    GS_QUASI_STATE.set(QuasiState::Quasispace);
    OzevariCredit.set(300);
    Story.landerDoubleHold.set();
    Story.hingeAboard.set();
    const Bytes file = SerializeGame();
    const std::pair<std::size_t, int> summaryWords[] = {
        {0, 27987},    {4, 164141 & 0xFFFF}, {12, 1000},  {16, 50},   {22, 0x0516},  {56, 0x0115},
        {124, 0x2006}, {126, 0x0211},        {128, 2155}, {130, 300}, {132, 0x0101}, {134, 2},
        {146, 24}};
    for (const auto& [offset, word] : summaryWords)
        EXPECT_EQ(WordAt(file, offset), word) << offset;

    const Bytes body = BodyOf(file);
    const std::pair<std::size_t, int> bodyWords[] = {{0, 0xA800},
                                                     {2, 0x1403},
                                                     {36, 3},
                                                     {42, 2155},
                                                     {84, 0xFFFF},
                                                     {102, 2},
                                                     {104, 3},
                                                     {116, 9},
                                                     {225, 0x000C},
                                                     {kFleetsAt, 24},
                                                     {kFleetsAt + 2 + 60 + 2, 1},
                                                     {kFleetsAt + 2 + 22, 0xFF7F},
                                                     {kEscortsAt + 2, 2},
                                                     {kEscortsAt + 10, 2},
                                                     {kEventsAt + 10, 0x0212},
                                                     {kEventsAt + 14, 2},
                                                     {kEventsAt + 26, 0x0311},
                                                     {kEventsAt + 42, 0x0812},
                                                     {kEventsAt + 46, 16},
                                                     {kEventsAt + 60, 2159},
                                                     {kStarInfoAt, 2008},
                                                     {kStarInfoAt + 2012, 1},
                                                     {kStarInfoAt + 2017, 268}};
    for (const auto& [offset, word] : bodyWords)
        EXPECT_EQ(WordAt(body, offset), word) << offset;
    // Three blocks follow the queues, each a four-byte length and its data: 2008 bytes end at
    // 2012, one byte ends at 2017, and 268 bytes begin at 2021. The last 8 bytes describe the
    // current star.
    EXPECT_EQ(body.size(), kStarInfoAt + 2021 + 268 + 8);
}

TEST_F(SavedGames, EverySituationComesBackAsItWas)
{
    const auto atHome = [] { VisitStar(SpecialSystem::Vuz); };
    const struct {
        const char* name;
        ActivityWord saved;
        ActivityWord resumed;
        std::function<void()> prepare;
    } cases[] = {
        {"a fleet near", 0x0203, 0x0203,
         [] {
             AppendLink(GlobData.encounter_q, {.transition = -3,
                                               .race = Race::Daz,
                                               .ship_count = 2,
                                               .one_shot = true,
                                               .log_x = -5});
         }},
        {"among groups", 0x0004, 0x0804,
         [] {
             VisitStar(SpecialSystem::DazHome);
             BuildGroups();
         }},
        {"red alert", 0x0403, 0x0403, [] { CloneShipFragment(Race::Zuz, GlobData.npc_ship_q); }},
        {"the raid", 0x0404, 0x0404,
         [] { CloneShipFragment(Race::Vidizir, GlobData.npc_ship_q)->race = Race::None; }},
        {"the starbase after the refit", 0x0404, 0x0404,
         [] {
             EncounterFlags.set(kMetAtStarbase);
             GlobData.sis.crew = 800;
         }},
        {"entering", 0x0804, 0x0804, atHome},
        {"every system mined", 0x0003, 0x0003, MineEverySystem},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        StartInHyperspace();
        each.prepare();
        GameActivity.set(each.saved);
        const Bytes file = SerializeGame();
        const STAR_DESC* star = CurStarDescPtr;

        StartInHyperspace();
        // Filling the state with ones makes anything that the load fails to write differ from the
        // saved game.
        GlobData.GameState.fill(0xFF);
        ASSERT_TRUE(RestoreGame(file));
        EXPECT_EQ(NextActivity, each.resumed);
        EXPECT_EQ(CurStarDescPtr, star);
        // A load reports the activity through NextActivity, so GameActivity is put back by hand
        // before the second save, which must match the first byte for byte.
        GameActivity.set(each.saved);
        EXPECT_EQ(SerializeGame(), file);
    }
    EXPECT_GT(SerializeGame().size(), kSummarySize + 10240);
}

TEST_F(SavedGames, ALoadKeepsTheQueuesStorageAndPlacesAnOpenPortal)
{
    GS_SPAWNED_PORTAL.set(4);
    // These flags are up at the time of the save and must be gone from NextActivity. The escort
    // queue is refilled in its old storage, so its head keeps its address.
    GameActivity.raise(ACTF_PAUSED | ACTF_RESTART);
    const SHIP_FRAGMENT* escort = GlobData.escort_q.head;
    ASSERT_TRUE(RestoreGame(SerializeGame()));
    EXPECT_EQ(GlobData.escort_q.head, escort);
    EXPECT_EQ(portal_pt, (POINT{1752, 1450}));
    EXPECT_EQ(NextActivity, ACT_HYPERSPACE);
}

TEST_F(SavedGames, TheWayOutOfQuasispaceIsSavedWholeAndLoadsAsNoStar)
{
    constexpr int kExit = 3;
    CurStarDescPtr = &QuasispaceStars()[kExit];
    const POINT there = UniverseToLog(QuasispaceExit(kExit));
    GlobData.sis.log_x = there.x;
    GlobData.sis.log_y = there.y;
    const Bytes file = SerializeGame();
    const Bytes body = BodyOf(file);
    const auto portal = static_cast<std::uint8_t>(GameText::Portal);
    // The coordinates are stored low byte first: 5160 is 0x1428 and gives 0x28, 0x14, and 4660
    // gives 0x34, 0x12.
    EXPECT_EQ(Bytes(body.end() - 8, body.end()),
              (Bytes{5160 & 0xFF, 5160 >> 8, 4660 & 0xFF, 4660 >> 8, 0x80, 0, 0, portal}));

    StartInHyperspace();
    ASSERT_TRUE(RestoreGame(file));
    EXPECT_EQ(CurStarDescPtr, nullptr);
    GameActivity.set(ACT_HYPERSPACE);
    const Bytes again = BodyOf(SerializeGame());
    // The exit has loaded as no star, so the eight bytes of the star are left out of the
    // comparison.
    EXPECT_EQ(Bytes(again.begin(), again.end() - 8), Bytes(body.begin(), body.end() - 8));
}

TEST_F(SavedGames, CutAndMiscountedFilesAreRefused)
{
    const Bytes good = SerializeGame();
    for (const std::size_t length : {100UL, 164UL, 168UL, good.size() / 2, good.size() - 2})
        ExpectRefused(ByteSpan(good).first(length));

    using Patch = std::pair<std::size_t, std::uint8_t>;
    for (const auto& [offset, byte] : {Patch{3, 0x7F},
                                       {15, 1},
                                       {17, 4},
                                       {19, 32},
                                       {22, 99},
                                       {127, 13},
                                       {128, 2186 & 0xFF},
                                       {132, 13},
                                       {133, 17},
                                       {134, 24},
                                       {167, 1}}) {
        SCOPED_TRACE(offset);
        Bytes file = good;
        file[offset] = byte;
        ExpectRefused(file);
    }
    // These offsets lie in the unpacked body. The entry at kCompanyAt raises an empty queue's
    // count to 1 without adding a record, and the one at kEventsAt + 10 lowers the first event's
    // 18 to 17, which the summary holds at 126.
    for (const auto& [offset, byte] : {Patch{36, 2},
                                       {37, 4},
                                       {41, 0},
                                       {96, 17},
                                       {98, 17},
                                       {99, 1},
                                       {kFleetsAt + 2, 24},
                                       {kCompanyAt, 1},
                                       {kEscortsAt, 13},
                                       {kEscortsAt + 2, 24},
                                       {kEscortsAt + 10, 23},
                                       {kEscortsAt + 11, 12},
                                       {kEventsAt, 19},
                                       {kEventsAt + 10, 17},
                                       {kEventsAt + 11, 4},
                                       {kEncountersAt, 17},
                                       {kStarInfoAt + 3, 0xFF},
                                       {kStarInfoAt + 6, 1}}) {
        SCOPED_TRACE(offset);
        Bytes body = BodyOf(good);
        body[offset] = byte;
        ExpectRefused(WithBody(good, body));
    }
}

TEST_F(SavedGames, GamesThatCouldNotGoOnAreRefused)
{
    const std::function<void()> faults[] = {
        [] { AppendLink(GlobData.encounter_q, {.race = Race::Drone}); },
        [] { AppendLink(GlobData.encounter_q, {.race = Race::Daz, .ship_count = 8}); },
        [] { state_files.star_info.data.pop_back(); },
        [] { state_files.defined_groups.data.resize((1 << 20) + 1); },
        [] {
            GameActivity.set(ACT_SOLAR_SYSTEM);
            GlobData.sis.log_x += 100;
        },
    };
    for (const auto& fault : faults) {
        StartInHyperspace();
        fault();
        // The save is made before ExpectRefused starts its own game, so the fault is in the file
        // and not in the game that must stay unchanged.
        ExpectRefused(SerializeGame());
    }
}

TEST_F(SavedGames, NoFlippedByteBreaksTheGame)
{
    const Bytes good = SerializeGame();
    RandomContext dice;
    for (int round = 0; round < 300; ++round) {
        Bytes file = good;
        const std::uint32_t draw = RandomContext_Random(dice);
        // One draw picks both places: its low three bits choose the bit, the rest the byte. A draw
        // of 29 flips bit 5 of byte 3.
        file[(draw >> 3) % file.size()] ^= static_cast<std::uint8_t>(1 << draw % 8);
        // A changed file that is accepted must give a game whose clock can run on. One that is
        // refused is offered again to a fresh game, which must stay as it was.
        if (RestoreGame(file))
            MoveGameClockDays(2);
        else
            ExpectRefused(file);
    }
}

// There are 50 slots, and a page is 5. A page move that would overshoot stops at the end slot, as
// from 3 to 0 or 46 to 49, and goes round when it starts there. Single steps go round at once.
TEST(SlotCursor, PagesStopAtTheEndsBeforeGoingRound)
{
    for (const auto& [from, step, page, to] : {std::array{3, 0, 1, 8},
                                               {3, 0, -1, 0},
                                               {0, 0, -1, 49},
                                               {46, 0, 1, 49},
                                               {49, 0, 1, 0},
                                               {0, -1, 0, 49},
                                               {49, 1, 0, 0}})
        EXPECT_EQ(MoveSlotCursor(from, step, page), to);
}

} // namespace
} // namespace ovn
