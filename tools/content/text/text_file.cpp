/*
 * Splits a texts file into its head statement and its entries. The head is parsed as a manifest
 * from the part before the first marker line. The entries come from a second pass over the whole
 * source, so that line numbers in messages count from the top of the file. Text is gathered raw,
 * then trimmed and unescaped, and the numbering is checked last against what the head says.
 */
#include "text/text_file.h"

#include "core/manifest.h"

#include <algorithm>
#include <set>

namespace ovn::content {

namespace {

std::string_view Trim(std::string_view text)
{
    // For blank text the search gives npos, so min removes everything. Below, npos + 1 wraps to 0
    // and the result is empty.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \n")));
    return text.substr(0, text.find_last_not_of(" \n") + 1);
}

/// `#NUMBER [Name][: text]`
TextEntry ParseMarker(std::string_view line, const Statement& where)
{
    const std::size_t colon = line.find(':');
    // In "#3 Name: text" the colon is at 7, so six characters, "3 Name", are taken. Without a
    // colon the count is huge and substr stops at the end of the line.
    const auto words = Split(Trim(line.substr(1, colon - 1)), ' ');
    if (words.empty() || words.size() > 2)
        where.fail("an entry begins '#NUMBER Name' or '#NUMBER Name: text'");
    return {.where = where,
            .number = where.toInteger(words[0]),
            .name = std::string(words.size() > 1 ? words[1] : ""),
            .text = std::string(colon == line.npos ? "" : line.substr(colon + 1))};
}

std::string Unescape(std::string_view text, const Statement& where)
{
    std::string result;
    for (std::size_t slash = 0; (slash = text.find('\\')) != text.npos;) {
        constexpr std::string_view kCodes = "snt\\";
        constexpr std::string_view kMeanings = " \n\t\\";
        // A backslash at the very end has no code after it and fails like an unknown one.
        const std::size_t code = slash + 1 < text.size() ? kCodes.find(text[slash + 1]) : text.npos;
        if (code == text.npos)
            where.fail("a backslash comes before s, n, t or another backslash");
        result.append(text.substr(0, slash)).push_back(kMeanings[code]);
        // Both characters go, so the second of two backslashes cannot start another escape.
        text.remove_prefix(slash + 2);
    }
    return result.append(text);
}

void CheckNumbersAndNames(const Statement& head, const std::vector<TextEntry>& entries)
{
    // The scripts count phrases from 1.
    int expected = head.keyword == "conversation" ? 1 : 0;
    std::set<std::string> names;
    for (const TextEntry& entry : entries) {
        // Numbers must be consecutive: 0, 1, 3 fails at the third entry, where 2 is expected. This
        // also rules out duplicates.
        if (entry.number != expected)
            entry.where.fail("this should be entry " + std::to_string(expected));
        ++expected;
        if (!entry.name.empty() && !names.insert(entry.name).second)
            entry.where.fail("the name " + entry.name + " is taken");
    }
    if (const Statement* count = head.find("count"); count && count->integer(0) != ssize(entries))
        count->fail("there are " + std::to_string(entries.size()) + " entries");
}

} // namespace

Statement ParseTextHead(const std::string& file, std::string_view source)
{
    // With no marker line, find gives npos and the whole source is parsed as the head.
    std::vector<Statement> head = ParseManifest(file, source.substr(0, source.find("\n#")));
    if (head.size() != 1)
        throw ContentError(file + ": must begin with one statement, such as 'text KEY'");
    return std::move(head.front());
}

std::vector<TextEntry> ParseTextEntries(const Statement& head, std::string_view source)
{
    std::vector<TextEntry> entries;
    Statement where{.file = head.file};
    for (const std::string_view line : Split(source, '\n')) {
        // Counts head and comment lines too, though neither reaches an entry.
        ++where.line;
        if (line.starts_with('#'))
            entries.push_back(ParseMarker(line, where));
        else if (!entries.empty() && !line.starts_with("//"))
            entries.back().text.append("\n").append(line);
    }
    // Trimming comes before unescaping, so a space written as \s at either end of a text survives.
    for (TextEntry& entry : entries)
        entry.text = Unescape(Trim(entry.text), entry.where);
    CheckNumbersAndNames(head, entries);
    return entries;
}

} // namespace ovn::content
