#include "game/shell/text_entry.h"

#include "game/shell/line_editor.h"
#include "game/shell/modal_loop.h"
#include "game/shell/sounds.h"
#include "libs/graphics/widgets.h"
#include "libs/input/input.h"
#include "libs/log/log.h"
#include "libs/strings/string_table.h"
#include "libs/strings/utf8.h"

namespace ovn {

namespace {

/// In order of priority.
constexpr std::array kEditingKeys = {MenuControl::Delete, MenuControl::Backspace, MenuControl::Left,
                                     MenuControl::Right,  MenuControl::Home,      MenuControl::End};

JoystickAlphabet LoadJoystickAlphabet()
{
    const StringTablePtr table = LoadStringTableInstance("text.joyalpha");
    const auto entry = [&](int index) {
        return getUniCharFromString(table && index < table->count() ? table->text(index) : "");
    };
    JoystickAlphabet alphabet{.characters = entry(0), .upper = entry(1), .lower = entry(2)};
    if (alphabet.upper.size() != alphabet.lower.size())
        log_add(LogLevel::Warning,
                "Warning: Joystick upper-lower registers size mismatch; using the smallest subset "
                "(%d)",
                static_cast<int>(std::min(alphabet.upper.size(), alphabet.lower.size())));
    return alphabet;
}

std::u32string TypedCharacters()
{
    std::u32string typed;
    while (const char32_t character = GetNextCharacter())
        typed += character;
    // A key that is held down repeats.
    if (typed.empty() && Pulsed(MenuControl::Character))
        typed += GetLastCharacter();
    return typed;
}

class TextEntry {
public:
    explicit TextEntry(TEXTENTRY_STATE& state)
        : state_(state), editor_(state.text, state.cursor, state.maxBytes)
    {
        state_.cursor = editor_.cursor();
        state_.joystickMode = false;
    }

    [[nodiscard]] bool accepted() const { return accepted_; }

    bool pass()
    {
        if (GameActivity.has(ACTF_ABORT))
            return false;

        const LineEditor before = editor_;
        const bool changed = applyKeys();
        if (changed)
            publish();

        accepted_ = Pulsed(MenuControl::Select);
        if (accepted_ || Pulsed(MenuControl::EditCancel))
            return false;

        if (changed && state_.onChange && !state_.onChange(state_)) {
            editor_ = before;
            publish();
            PlayMenuSound(MenuSound::Error);
        }
        if (state_.onFrame)
            return state_.onFrame(state_);
        SleepThread(kMenuFrame);
        return true;
    }

private:
    /// Returns whether the text or the cursor changed.
    bool applyKeys()
    {
        bool changed = false;
        const auto note = [&changed](LineEditor::Result result) {
            changed |= result == LineEditor::Result::Changed;
            if (result == LineEditor::Result::NoRoom)
                PlayMenuSound(MenuSound::Error);
        };

        for (const char32_t character : TypedCharacters()) {
            state_.joystickMode = false;
            note(editor_.type(character));
        }

        const auto key = std::ranges::find_if(kEditingKeys, [](auto k) { return Pulsed(k); });
        if (key != kEditingKeys.end())
            note(editor_.edit(*key));

        const int direction = Pulsed(MenuControl::Up) ? -1 : Pulsed(MenuControl::Down) ? 1 : 0;
        const bool switchCase = Pulsed(MenuControl::PageUp) || Pulsed(MenuControl::PageDown);
        if ((direction != 0 || switchCase) && !alphabet_.characters.empty()) {
            state_.joystickMode = true;
            note(editor_.cycle(alphabet_, direction, switchCase));
        }
        return changed;
    }

    void publish()
    {
        state_.text = editor_.text();
        state_.cursor = editor_.cursor();
    }

    TEXTENTRY_STATE& state_;
    LineEditor editor_;
    JoystickAlphabet alphabet_ = LoadJoystickAlphabet();
    bool accepted_ = false;
};

} // namespace

bool DoTextEntry(TEXTENTRY_STATE& entry)
{
    if (GameActivity.has(ACTF_ABORT))
        return false;

    TextEntry editing(entry);
    EnterCharacterMode();
    DoInput([&] { return editing.pass(); }, ResetInput::Yes);
    ExitCharacterMode();
    return editing.accepted();
}

bool EditTextWidget(WIDGET_TEXTENTRY& widget, const std::function<void()>& redraw)
{
    constexpr TimeCount kFrameTime = kOneSecond / 20;
    const std::string original = widget.value;
    const auto show = [&](const TEXTENTRY_STATE& state) {
        widget.value = state.text;
        widget.cursor = state.cursor;
        widget.blockCursor = state.joystickMode;
        redraw();
        SleepThread(kFrameTime);
        return true;
    };
    TEXTENTRY_STATE entry{.text = original,
                          .maxBytes = widget.maxBytes,
                          .cursor = static_cast<int>(utf8StringCount(original)),
                          .onFrame = show};

    const MenuSoundsGuard sounds({.select = kSelectKey});
    widget.editing = true;
    const bool accepted = DoTextEntry(entry);
    widget.editing = false;
    widget.value = accepted ? entry.text : original;
    redraw();
    return accepted;
}

} // namespace ovn
