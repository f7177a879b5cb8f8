// Takes the words and numbers of a line of text apart, from left to right.

#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

namespace ovn {

inline bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

class TextScanner {
public:
    explicit TextScanner(std::string_view text) : text_(text) {}

    /// The next run of characters that are not white space; empty at the end.
    std::string_view word()
    {
        skipBlanks();
        return take(text_.find_first_of(kBlanks));
    }

    /// The next number. Where there is none, or it does not fit, only white space is consumed.
    template <class Integer = int>
    std::optional<Integer> number(int base = 10)
    {
        skipBlanks();
        const char* start = text_.data() + (text_.starts_with('+') ? 1 : 0);
        Integer value{};
        const auto [end, error] = std::from_chars(start, text_.data() + text_.size(), value, base);
        if (error != std::errc{})
            return std::nullopt;
        take(static_cast<std::size_t>(end - text_.data()));
        return value;
    }

    /// Everything up to the next `separator`, which is consumed too, or up to the end.
    std::string_view upTo(char separator)
    {
        const std::string_view piece = take(text_.find(separator));
        take(1);
        return piece;
    }

    /// What is left, after any white space.
    std::string_view rest()
    {
        skipBlanks();
        return text_;
    }

    /// What is left after the one character that ended the last word.
    std::string_view afterSeparator()
    {
        take(1);
        return text_;
    }

    [[nodiscard]] bool atEnd() const { return text_.empty(); }

private:
    static constexpr std::string_view kBlanks = " \t\n\v\f\r";

    void skipBlanks() { take(text_.find_first_not_of(kBlanks)); }

    std::string_view take(std::size_t count)
    {
        const std::string_view taken = text_.substr(0, count);
        text_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view text_;
};

} // namespace ovn
