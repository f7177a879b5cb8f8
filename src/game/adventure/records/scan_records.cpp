/*
 * Keeps three masks for each planet and moon in state_files.star_info, which starts as a table of
 * zeros and grows by one block when a star is first written to. InitPlanetInfo has to lay down
 * that table before worlds are read or stored. An offset of 0 can stand for "no block" because the
 * table itself occupies the start of the file. Callers must describe a star's moons the same way
 * each time, since the places in its block are worked out from them.
 */
#include "game/adventure/records/scan_records.h"

#include "game/adventure/star_lookup.h"
#include "libs/bytes/byte_reader.h"
#include "libs/bytes/byte_writer.h"

#include <numeric>

namespace ovn {
namespace {

// The file is a table of offsets, one a star, and then a block for each star that has been
// recorded: every planet's record, followed by those of its moons.
constexpr std::size_t kOffsetSize = 4;
constexpr std::size_t kTableSize = kStarCount * kOffsetSize;
// Three masks of four bytes, so it has to change along with RetrievedNodes.
constexpr std::size_t kRecordSize = 12;

std::uint32_t BlockOffset(const STATE_FILE& file, std::size_t star)
{
    return ByteReader(file.from(star * kOffsetSize)).u32();
}

/// The room that the first `planets` planets take, with their moons.
std::size_t SizeOfPlanets(const WorldAddress& world, std::ptrdiff_t planets)
{
    const auto first = world.moonCounts.begin();
    // The sum starts from the number of planets, to count the planets' own records too. With moon
    // counts 0, 2 and 1, the first two planets take 2 + 0 + 2 = 4 records, or 48 bytes.
    return static_cast<std::size_t>(std::accumulate(first, first + planets, planets)) * kRecordSize;
}

std::size_t OffsetInBlock(const WorldAddress& world)
{
    const int place = world.moon ? *world.moon + 1 : 0;
    return SizeOfPlanets(world, world.planet) + static_cast<std::size_t>(place) * kRecordSize;
}

/// 0 when there is no room.
std::uint32_t AppendBlock(STATE_FILE& file, std::size_t star, std::size_t size)
{
    const std::uint32_t offset = file.length();
    // The zeroed block is written before its table entry, so a failure here leaves the star
    // unrecorded instead of pointing at nothing.
    if (!file.write(offset, std::vector<std::uint8_t>(size)))
        return 0;
    ByteWriter entry;
    entry.u32(offset);
    file.write(star * kOffsetSize, entry.data());
    return offset;
}

} // namespace

void InitPlanetInfo()
{
    state_files.star_info.data.assign(kTableSize, 0);
}

void UninitPlanetInfo()
{
    state_files.star_info = {};
}

RetrievedNodes GetPlanetInfo(const WorldAddress& world)
{
    const STATE_FILE& file = state_files.star_info;
    RetrievedNodes nodes{};
    if (const std::uint32_t block = BlockOffset(file, StarIndex(*CurStarDescPtr))) {
        ByteReader record(file.from(block + OffsetInBlock(world)));
        for (std::uint32_t& mask : nodes)
            mask = record.u32();
    }
    return nodes;
}

void PutPlanetInfo(const WorldAddress& world, const RetrievedNodes& nodes)
{
    STATE_FILE& file = state_files.star_info;
    const std::size_t star = StarIndex(*CurStarDescPtr);
    std::uint32_t block = BlockOffset(file, star);
    // The first record makes room for the star's whole system, so later ones are written in place.
    if (block == 0)
        block = AppendBlock(file, star, SizeOfPlanets(world, std::ssize(world.moonCounts)));

    ByteWriter record;
    for (const std::uint32_t mask : nodes)
        record.u32(mask);
    if (block != 0)
        file.write(block + OffsetInBlock(world), record.data());
}

bool IsSoundStarInfo(const STATE_FILE& file)
{
    // The loop reads the whole table, so its length is checked first.
    if (file.length() < kTableSize)
        return false;
    for (std::size_t star = 0; star < kStarCount; ++star) {
        const std::uint32_t block = BlockOffset(file, star);
        if (block != 0 && (block < kTableSize || block >= file.length()))
            return false;
    }
    return true;
}

} // namespace ovn
