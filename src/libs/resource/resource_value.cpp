/*
 * Converts settings between their written form and a typed variant, in both directions.
 * ParseResourceValue looks the type name up in kValueTypes and runs that row's parser; only an
 * unknown name gives nothing, while bad text under a known name still gives a value.
 * ResourceValueType uses the variant's index as a row number, so the table and the variant must
 * keep the same order. What ToText writes can be read back by the matching parser.
 */
#include "libs/resource/resource_value.h"

#include "libs/log/log.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace ovn {
namespace {

constexpr std::uint8_t kOpaque = 0xFF;

struct ColorForm {
    std::string_view name;
    std::size_t components;
    int bits;
};

// "rgb" also begins the other two names, but ScanColor then wants "(", so "rgba(" fails the first
// form and goes on to the next.
constexpr std::array kColorForms{
    ColorForm{.name = "rgb", .components = 3, .bits = 8},
    ColorForm{.name = "rgba", .components = 4, .bits = 8},
    ColorForm{.name = "rgb15", .components = 3, .bits = 5},
};

/// Reads words and numbers, with any white space between them.
class Scanner {
public:
    // Keeps a pointer into the text, which must outlive the scanner. The terminating NUL of
    // c_str() is what stops the scan.
    explicit Scanner(const std::string& text) : next_(text.c_str()) {}

    // On a miss only white space has been passed, so another word can be tried at the same place.
    bool take(std::string_view word)
    {
        skipSpace();
        const bool found = std::string_view(next_).starts_with(word);
        if (found)
            next_ += word.size();
        return found;
    }

    /// Decimal, or hexadecimal or octal as in C.
    std::optional<long> takeNumber()
    {
        char* end = nullptr;
        // Base 0 reads "0x1f" as 31 and "010" as 8. strtol skips leading white space itself, and
        // an end that has not moved means there was no number.
        const long number = std::strtol(next_, &end, 0);
        if (end == next_)
            return std::nullopt;
        next_ = end;
        return number;
    }

    bool atEnd()
    {
        skipSpace();
        return *next_ == '\0';
    }

private:
    void skipSpace()
    {
        while (std::isspace(static_cast<unsigned char>(*next_)))
            ++next_;
    }

    const char* next_;
};

std::uint8_t WidenComponent(long component, int bits)
{
    const long clipped = std::clamp(component, 0L, (1L << bits) - 1);
    if (clipped != component)
        log_add(LogLevel::Warning, "Color component value too %s; value clipped.",
                component < 0 ? "small" : "large");
    // Repeats the top bits in the low ones so that the full range is reached. With 5 bits, 31
    // gives 248 | 7 = 255 and 16 gives 128 | 4 = 132; with 8 bits both parts leave the number
    // unchanged.
    return static_cast<std::uint8_t>(clipped << (8 - bits) | clipped >> (2 * bits - 8));
}

std::optional<ColorValue> ScanColor(Scanner in, const ColorForm& form)
{
    if (!in.take(form.name))
        return std::nullopt;
    std::array<long, 4> numbers{};
    for (std::size_t i = 0; i < form.components; ++i) {
        const auto number = in.take(i == 0 ? "(" : ",") ? in.takeNumber() : std::nullopt;
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    // This only warns, since all components have been read by now: "rgb(1, 2, 3" without its
    // bracket still gives a colour.
    if (!in.take(")") || !in.atEnd())
        log_add(LogLevel::Warning, "Junk after color resource string.");

    // Forms with three components leave the preset alpha in place and so come out opaque.
    std::array<std::uint8_t, 4> rgba{0, 0, 0, kOpaque};
    for (std::size_t i = 0; i < form.components; ++i)
        rgba[i] = WidenComponent(numbers[i], form.bits);
    return ColorValue{.red = rgba[0], .green = rgba[1], .blue = rgba[2], .alpha = rgba[3]};
}

ResourceValue ParseColor(const std::string& text)
{
    for (const ColorForm& form : kColorForms) {
        if (const auto color = ScanColor(Scanner(text), form))
            return *color;
    }
    log_add(LogLevel::Error, "Invalid color description string for resource.\n");
    // Every component is zero here, alpha included, unlike a parsed "rgb(0, 0, 0)", which is
    // opaque.
    return ColorValue{};
}

ResourceValue ParseString(const std::string& text)
{
    return text;
}

ResourceValue ParseInteger(const std::string& text)
{
    // Decimal only, so "0x10" gives 0; "12abc" gives 12 and text without a number gives 0. Numbers
    // outside int are clamped: "3000000000" becomes 2147483647.
    const long long number = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

ResourceValue ParseBoolean(const std::string& text)
{
    // The whole text must be "true", in either case; "1", "yes" or a leading blank give false.
    return strcasecmp(text.c_str(), "true") == 0;
}

struct ValueType {
    std::string_view name;
    ResourceValue (*parse)(const std::string& text);
};

/// In the order of ResourceValue's alternatives.
constexpr std::array<ValueType, std::variant_size_v<ResourceValue>> kValueTypes{{
    {.name = "STRING", .parse = ParseString},
    {.name = "INT32", .parse = ParseInteger},
    {.name = "BOOLEAN", .parse = ParseBoolean},
    {.name = "COLOR", .parse = ParseColor},
}};

struct ToText {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(bool truth) const { return truth ? "true" : "false"; }

    std::string operator()(ColorValue color) const
    {
        // Sized by the longest form; sizeof a literal counts its terminating NUL too.
        std::array<char, sizeof "rgba(0x00, 0x00, 0x00, 0x00)"> text{};
        if (color.alpha == kOpaque)
            std::snprintf(text.data(), text.size(), "rgb(0x%02x, 0x%02x, 0x%02x)", color.red,
                          color.green, color.blue);
        else
            std::snprintf(text.data(), text.size(), "rgba(0x%02x, 0x%02x, 0x%02x, 0x%02x)",
                          color.red, color.green, color.blue, color.alpha);
        return text.data();
    }
};

} // namespace

std::optional<ResourceValue> ParseResourceValue(std::string_view typeName, std::string_view text)
{
    const auto* type = std::ranges::find(kValueTypes, typeName, &ValueType::name);
    if (type == kValueTypes.end())
        return std::nullopt;
    // The copy gives the parsers a NUL-terminated string, which a view does not promise.
    return type->parse(std::string(text));
}

std::string_view ResourceValueType(const ResourceValue& value)
{
    return kValueTypes[value.index()].name;
}

std::string ResourceValueText(const ResourceValue& value)
{
    return std::visit(ToText{}, value);
}

} // namespace ovn
