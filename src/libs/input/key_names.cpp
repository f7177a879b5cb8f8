/*
 * Translates between SDL key symbols and the names used for them, in both directions over the same
 * two tables. A key in the character table is spelled by its character, and one in the list by a
 * word. Both lookups try the characters first and then search the list from its front, so an entry
 * added to either table works in both directions. The tables are constant, so no setup or lock is
 * needed.
 */
#include "libs/input/key_names.h"

#include "libs/strings/text_scanner.h"

#include <SDL_keysym.h>

#include <algorithm>
#include <cctype>

namespace ovn {
namespace {

/// These keys are named by their character, which is their symbol too. "#" would begin a comment.
constexpr std::string_view kCharacterKeys =
    R"(!"$&'()*+,-./0123456789:;<=>?@[\]^_`abcdefghijklmnopqrstuvwxyz)";

struct NamedKey {
    std::string_view name;
    int symbol;
};

// clang-format off
constexpr NamedKey kNamedKeys[] = {
    {"Backspace", SDLK_BACKSPACE}, {"Tab", SDLK_TAB}, {"Clear", SDLK_CLEAR},
    {"Return", SDLK_RETURN}, {"Pause", SDLK_PAUSE}, {"Escape", SDLK_ESCAPE}, {"Space", SDLK_SPACE},
    {"Hash", SDLK_HASH}, {"Delete", SDLK_DELETE}, {"Keypad-0", SDLK_KP0}, {"Keypad-1", SDLK_KP1},
    {"Keypad-2", SDLK_KP2}, {"Keypad-3", SDLK_KP3}, {"Keypad-4", SDLK_KP4}, {"Keypad-5", SDLK_KP5},
    {"Keypad-6", SDLK_KP6}, {"Keypad-7", SDLK_KP7}, {"Keypad-8", SDLK_KP8}, {"Keypad-9", SDLK_KP9},
    {"Keypad-.", SDLK_KP_PERIOD}, {"Keypad-/", SDLK_KP_DIVIDE}, {"Keypad-*", SDLK_KP_MULTIPLY},
    {"Keypad--", SDLK_KP_MINUS}, {"Keypad-+", SDLK_KP_PLUS}, {"Keypad-Enter", SDLK_KP_ENTER},
    {"Keypad-=", SDLK_KP_EQUALS}, {"Up", SDLK_UP}, {"Down", SDLK_DOWN}, {"Right", SDLK_RIGHT},
    {"Left", SDLK_LEFT}, {"Insert", SDLK_INSERT}, {"Home", SDLK_HOME}, {"End", SDLK_END},
    {"PageUp", SDLK_PAGEUP}, {"PageDown", SDLK_PAGEDOWN}, {"F1", SDLK_F1}, {"F2", SDLK_F2},
    {"F3", SDLK_F3}, {"F4", SDLK_F4}, {"F5", SDLK_F5}, {"F6", SDLK_F6}, {"F7", SDLK_F7},
    {"F8", SDLK_F8}, {"F9", SDLK_F9}, {"F10", SDLK_F10}, {"F11", SDLK_F11}, {"F12", SDLK_F12},
    {"F13", SDLK_F13}, {"F14", SDLK_F14}, {"F15", SDLK_F15}, {"RightShift", SDLK_RSHIFT},
    {"LeftShift", SDLK_LSHIFT}, {"RightControl", SDLK_RCTRL}, {"LeftControl", SDLK_LCTRL},
    {"RightAlt", SDLK_RALT}, {"LeftAlt", SDLK_LALT}, {"RightMeta", SDLK_RMETA},
    {"LeftMeta", SDLK_LMETA}, {"RightSuper", SDLK_RSUPER}, {"LeftSuper", SDLK_LSUPER},
    {"AltGr", SDLK_MODE}, {"Compose", SDLK_COMPOSE}, {"Help", SDLK_HELP}, {"Print", SDLK_PRINT},
    {"SysReq", SDLK_SYSREQ}, {"Break", SDLK_BREAK}, {"Menu", SDLK_MENU}, {"Power", SDLK_POWER},
    {"Euro", SDLK_EURO}, {"Undo", SDLK_UNDO},
};
// clang-format on

int ToLower(char character)
{
    // The cast matters because std::tolower() is undefined for negative values, and a plain char
    // above 127 can be one.
    return std::tolower(static_cast<unsigned char>(character));
}

} // namespace

std::string_view VControl_code2name(int symbol)
{
    // The view points into the static table and has no terminator after its one character. Symbol
    // 97 gives "a", while 65, the capital, is in neither table and gives "Unknown".
    if (const auto* key = std::ranges::find(kCharacterKeys, symbol); key != kCharacterKeys.end())
        return {key, 1};
    const auto* key = std::ranges::find(kNamedKeys, symbol, &NamedKey::symbol);
    return key != std::end(kNamedKeys) ? key->name : "Unknown";
}

int VControl_name2code(std::string_view name)
{
    // Letter symbols are the lower-case characters, so "Q" and "q" both give 113. An empty name,
    // or a single character outside the table, falls through to the list and ends as 0.
    if (name.size() == 1 && std::ranges::count(kCharacterKeys, ToLower(name[0])) != 0)
        return ToLower(name[0]);
    for (const NamedKey& key : kNamedKeys) {
        if (EqualIgnoringCase(key.name, name))
            return key.symbol;
    }
    return SDLK_UNKNOWN;
}

} // namespace ovn
