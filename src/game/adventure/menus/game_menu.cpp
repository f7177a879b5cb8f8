/*
 * Runs the game menu and its settings as two nested input loops, whose step functions return false
 * to close them. DoGameOptions passes a selection to Choose, which opens the save slots, the exit
 * question or SettingsMenu; there DoSettings changes the options through ChangeSetting and redraws
 * through ShowSetting. Renaming edits a copy of the name and then runs the registered callback.
 * The flashing rectangle is shared by all of this: it is stopped before the slots or a name box
 * take over, and set again when the menu resumes.
 */
#include "game/adventure/menus/game_menu.h"

#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/saves/slot_screen.h"
#include "game/shell/dialogs.h"
#include "game/shell/game_text.h"
#include "game/shell/modal_loop.h"
#include "game/shell/options.h"
#include "game/shell/sounds.h"
#include "game/shell/status_menu.h"
#include "game/shell/text_entry.h"
#include "libs/graphics/draw.h"

#include <numeric>

namespace ovn {
namespace {

// Naming.

std::function<void()> namingCallback;

struct NameBox {
    RECT area;
    FONT font;
    COLOR paper;
    COLOR ink;
};

/// False, with nothing drawn, when the name does not fit.
bool DrawNameString(const NameBox& box, const TEXTENTRY_STATE& entry)
{
    // The text must stay more than two pixels narrower than its box: in a box 50 wide, a text of
    // 47 fits and one of 48 does not.
    constexpr int kMargin = 2;
    const ContextGuard context(StatusContext);
    const FontGuard font(box.font);
    const TEXT text = {{box.area.center().x, box.area.bottom() - 1}, entry.text, Align::Center};
    const RECT extent = TextRect(text);
    if (extent.width + kMargin >= box.area.width)
        return false;

    const std::vector<int> widths = TextCharacterWidths(entry.text);
    // The cursor may stand behind the last character, where there is no width to read, so it is
    // held to the end of the list.
    const auto current =
        widths.begin() + std::min<std::ptrdiff_t>(entry.cursor, std::ssize(widths));
    const bool isBlock = entry.joystickMode && current != widths.end();
    // A block on the last character reaches one pixel further, past its right edge.
    const int blockWidth = isBlock ? *current + (current + 1 == widths.end() ? 2 : 1) : 1;
    // The text is centred, so the cursor's place is found by adding up the widths before it. With
    // extent.x at 10, widths 5, 4 and 6 and the cursor at 2, it starts at 10 - 1 + 9 = 18. A block
    // there, on the last character, is 8 wide.
    const RECT cursor = {std::accumulate(widths.begin(), current, extent.x - 1), box.area.y,
                         blockWidth, box.area.height};

    const BatchGuard batch;
    DrawFilledRectangle(box.area, box.paper);
    // The cursor goes over the paper but under the text, so that the character it covers stays
    // readable.
    DrawFilledRectangle(cursor, kBlack);
    font_DrawText(text, box.ink);
    FlashInStatusPanel(box.area);
    return true;
}

// The entry works on its own copy, and the name changes just when DoTextEntry reports success. The
// change handler passes on whether the new text fitted the box.
void EditName(std::string& name, const NameBox& box)
{
    StopFlashRect();
    TEXTENTRY_STATE entry = {
        .text = name, .maxBytes = kMaxNameLength, .onChange = [&box](const TEXTENTRY_STATE& now) {
            return DrawNameString(box, now);
        }};
    DrawNameString(box, entry);
    DrawStatusMessage(GameString(GameText::NamingPrompt));
    if (DoTextEntry(entry))
        name = entry.text;

    // From here on the steps also follow an abandoned entry, because the box still shows the text
    // that was typed and must be drawn again from the stored name.
    SetFlashRect(FLASH_MENU_PICTURE);
    DrawCaptainsName();
    DrawFlagshipName(NamePlace::Panel);
    if (namingCallback)
        namingCallback();
    SetMenuSounds(kUsualMenuSounds);
}

void NameCaptain()
{
    constexpr COLOR kPaper = {82, 82, 255};
    constexpr COLOR kInk = {82, 255, 255};
    EditName(GlobData.sis.captain_name, {kCaptainNameBox, TinyFont, kPaper, kInk});
}

void NameFlagship()
{
    constexpr COLOR kPaper = {123, 0, 0};
    constexpr COLOR kInk = {255, 82, 0};
    EditName(GlobData.sis.ship_name, {kShipNameBox, VantrelFont, kPaper, kInk});
}

// Settings.

std::string SwitchText(GameText setting, bool on)
{
    std::string text(GameString(setting));
    return (text += ' ') += GameString(on ? GameText::On : GameText::Off);
}

// Items are matched by range, so this and ChangeSetting depend on the order of MenuItem: sound,
// music, pilot speeds, names. Sound and music are stored as "off" flags, hence the negations.
std::string SettingText(MenuItem item)
{
    const GameSettings& settings = GlobData.options;
    if (item <= MenuItem::SoundOff)
        return SwitchText(GameText::SettingSound, !settings.sound_off);
    if (item <= MenuItem::MusicOff)
        return SwitchText(GameText::SettingMusic, !settings.music_off);
    if (item <= MenuItem::PilotFastest) {
        // A picture shows the speed itself.
        const bool showsSpeed = optWhichMenu == Style::Pc && settings.combat_speed > 1;
        // Speed 2 adds one plus sign and speed 3 adds two. The test for more than 1 also keeps the
        // subtraction from wrapping around at speed 0.
        return SwitchText(GameText::SettingPilot, settings.computer_pilot) +
               std::string(showsSpeed ? settings.combat_speed - 1U : 0U, '+');
    }
    return std::string(item <= MenuItem::ShipName ? GameString(GameText::NamingPrompt) : "");
}

void FeedbackSetting(MenuItem item)
{
    DrawStatusMessage(SettingText(item));
}

void CyclePilot()
{
    constexpr int kSpeedCount = 4;
    GameSettings& settings = GlobData.options;
    // The speed runs 0, 1, 2, 3 and back to 0. Whether the computer pilots is derived from it, so
    // the two must be changed together.
    settings.combat_speed = static_cast<std::uint8_t>((settings.combat_speed + 1) % kSpeedCount);
    settings.computer_pilot = settings.combat_speed != 0;
}

// Whatever is not matched above ends in renaming the flagship, so DoSettings has to deal with
// LeaveSettings before it calls this.
void ChangeSetting(MenuItem item)
{
    if (item <= MenuItem::SoundOff)
        ToggleSoundEffect();
    else if (item <= MenuItem::MusicOff)
        ToggleMusic();
    else if (item <= MenuItem::PilotFastest)
        CyclePilot();
    else if (item == MenuItem::CaptainName)
        NameCaptain();
    else
        NameFlagship();
}

void ShowSetting(MENU_STATE& state)
{
    // The item is brought up to date first, so that the menu and the message describe the same
    // setting after a change.
    state.item = CurrentSetting(state.item);
    DrawMenuStateStrings(state);
    FeedbackSetting(state.item);
}

bool IsDismissed()
{
    return GameActivity.has(ACTF_ABORT) || Pulsed(MenuControl::Cancel);
}

bool DoSettings(MENU_STATE& state)
{
    if (IsDismissed())
        return false;
    if (Pulsed(MenuControl::Select)) {
        if (state.item == MenuItem::LeaveSettings)
            return false;
        ChangeSetting(state.item);
        ShowSetting(state);
    } else if (DoMenuChooser(state)) {
        FeedbackSetting(state.item);
    }
    SleepThread(kMenuFrame);
    return true;
}

void SettingsMenu()
{
    MENU_STATE state = {StatusMenu::Settings, MenuItem::SoundOn};
    ShowSetting(state);
    DoInput([&state] { return DoSettings(state); }, ResetInput::No);
    DrawStatusMessage();
}

// The game menu.

/// Whether the menu stays open.
bool Choose(MENU_STATE state)
{
    switch (state.item) {
    case MenuItem::SaveGame:
    case MenuItem::LoadGame:
        StopFlashRect();
        // A completed pick closes the menu; otherwise the player returns to it and the flashing
        // that was stopped for the slots starts again.
        if (PickGame(state.item == MenuItem::SaveGame ? SlotTask::Save : SlotTask::Load))
            return false;
        SetFlashRect(FLASH_MENU_PICTURE);
        return true;
    case MenuItem::QuitGame:
        return !ConfirmExit();
    case MenuItem::Settings:
        SettingsMenu();
        // SettingsMenu has drawn its own items from its own state, so the game menu is drawn again
        // from the state kept here.
        DrawMenuStateStrings(state);
        return true;
    default:
        return false;
    }
}

bool DoGameOptions(MENU_STATE& state)
{
    if (IsDismissed())
        return false;
    if (Pulsed(MenuControl::Select))
        return Choose(state);
    DoMenuChooser(state);
    SleepThread(kMenuFrame);
    return true;
}

} // namespace

bool GameOptions()
{
    if (LastActivity == ACTF_LOAD) {
        DrawMenuStateStrings({StatusMenu::Game, MenuItem::LoadGame});
        // Both outcomes return false: either a saved game has been picked, or there is no game to
        // go on with and the abort flag says so.
        if (!PickGame(SlotTask::LoadFromMainMenu))
            GameActivity.raise(ACTF_ABORT);
        return false;
    }

    MENU_STATE state = {StatusMenu::Game, MenuItem::SaveGame};
    DrawMenuStateStrings(state);
    SetFlashRect(FLASH_MENU_PICTURE);
    SetMenuSounds(kUsualMenuSounds);
    DoInput([&state] { return DoGameOptions(state); }, ResetInput::Yes);
    StopFlashRect();
    return !GameActivity.has(ACTF_LOAD | ACTF_ABORT);
}

// A new callback replaces the one before it, and an empty one turns the notice off.
void SetNamingCallback(std::function<void()> callback)
{
    namingCallback = std::move(callback);
}

} // namespace ovn
