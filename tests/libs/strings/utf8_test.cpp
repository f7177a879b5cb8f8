/*
 * Checks conversion between code points and UTF-8, and the functions that count, skip, search,
 * copy and compare such text. Reading a character shortens the view passed in, so the tests look
 * at both the result and what is left. Bad input gives 0 and a warning on stderr.
 */
#include "libs/strings/utf8.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace ovn {
namespace {

TEST(Utf8, CharactersOfEveryLengthGoBothWays)
{
    const std::vector<std::pair<UniChar, std::string_view>> cases{
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xD800, "\xED\xA0\x80"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1FFFFF, "\xF7\xBF\xBF\xBF"},
    };
    // The pair is copied, because the read eats up bytes.
    for (auto [character, bytes] : cases) {
        EXPECT_EQ(getStringFromChar(character), bytes);
        EXPECT_EQ(getCharFromString(bytes), character);
        EXPECT_EQ(bytes, "");
    }
    EXPECT_EQ(getStringFromChar(0x7FFFFFFF), "\xFD\xBF\xBF\xBF\xBF\xBF");
    // The code too large to encode becomes "?". With é that makes 3 bytes, and the 3 of € would
    // pass the limit of 5.
    EXPECT_EQ(getStringFromWide(U"é\x80000000€", 5), "é?");
}

TEST(Utf8, AnInvalidSequenceEndsTheTextAndIsSteppedOver)
{
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        // The bad bytes, what is left of them and "Z" after one read, and where "Z" is found.
        {"\xC0\x80", "Z", 2}, {"\xE0\x9F\xBF", "Z", 2}, {"\xC3", "Z", 2},
        {"\xA9", "Z", 2},     {"\xA9\xA9\xA9", "Z", 2}, {"\xF8\x88\x80", "\xF8\x88\x80Z", 3},
        {"\xFF", "\xFFZ", 2},
    };
    for (const auto& [bad, left, position] : cases) {
        const std::string text = "é" + bad + "Z";
        // Counting and skipping stop at the bad bytes as if the text ended there, but the search
        // goes on past them, so Z is found.
        EXPECT_EQ(utf8StringCount(text), 1U);
        EXPECT_EQ(skipUTF8Chars(text, 3), bad + "Z");
        EXPECT_EQ(utf8StringPos(text, 'Z'), position) << left;

        std::string_view rest = std::string_view(text).substr(2);
        testing::internal::CaptureStderr();
        EXPECT_EQ(getCharFromString(rest), 0U);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: Invalid UTF8 sequence.\n");
        EXPECT_EQ(rest, left);
    }
}

TEST(Utf8, ACharacterCutByTheEndOfTheTextIsWarnedOf)
{
    std::string_view cut = "\xE2\x82";
    testing::internal::CaptureStderr();
    EXPECT_EQ(getCharFromString(cut), 0U);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: Invalid UTF8 sequence.\n");
    EXPECT_EQ(cut, "");
}

TEST(Utf8, CountsInCharactersButCopiesInBytes)
{
    EXPECT_EQ(skipUTF8Chars("été", 2), "é");
    EXPECT_EQ(skipUTF8Chars("été", 9), "");
    EXPECT_EQ(utf8StringPos("é€ x", ' '), 2);
    // Searching for 0 finds the end of the text, here after four characters.
    EXPECT_EQ(utf8StringPos("é€ x", 0), 4);
    EXPECT_EQ(utf8StringPos("é€ x", 'y'), -1);
    // Four bytes hold "ab" and one byte of the three-byte €. Converting that result stops before
    // the broken character.
    EXPECT_EQ(utf8StringCopy("ab€", 4), "ab\xE2");
    EXPECT_EQ(getUniCharFromString("ab\xE2"), U"ab");
    EXPECT_GT(utf8StringCompare("é", "z"), 0);
}

} // namespace
} // namespace ovn
