/*
 * Reads and writes runs of bits in GlobData.GameState, bit 0 being the lowest bit of byte 0. Both
 * loops go bit by bit through ByteOf and MaskOf, so a range may start anywhere and cross bytes.
 */
#include "game/state/story_field.h"

#include "game/state/glob_data.h"

#include <climits>

namespace ovn {
namespace {

static_assert(kStoryBitCount == kGameStateBytes * CHAR_BIT);

std::uint8_t& ByteOf(int bit)
{
    return GlobData.GameState[static_cast<std::size_t>(bit / CHAR_BIT)];
}

std::uint8_t MaskOf(int bit)
{
    return static_cast<std::uint8_t>(1U << (bit % CHAR_BIT));
}

} // namespace

std::uint32_t getGameState(int first, int last)
{
    std::uint32_t value = 0;
    // Going down from `last` leaves `first` as the lowest bit: with 6 and 7 set and 8 and 9 clear,
    // the range 6 to 9 gives 3.
    for (int bit = last; bit >= first; --bit)
        value = value << 1 | ((ByteOf(bit) & MaskOf(bit)) != 0 ? 1U : 0U);
    return value;
}

void setGameState(int first, int last, std::uint32_t value)
{
    for (int bit = first; bit <= last; ++bit, value >>= 1) {
        if ((value & 1U) != 0)
            ByteOf(bit) |= MaskOf(bit);
        else
            ByteOf(bit) &= static_cast<std::uint8_t>(~MaskOf(bit));
    }
}

std::uint32_t getGameState32(int first)
{
    return getGameState(first, first + StoryWord::kBits - 1);
}

void setGameState32(int first, std::uint32_t value)
{
    setGameState(first, first + StoryWord::kBits - 1, value);
}

} // namespace ovn
