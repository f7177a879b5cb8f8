// UTF-8, the encoding of all text in the game. A text ends at the end of its view, at a NUL, or at
// an invalid sequence.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovn {

using UniChar = char32_t;

/// Takes the first character off `text`. Gives 0 where the text ends. An invalid form is warned of
/// and gives 0 too: it is taken off with any continuation bytes after it, except a lead byte of
/// F8 to FF, which stays.
UniChar getCharFromString(std::string_view& text);

/// The character's bytes; none, with a warning, above 0x7FFFFFFF.
std::string getStringFromChar(UniChar character);

std::u32string getUniCharFromString(std::string_view text);

/// Writes "?" for what cannot be encoded, and stops before a character that passes `maxBytes`.
std::string getStringFromWide(std::u32string_view characters,
                              std::size_t maxBytes = std::string::npos);

/// The number of characters.
std::size_t utf8StringCount(std::string_view text);

/// What follows the first `count` characters.
std::string_view skipUTF8Chars(std::string_view text, std::size_t count);

/// The place of the first such character, counted in characters, or -1.
int utf8StringPos(std::string_view text, UniChar character);

/// What fits a field of `size` bytes along with its NUL. The cut may fall inside a character.
std::string utf8StringCopy(std::string_view text, std::size_t size);

/// Negative, zero or positive, in the order of code points.
constexpr int utf8StringCompare(std::string_view a, std::string_view b)
{
    return a.compare(b);
}

constexpr bool UniChar_isGraph(UniChar character)
{
    constexpr UniChar kNoBreakSpace = 0xA0;
    const bool privateUse = character >= 0xE000 && character <= 0xF8FF;
    return (character >= '!' && character <= '~') || (character > kNoBreakSpace && !privateUse);
}

constexpr bool UniChar_isPrint(UniChar character)
{
    return character == ' ' || UniChar_isGraph(character);
}

/// Only the letters of ASCII change.
constexpr UniChar UniChar_toUpper(UniChar character)
{
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

constexpr UniChar UniChar_toLower(UniChar character)
{
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

} // namespace ovn
