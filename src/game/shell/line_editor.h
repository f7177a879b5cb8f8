// The rules of text entry: what each key does to a line of text and its cursor.

#pragma once

#include "libs/input/controls.h"

#include <string>
#include <string_view>

namespace ovn {

/// The characters that a player without a keyboard cycles through.
struct JoystickAlphabet {
    std::u32string characters;
    /// The two cases of each letter, at the same place in both.
    std::u32string upper;
    std::u32string lower;
};

class LineEditor {
public:
    enum class Result { Unchanged, Changed, NoRoom };

    LineEditor(std::string_view text, int cursor, std::size_t maxBytes);

    [[nodiscard]] std::string text() const;
    [[nodiscard]] int cursor() const { return static_cast<int>(cursor_); }

    /// Inserts a printable character and steps over it.
    Result type(char32_t character);

    /// Delete, backspace, left, right, home or end.
    Result edit(MenuControl key);

    /// Changes the character at the cursor, or appends one: to its neighbour in the alphabet when
    /// `direction` is -1 or 1, and to the other case when `switchCase` is set.
    Result cycle(const JoystickAlphabet& alphabet, int direction, bool switchCase);

private:
    [[nodiscard]] bool atEnd() const { return cursor_ == characters_.size(); }
    Result moveTo(std::size_t place);
    Result erase(std::size_t place);

    /// Puts a character in place of the `count` at the cursor, if the text then still fits.
    bool put(char32_t character, std::size_t count);

    std::u32string characters_;
    std::size_t cursor_;
    std::size_t maxBytes_;
    /// The case of the next character that cycling appends.
    bool appendUpper_ = true;
};

} // namespace ovn
