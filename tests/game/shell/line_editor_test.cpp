/*
 * Runs strings of key characters through a LineEditor and compares the text, cursor and any
 * refusal, written as one string.
 */
#include "game/shell/line_editor.h"

#include "libs/strings/utf8.h"

#include <gtest/gtest.h>

#include <map>

namespace ovn {
namespace {

/// Keys: < > and [ ] move, # is backspace and % delete, ^ and _ cycle, ~ switches the case, and all
/// others type. The result shows the cursor as | and ends in ! if something had no room.
std::string Edit(std::string_view text, int cursor, std::u32string_view keys)
{
    const JoystickAlphabet alphabet{U" AÉ9", U"AÉ", U"aé"};
    const std::map<char32_t, MenuControl> editingKeys = {
        {'<', MenuControl::Left}, {'>', MenuControl::Right},     {'[', MenuControl::Home},
        {']', MenuControl::End},  {'#', MenuControl::Backspace}, {'%', MenuControl::Delete}};

    // The room of 6 is in UTF-8 bytes, while the cursor counts characters. After "abcde" an é
    // would make 7 bytes and is refused, but x still fits.
    LineEditor editor(text, cursor, 6);
    bool refused = false;
    for (const char32_t key : keys) {
        // Gives 1 for _, -1 for ^ and 0 for ~, which switches the case without a step.
        const int direction = int{key == '_'} - int{key == '^'};
        const auto result = editingKeys.contains(key) ? editor.edit(editingKeys.at(key))
                            : direction != 0 || key == '~'
                                ? editor.cycle(alphabet, direction, key == '~')
                                : editor.type(key);
        refused |= result == LineEditor::Result::NoRoom;
    }
    std::u32string shown = getUniCharFromString(editor.text());
    shown.insert(static_cast<std::size_t>(editor.cursor()), 1, '|');
    return getStringFromWide(shown) + (refused ? "!" : "");
}

TEST(LineEditor, KeysChangeTheTextWithinItsRoom)
{
    struct Case {
        std::string_view text;
        int cursor;
        std::u32string_view keys;
        std::string_view expected;
    };
    // Cycling at the end of the text starts from the space, so _ adds A and ^ wraps round to 9. In
    // a full text, a longer replacement is passed over quietly, while a new character is refused.
    const Case cases[] = {
        {"ab", 99, U"c\t", "abc|"},
        {"abcde", 0, U"éx", "x|abcde!"},
        {"a€b", 3, U"<<x>#", "ax|b"},
        {"ab", 1, U"[#<%]%>", "b|"},
        {"", 0, U"_", "|A"},
        {"", 0, U"__>^", "É|9"},
        {"", 0, U"~__", "|é"},
        {"a", 0, U"~_", "|É"},
        {"?", 0, U"^_", "| "},
        {"abcdeA", 5, U"_", "abcde|A"},
        {"abcdeA", 6, U"_", "abcdeA|!"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Edit(test.text, test.cursor, test.keys), test.expected);
}

} // namespace
} // namespace ovn
