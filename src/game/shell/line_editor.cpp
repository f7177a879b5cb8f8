/*
 * Edits one line of text as whole UTF-32 characters, with a cursor that stays between 0 and the
 * length, the length being the place after the last character. Typing and cycling go through
 * `put`, which refuses text whose UTF-8 form would exceed the byte limit. The keys that move or
 * erase go through `moveTo` and `erase`, which refuse places out of range.
 */
#include "game/shell/line_editor.h"

#include "libs/strings/utf8.h"

#include <algorithm>

namespace ovn {

namespace {

constexpr std::size_t kAbsent = std::u32string::npos;

char32_t InCase(const JoystickAlphabet& alphabet, char32_t character, bool upper)
{
    const std::u32string& from = upper ? alphabet.lower : alphabet.upper;
    const std::u32string& to = upper ? alphabet.upper : alphabet.lower;
    const std::size_t place = from.find(character);
    return place < to.size() ? to[place] : character;
}

// The character is looked up by its upper case, and the alphabet must not be empty. One that is
// not in it enters at the last place going back and at the first going forward.
char32_t Neighbour(const JoystickAlphabet& alphabet, char32_t character, int direction)
{
    const std::u32string& characters = alphabet.characters;
    const std::size_t place = characters.find(InCase(alphabet, character, true));
    if (direction < 0)
        return place == kAbsent || place == 0 ? characters.back() : characters[place - 1];
    return place == kAbsent ? characters.front() : characters[(place + 1) % characters.size()];
}

} // namespace

// A negative cursor converts to a huge number, so it too is brought down to the end.
LineEditor::LineEditor(std::string_view text, int cursor, std::size_t maxBytes)
    : characters_(getUniCharFromString(text)),
      cursor_(std::min(static_cast<std::size_t>(cursor), characters_.size())), maxBytes_(maxBytes)
{
}

std::string LineEditor::text() const
{
    return getStringFromWide(characters_);
}

LineEditor::Result LineEditor::type(char32_t character)
{
    if (!UniChar_isPrint(character))
        return Result::Unchanged;
    return put(character, 0) ? moveTo(cursor_ + 1) : Result::NoRoom;
}

LineEditor::Result LineEditor::edit(MenuControl key)
{
    // A step back from the start wraps to a place that does not exist.
    switch (key) {
    case MenuControl::Delete:
        return erase(cursor_);
    case MenuControl::Backspace:
        return erase(cursor_ - 1);
    case MenuControl::Left:
        return moveTo(cursor_ - 1);
    case MenuControl::Right:
        return moveTo(cursor_ + 1);
    case MenuControl::Home:
        return moveTo(0);
    case MenuControl::End:
        return moveTo(characters_.size());
    default:
        return Result::Unchanged;
    }
}

LineEditor::Result LineEditor::cycle(const JoystickAlphabet& alphabet, int direction,
                                     bool switchCase)
{
    if (alphabet.characters.empty())
        return Result::Unchanged;
    // At the end the first character of the alphabet stands in for the missing one: with "ABC", a
    // step of 1 there appends B.
    const bool appending = atEnd();
    const char32_t old = appending ? alphabet.characters.front() : characters_[cursor_];
    const bool upper = appending ? appendUpper_ : InCase(alphabet, old, true) == old;

    // Without a direction, switching case at the end changes only `appendUpper_`, since `next`
    // stays equal to `old`.
    char32_t next = direction == 0 ? old : Neighbour(alphabet, old, direction);
    if (switchCase && appending)
        appendUpper_ = !appendUpper_;
    else
        next = InCase(alphabet, next, upper != switchCase);

    if (next == old)
        return Result::Unchanged;
    // At the end `replace` has nothing to overwrite and so appends. The cursor stays, so the next
    // call changes the new character.
    if (put(next, 1))
        return Result::Changed;
    return appending ? Result::NoRoom : Result::Unchanged;
}

LineEditor::Result LineEditor::moveTo(std::size_t place)
{
    if (place == cursor_ || place > characters_.size())
        return Result::Unchanged;
    cursor_ = place;
    return Result::Changed;
}

LineEditor::Result LineEditor::erase(std::size_t place)
{
    if (place >= characters_.size())
        return Result::Unchanged;
    characters_.erase(place, 1);
    cursor_ = place;
    return Result::Changed;
}

bool LineEditor::put(char32_t character, std::size_t count)
{
    // Working on a copy leaves the text as it was when the change does not fit.
    std::u32string changed = characters_;
    changed.replace(cursor_, count, 1, character);
    if (getStringFromWide(changed).size() > maxBytes_)
        return false;
    characters_ = std::move(changed);
    return true;
}

} // namespace ovn
