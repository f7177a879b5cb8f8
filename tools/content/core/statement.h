// One line of a manifest, with the lines indented below it.

#pragma once

#include "core/files.h"

#include <initializer_list>
#include <utility>

namespace ovn::content {

/// `keyword word word name=value`. Every accessor fails, naming the line, when what it is asked for
/// is missing or malformed.
struct Statement {
    std::string file;
    int line = 0;
    std::string keyword;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<Statement> body;

    [[noreturn]] void fail(const std::string& message) const;

    const std::string& word(std::size_t index) const;
    int integer(std::size_t index) const { return toInteger(word(index)); }
    double number(std::size_t index) const { return toNumber(word(index)); }
    bool hasWord(std::string_view wanted) const;
    /// The file that a word names: beside the manifest or, after a "/", in the assets folder.
    std::string path(std::size_t index) const { return toPath(word(index)); }

    std::optional<std::string_view> option(std::string_view name) const;
    int integer(std::string_view name, int fallback) const;
    double number(std::string_view name, double fallback) const;
    /// An option of the form `name=x,y`; a single number stands for both.
    std::pair<double, double> pair(std::string_view name, double x, double y) const;

    /// The first statement of the body with this keyword, or null.
    const Statement* find(std::string_view wanted) const;
    const Statement& require(std::string_view wanted) const;

    /// These turn a slip of the pen into an error.
    void allowBody(std::initializer_list<std::string_view> keywords) const;
    void allowOptions(std::initializer_list<std::string_view> names) const;

    int toInteger(std::string_view text) const;
    double toNumber(std::string_view text) const;
    std::string toPath(std::string_view name) const;
    /// Numbers and ranges, up or down, between commas: "3,7..9" is 3 7 8 9.
    std::vector<int> toIntegers(std::string_view text) const;

    /// Changes when the meaning does, and not when the lines merely move.
    std::uint64_t digest() const;
};

} // namespace ovn::content
