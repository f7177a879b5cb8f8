/*
 * Writes fields in both byte orders, compares the raw bytes and reads them back. Failure is a
 * state of the reader and not an exception: a read that does not fit yields zero, and ok() reports
 * it afterwards.
 */
#include "libs/bytes/byte_reader.h"
#include "libs/bytes/byte_writer.h"

#include <gmock/gmock.h>

#include <array>

namespace ovn {
namespace {

using testing::ElementsAreArray;

TEST(Bytes, FieldsAreLaidOutInTheChosenOrderAndReadBack)
{
    const struct {
        ByteOrder order;
        std::array<std::uint8_t, 12> stored;
    } cases[] = {
        {ByteOrder::Little, {0xFE, 0xFF, 4, 3, 2, 1, 'a', 'b', 0, 0, 'l', 'o'}},
        {ByteOrder::Big, {0xFF, 0xFE, 1, 2, 3, 4, 'a', 'b', 0, 0, 'l', 'o'}},
    };
    for (const auto& [order, stored] : cases) {
        ByteWriter writer(order);
        writer.s16(-2);
        writer.u32(0x01020304);
        // Short text is padded with zeros to its width, and long text is cut without a terminator.
        writer.text("ab", 4);
        writer.text("long", 2);
        EXPECT_THAT(writer.take(), ElementsAreArray(stored));

        ByteReader reader(stored, order);
        EXPECT_EQ(reader.s16(), -2);
        EXPECT_EQ(reader.u32(), 0x01020304u);
        EXPECT_EQ(reader.text(4), "ab");
        EXPECT_EQ(reader.text(2), "lo");
        EXPECT_TRUE(reader.ok());
    }
}

TEST(Bytes, AReadPastTheEndFailsTheReaderForGood)
{
    ByteReader reader(AsBytes("abc"));
    EXPECT_EQ(reader.u32(), 0u);
    // Going back to the start does not clear the failure, so even a byte that exists reads as 0.
    reader.seek(0);
    EXPECT_EQ(reader.u8(), 0);
    EXPECT_FALSE(reader.ok());

    ByteReader huge(AsBytes("abc"));
    huge.skip(1);
    // Position 1 plus SIZE_MAX wraps round to 0, so a bounds check that adds the two would let
    // this through.
    EXPECT_FALSE(huge.section(SIZE_MAX).ok());
}

TEST(Bytes, ASectionCannotReachTheBytesAfterIt)
{
    ByteReader reader(AsBytes("abc"));
    ByteReader section = reader.section(1);
    EXPECT_EQ(section.u16(), 0);
    EXPECT_FALSE(section.ok());
    // Taking the section moved the parent past its one byte, and the section's failure stays its
    // own.
    EXPECT_EQ(reader.text(2), "bc");
    EXPECT_TRUE(reader.ok());
}

} // namespace
} // namespace ovn
