/*
 * Gives checked access to one parsed manifest line and its body. The accessors look up a word or
 * option as text and pass it to the converters, which accept it only if the whole text fits the
 * type. Problems end in `fail`, which throws a ContentError that begins with the file and line, so
 * callers need not test results. Lookups that may come back empty, `option` and `find`, leave that
 * decision to the caller.
 */
#include "core/statement.h"

#include <algorithm>
#include <charconv>

namespace ovn::content {

namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Demanding that the whole text be used turns down `12px`. Blanks in front, a leading plus and
    // values out of range also give nothing.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

bool Contains(const auto& list, std::string_view wanted)
{
    return std::find(list.begin(), list.end(), wanted) != list.end();
}

} // namespace

void Statement::fail(const std::string& message) const
{
    throw ContentError(file + ":" + std::to_string(line) + ": " + message);
}

const std::string& Statement::word(std::size_t index) const
{
    if (index >= words.size())
        fail("'" + keyword + "' needs " + std::to_string(index + 1) + " or more values");
    return words[index];
}

bool Statement::hasWord(std::string_view wanted) const
{
    return Contains(words, wanted);
}

// When a name is given twice, the first one counts. The view points into this statement's options
// and must not outlive them.
std::optional<std::string_view> Statement::option(std::string_view name) const
{
    for (const auto& [given, value] : options)
        if (given == name)
            return value;
    return std::nullopt;
}

int Statement::integer(std::string_view name, int fallback) const
{
    const auto value = option(name);
    // The fallback serves only for an absent option; a malformed value fails instead.
    return value ? toInteger(*value) : fallback;
}

double Statement::number(std::string_view name, double fallback) const
{
    const auto value = option(name);
    return value ? toNumber(*value) : fallback;
}

std::pair<double, double> Statement::pair(std::string_view name, double x, double y) const
{
    const auto values = Split(option(name).value_or(""), ',');
    if (values.empty())
        return {x, y};
    // A single number is both front and back of the list, so `4` gives 4 and 4, while `3,5` gives
    // 3 and 5.
    return {toNumber(values.front()), toNumber(values.back())};
}

const Statement* Statement::find(std::string_view wanted) const
{
    for (const Statement& statement : body)
        if (statement.keyword == wanted)
            return &statement;
    return nullptr;
}

const Statement& Statement::require(std::string_view wanted) const
{
    const Statement* found = find(wanted);
    if (!found)
        fail("'" + keyword + "' needs a line '" + std::string(wanted) + "'");
    return *found;
}

// Looks at direct children only, and blames the child's line rather than this one. An empty list
// forbids a body altogether.
void Statement::allowBody(std::initializer_list<std::string_view> keywords) const
{
    for (const Statement& statement : body)
        if (!Contains(keywords, statement.keyword))
            statement.fail("'" + statement.keyword + "' means nothing in '" + keyword + "'");
}

void Statement::allowOptions(std::initializer_list<std::string_view> names) const
{
    for (const auto& [name, value] : options)
        if (!Contains(names, name))
            fail("'" + keyword + "' has no option '" + name + "'");
}

int Statement::toInteger(std::string_view text) const
{
    const auto value = Parse<int>(text);
    if (!value)
        fail("'" + std::string(text) + "' is not a whole number");
    return *value;
}

double Statement::toNumber(std::string_view text) const
{
    const auto value = Parse<double>(text);
    if (!value)
        fail("'" + std::string(text) + "' is not a number");
    return *value;
}

std::string Statement::toPath(std::string_view name) const
{
    constexpr std::string_view kRoot = "assets";
    // In `x/assets/ui/menu`, the name `/a.png` gives `x/assets/a.png` and `a.png` gives
    // `x/assets/ui/a.png`. If `file` has no slash, npos + 1 wraps to 0 and the name stands alone.
    const std::size_t kept =
        name.starts_with('/') ? file.rfind("assets/") + kRoot.size() : file.rfind('/') + 1;
    return file.substr(0, kept).append(name);
}

std::vector<int> Statement::toIntegers(std::string_view text) const
{
    std::vector<int> values;
    for (const std::string_view piece : Split(text, ',')) {
        const std::size_t dots = piece.find("..");
        const int first = toInteger(piece.substr(0, dots));
        const int last = dots == std::string_view::npos ? first : toInteger(piece.substr(dots + 2));
        // Stops short of `last`, which is added below: `9..7` gives 9 and 8 here, then 7. A single
        // number skips the loop and is added once.
        for (int value = first; value != last; value += last > first ? 1 : -1)
            values.push_back(value);
        values.push_back(last);
    }
    return values;
}

std::uint64_t Statement::digest() const
{
    // The file counts because relative paths depend on it; the line number is left out. Different
    // separators keep words, options and child digests from passing for one another.
    std::string text = file + '\n' + keyword;
    for (const std::string& value : words)
        text += '\n' + value;
    for (const auto& [name, value] : options)
        text += '\t' + name + '=' + value;
    for (const Statement& statement : body)
        text += '\r' + std::to_string(statement.digest());
    return Digest(text);
}

} // namespace ovn::content
