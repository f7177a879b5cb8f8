/*
 * Turns the contents of a file into a StringTable, from marked-up text or from a big-endian binary
 * layout. Text passes through ReadPhrases, which gathers names, clips and bodies, and then through
 * EntriesOf, which trims the bodies into entries. A conversation adds clip paths and time stamps
 * to those entries by position, so phrases, entries and stamps must keep the same order. Names and
 * clips are views of the caller's text, while the finished entries own their strings.
 */
#include "libs/strings/table_formats.h"

#include "libs/bytes/byte_reader.h"
#include "libs/log/log.h"

#include <algorithm>

namespace ovn {
namespace {

constexpr std::size_t kMostTextEntries = 2048;
constexpr std::size_t kMostBinaryEntries = 0xFFFF;
constexpr std::uint32_t kUncompressed = 0xFFFFFFFF;

/// An entry of a text table, with what its marker line says.
struct Phrase {
    std::string_view name;
    std::string_view clip;
    std::optional<std::string> text;
};

/// The most that a table is read in at a time: a longer line comes as several, each taken for a
/// line of its own.
constexpr std::size_t kLongestLine = 1023;

/// Takes the first line, with its line end, off `text`, or its first `limit` bytes.
std::string_view TakeLine(std::string_view& text, std::size_t limit = std::string_view::npos)
{
    // With no line end left this is one past the size, and substr cuts it back to what there is.
    const std::size_t end = std::min(text.find('\n'), text.size()) + 1;
    const std::string_view line = text.substr(0, std::min(end, limit));
    text.remove_prefix(line.size());
    return line;
}

std::string_view Skip(std::string_view text, std::string_view characters)
{
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

/// Takes the first word, and the delimiter that ends it, off `text`.
std::string_view TakeToken(std::string_view& text, std::string_view delimiters)
{
    text = Skip(text, delimiters);
    const std::string_view token = text.substr(0, text.find_first_of(delimiters));
    // The delimiter goes too, unless the token ran to the end of the text.
    text.remove_prefix(std::min(token.size() + 1, text.size()));
    return token;
}

// A line that starts with # opens a phrase, and the lines after it are its body. Lines before the
// first phrase are dropped.
std::vector<Phrase> ReadPhrases(std::string_view text)
{
    std::vector<Phrase> phrases;
    while (!text.empty()) {
        std::string_view line = TakeLine(text, kLongestLine);
        if (line.starts_with('#')) {
            line.remove_prefix(1);
            const std::string_view name = TakeToken(line, "()\r\n");
            // A marker without a name opens nothing, so the lines below it are added to the phrase
            // before.
            if (name.empty())
                continue;
            // Reading stops at the marker of phrase 2049, and the phrases before it are kept.
            if (phrases.size() == kMostTextEntries)
                break;
            // In "#(NAME) clip.ogg" the name's token took the closing bracket off, so " clip.ogg"
            // is left and gives "clip.ogg". With nothing more on the line the clip is empty.
            phrases.push_back({.name = name, .clip = TakeToken(line, " \t\r\n)")});
        } else if (!phrases.empty()) {
            // The text comes into being with its first line, which tells a phrase with a blank
            // line from one with no lines at all.
            std::optional<std::string>& body = phrases.back().text;
            (body ? *body : body.emplace()).append(line);
        }
    }
    return phrases;
}

std::vector<StringTableEntry> EntriesOf(const std::vector<Phrase>& phrases)
{
    std::vector<StringTableEntry> entries(phrases.size());
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        // Line ends inside the body stay. A body of nothing but line ends gives an empty string,
        // since npos + 1 is 0.
        if (const std::optional<std::string>& text = phrases[i].text)
            entries[i].data = text->substr(0, text->find_last_not_of("\r\n") + 1);
    }
    return entries;
}

/// One for each phrase, or none at all when a line does not belong to its phrase.
std::vector<std::string_view> ReadTimeStamps(std::string_view text,
                                             const std::vector<Phrase>& phrases)
{
    std::vector<std::string_view> stamps;
    for (const Phrase& phrase : phrases) {
        // Lines are matched to phrases by order alone, so even a blank line between them counts as
        // a mismatch.
        const std::string_view line = TakeLine(text);
        const std::size_t name = line.find(phrase.name);
        if (!line.starts_with('#') || name == std::string_view::npos) {
            log_add(LogLevel::Warning, "Invalid timestamp data for '%s'.  Disabling timestamps",
                    std::string(phrase.name).c_str());
            return {};
        }
        // Steps over the name and its closing bracket: in "#(HELLO) 100,200" the name is at 2, so
        // the rest begins at 2 + 5 + 1 = 8.
        const std::size_t afterMarker = std::min(name + phrase.name.size() + 1, line.size());
        stamps.push_back(Skip(line.substr(afterMarker), " \t\r\n"));
    }
    return stamps;
}

StringTablePtr TableUnlessEmpty(std::vector<StringTableEntry> entries)
{
    return entries.empty() ? nullptr : std::make_unique<StringTable>(std::move(entries));
}

} // namespace

StringTablePtr ParseTextTable(std::string_view text)
{
    return TableUnlessEmpty(EntriesOf(ReadPhrases(text)));
}

StringTablePtr ParseConversation(std::string_view text, std::string_view clipDirectory,
                                 std::optional<std::string_view> timeStamps)
{
    const std::vector<Phrase> phrases = ReadPhrases(text);
    std::vector<StringTableEntry> entries = EntriesOf(phrases);
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        if (!phrases[i].clip.empty())
            entries[i].soundClip.append(clipDirectory).append(phrases[i].clip);
    }
    if (timeStamps) {
        // Rejected stamps come back as an empty list, and the conversation then loads without
        // them.
        const std::vector<std::string_view> stamps = ReadTimeStamps(*timeStamps, phrases);
        for (std::size_t i = 0; i < stamps.size(); ++i)
            entries[i].timeStamp = stamps[i];
    }
    return TableUnlessEmpty(std::move(entries));
}

StringTablePtr ParseBinaryTable(ByteSpan file)
{
    constexpr std::size_t kWordSize = 4;

    ByteReader in(file, ByteOrder::Big);
    if (in.u32() != kUncompressed) {
        log_add(LogLevel::Warning, "LZ-compressed binary data not supported");
        return nullptr;
    }
    // After the first word come the entry count, a number of words to pass over, one length for
    // each entry, the words to pass over, and then the bytes of the entries end to end.
    const std::size_t count = in.u32();
    const std::size_t skippedWords = in.u32();
    ByteReader lengths = in.section(count * kWordSize);
    in.skip(skippedWords * kWordSize);
    // Tested before the entries are allocated, so a damaged count cannot ask for a huge array.
    if (!in.ok() || count > kMostBinaryEntries)
        return nullptr;

    std::vector<StringTableEntry> entries(count);
    for (StringTableEntry& entry : entries) {
        // A length of 0 leaves the entry without data.
        if (const ByteSpan bytes = in.bytes(lengths.u32()); !bytes.empty())
            entry.data = AsText(bytes);
    }
    // Unlike the text readers, a count of 0 gives a table with no entries, not null.
    return in.ok() ? std::make_unique<StringTable>(std::move(entries)) : nullptr;
}

} // namespace ovn
