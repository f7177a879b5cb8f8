/*
 * Decodes and encodes UTF-8 one character at a time. getCharFromString does all the decoding and
 * moves the caller's view forward; it gives 0 for the end, a NUL and an invalid form alike, and
 * the loops that count, skip and convert stop at that 0. utf8StringPos cuts the text at a NUL
 * first, which lets it go on past invalid forms. Encoding rests on getStringFromChar, which writes
 * up to six bytes, more than the decoder takes back.
 */
#include "libs/strings/utf8.h"

#include "libs/log/log.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace ovn {
namespace {

/// The largest character of each length, from one byte on. All six are written; four are read.
constexpr std::array<UniChar, 6> kLargestOfLength{0x7F,     0x7FF,     0xFFFF,
                                                  0x1FFFFF, 0x3FFFFFF, 0x7FFFFFFF};
constexpr std::size_t kLongestDecoded = 4;

constexpr unsigned kContinuationBits = 6;
constexpr UniChar kContinuationMask = (1U << kContinuationBits) - 1;
constexpr UniChar kContinuationMark = 0x80;

bool IsContinuation(char byte)
{
    // A continuation byte has the bits 10xxxxxx, with exactly one leading 1.
    return std::countl_one(static_cast<std::uint8_t>(byte)) == 1;
}

/// The first byte, and the continuation bytes after it, up to `limit` in all.
std::string_view LeadingSequence(std::string_view text, std::size_t limit)
{
    text = text.substr(0, limit);
    // Needs a text and a limit of at least 1, since the first byte is taken unseen.
    return {text.begin(), std::find_if_not(text.begin() + 1, text.end(), IsContinuation)};
}

std::optional<UniChar> Decode(std::string_view sequence, std::size_t length)
{
    // A length of 1 is a continuation byte with no lead before it. A sequence that is too short
    // was cut off or broken by another character.
    if (length < 2 || length > kLongestDecoded || sequence.size() < length)
        return std::nullopt;
    // Keeps the data bits of the lead byte: 0x7F >> 2 is 0x1F, so C3 A9 gives 3, and then 3 << 6 |
    // 0x29 = 0xE9.
    UniChar character = static_cast<std::uint8_t>(sequence.front()) & (0x7FU >> length);
    for (const char byte : sequence.substr(1))
        character = character << kContinuationBits | (byte & kContinuationMask);
    // Refuses a value that a shorter form could hold: C0 80 gives 0, which is not above 0x7F.
    const bool overlong = character <= kLargestOfLength[length - 2];
    return overlong ? std::nullopt : std::optional(character);
}

} // namespace

UniChar getCharFromString(std::string_view& text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<std::uint8_t>(text.front());
    // The number of leading 1 bits is the length of the form, and 0 means a single byte.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) {
        text.remove_prefix(1);
        return lead;
    }

    // Stops at the first byte that does not continue the form. E2 82 41 gives just E2 82, too
    // short for a length of 3; both are taken off below, and 41 is read next.
    const std::string_view sequence = LeadingSequence(text, length);
    if (const auto character = Decode(sequence, length)) {
        text.remove_prefix(length);
        return *character;
    }
    log_add(LogLevel::Warning, "Warning: Invalid UTF8 sequence.");
    // A lead byte that no form begins with is left where it is; the text ends there.
    if (length <= kLongestDecoded)
        text.remove_prefix(LeadingSequence(text, text.size()).size());
    return 0;
}

std::string getStringFromChar(UniChar character)
{
    // Finds the shortest form that holds the character: 0xE9 is above 0x7F but within 0x7FF, so it
    // takes two bytes.
    const auto* form = std::ranges::lower_bound(kLargestOfLength, character);
    if (form == kLargestOfLength.end()) {
        log_add(LogLevel::Warning, "Warning: Invalid or unsupported unicode char (%u)",
                static_cast<unsigned>(character));
        return {};
    }
    const std::size_t length = form - kLargestOfLength.begin() + 1;
    std::string bytes(length, '\0');
    // Fills from the back, six bits at a time, and leaves in `character` what belongs in the lead
    // byte.
    for (std::size_t i = length - 1; i > 0; --i) {
        bytes[i] = static_cast<char>(kContinuationMark | (character & kContinuationMask));
        character >>= kContinuationBits;
    }
    // The cast keeps the low byte: 0xFF00 >> 2 is 0x3FC0, hence C0, and with the 3 that is left of
    // 0xE9 this makes C3.
    const UniChar leadMark = length == 1 ? 0 : 0xFF00U >> length;
    bytes.front() = static_cast<char>(leadMark | character);
    return bytes;
}

std::u32string getUniCharFromString(std::string_view text)
{
    std::u32string characters;
    while (const UniChar character = getCharFromString(text))
        characters += character;
    return characters;
}

std::string getStringFromWide(std::u32string_view characters, std::size_t maxBytes)
{
    std::string text;
    for (const UniChar character : characters) {
        std::string bytes = getStringFromChar(character);
        if (bytes.empty())
            bytes += '?';
        // Room is checked for the whole character, so the cut does not fall inside one.
        if (text.size() + bytes.size() > maxBytes)
            break;
        text += bytes;
    }
    return text;
}

std::size_t utf8StringCount(std::string_view text)
{
    std::size_t count = 0;
    while (getCharFromString(text) != 0)
        ++count;
    return count;
}

std::string_view skipUTF8Chars(std::string_view text, std::size_t count)
{
    // `rest` runs ahead and `text` follows only after a character was read, so the result starts
    // at the NUL or invalid form that ended the walk.
    for (std::string_view rest = text; count > 0 && getCharFromString(rest) != 0; --count)
        text = rest;
    return text;
}

int utf8StringPos(std::string_view text, UniChar character)
{
    // With the NUL cut off, a 0 from the decoder means an invalid form. A search for 0 finds the
    // first of those, or else the end.
    text = text.substr(0, text.find('\0'));
    int position = 0;
    for (; !text.empty(); ++position) {
        const std::size_t before = text.size();
        if (getCharFromString(text) == character)
            return position;
        // An invalid form is one position, and the search goes on after it.
        if (text.size() == before)
            text.remove_prefix(1);
    }
    return character == 0 ? position : -1;
}

std::string utf8StringCopy(std::string_view text, std::size_t size)
{
    // The case for 0 keeps size - 1 from wrapping to a huge number.
    return std::string(text.substr(0, std::min(text.find('\0'), size == 0 ? 0 : size - 1)));
}

} // namespace ovn
