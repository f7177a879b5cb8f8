#include "game/shell/status_menu.h"

#include "game/adventure/flagship/flash_rect.h"
#include "game/shell/game_text.h"
#include "game/shell/input_state.h"
#include "game/shell/kernel.h"
#include "game/shell/options.h"
#include "game/state/glob_data.h"
#include "libs/graphics/draw.h"
#include "libs/log/log.h"

#include <algorithm>

namespace ovn {
namespace {

using enum MenuItem;

/// The items of a menu from top to bottom. Their names follow one another in GameStrings.
struct MenuRows {
    std::vector<MenuItem> items;
    GameText firstName;
};

bool HasTextMenus()
{
    return optWhichMenu == Style::Pc;
}

bool IsInManifest(MenuItem item)
{
    return item == Cargo || item == Devices || item == Roster || item == LeaveManifest;
}

MenuRows RowsFromTo(MenuItem first, MenuItem last)
{
    MenuRows rows = {
        {}, static_cast<GameText>(static_cast<int>(GameText::MenuScan) + static_cast<int>(first))};
    for (int item = static_cast<int>(first); item <= static_cast<int>(last); ++item)
        rows.items.push_back(static_cast<MenuItem>(item));
    return rows;
}

MenuRows RowsOf(MENU_STATE state)
{
    const bool isText = HasTextMenus();
    if (isText && IsInManifest(state.item))
        return {{Cargo, Devices, Roster, LeaveManifest}, GameText::ListCargo};

    switch (state.menu) {
    case StatusMenu::Orbit:
        if (isText)
            return {{Scan, StarMap, Manifest, GameMenu, Navigate}, GameText::ListScan};
        return RowsFromTo(Scan, Navigate);
    case StatusMenu::Flight:
        if (isText)
            return {{StarMap, Manifest, GameMenu, Navigate}, GameText::ListStarMap};
        return RowsFromTo(StarMap, Navigate);
    case StatusMenu::Scan:
        if (isText) {
            return {{MineralScan, EnergyScan, BiologicalScan, AutoScan, DispatchLander, LeaveScan},
                    GameText::ListMineralScan};
        }
        return RowsFromTo(MineralScan, DispatchLander);
    case StatusMenu::Game:
        return RowsFromTo(SaveGame, LeaveGameMenu);
    case StatusMenu::Encounter:
        return RowsFromTo(Converse, EncounterGameMenu);
    case StatusMenu::Outfit:
        return RowsFromTo(Fuel, LeaveOutfit);
    case StatusMenu::Shipyard:
        return RowsFromTo(Crew, LeaveShipyard);
    case StatusMenu::Settings:
        break;
    }
    return {{SoundOn, MusicOn, PilotOff, CaptainName, ShipName, LeaveSettings},
            GameText::MenuSound};
}

/// A setting has an item for each of its values. This gives the first, which stands for its row.
MenuItem FirstValueOf(MenuItem item)
{
    if (item == SoundOff)
        return SoundOn;
    if (item == MusicOff)
        return MusicOn;
    return item >= PilotOff && item <= PilotFastest ? PilotOff : item;
}

MenuItem PresentValueOf(MenuItem row)
{
    const GameSettings& options = GlobData.options;
    if (row == SoundOn && options.sound_off)
        return SoundOff;
    if (row == MusicOn && options.music_off)
        return MusicOff;
    if (row == PilotOff)
        return static_cast<MenuItem>(static_cast<int>(PilotOff) + options.combat_speed);
    return row;
}

MenuItem ItemBeside(MENU_STATE state, int step)
{
    const std::vector<MenuItem> items = RowsOf(state).items;
    const auto row =
        std::find(items.begin(), items.end(), FirstValueOf(state.item)) - items.begin();
    return PresentValueOf(items[(row + std::ssize(items) + step) % std::ssize(items)]);
}

/// The item to which select or cancel leads on the way into or out of the text submenu.
std::optional<MenuItem> ItemAcrossManifest(MenuItem item)
{
    if (!HasTextMenus())
        return std::nullopt;
    if (Pulsed(MenuControl::Select)) {
        if (item == Manifest)
            return Cargo;
        if (item == LeaveManifest)
            return Manifest;
    } else if (Pulsed(MenuControl::Cancel) && IsInManifest(item)) {
        return Manifest;
    }
    return std::nullopt;
}

std::optional<int> PriceOf(MenuItem item)
{
    if (item == Fuel)
        return GlobData.fuel_cost;
    if (item == Crew)
        return GlobData.crew_cost;
    return std::nullopt;
}

// Drawing, in the status panel's own coordinates.

constexpr COLOR kPanelColor = {0x52, 0x52, 0x52};
constexpr POINT kPictureAt = kMenuBox.corner() - kStatusRect.corner();
constexpr RECT kStripAbovePicture = {kPictureAt.x - 1, kPictureAt.y - 11, 58, 11};
constexpr RECT kListArea = {kStripAbovePicture.x - 1, kStripAbovePicture.y, 59, 64};

void DrawPictureMenu(MenuItem item)
{
    constexpr POINT kPriceAt = kPictureAt + POINT{54, 51};
    constexpr COLOR kPriceColor = {0, 255, 0};
    DrawFilledRectangle(kStripAbovePicture, kPanelColor);
    DrawStamp({kPictureAt, PlayFrame[item]});
    if (const std::optional<int> price = PriceOf(item)) {
        const FontGuard font(TinyFont);
        font_DrawText({kPriceAt, std::to_string(*price), Align::Right}, kPriceColor);
    }
}

std::string NameOf(const MenuRows& rows, int row)
{
    std::string name(GameString(rows.firstName, row));
    if (const std::optional<int> price = PriceOf(rows.items[row]))
        name += "(" + std::to_string(*price) + ")";
    return name;
}

void DrawTextMenu(MENU_STATE state, Highlight highlight)
{
    constexpr int kRowHeight = 8;
    constexpr COLOR kOuterLineColor = {0x7b, 0x7b, 0x7b};
    constexpr COLOR kInnerLineColor = {0x31, 0x31, 0x31};
    constexpr COLOR kListColor = {0, 0, 0xad};
    constexpr COLOR kBarColor = {0x52, 0x52, 0xff};
    constexpr COLOR kNameColor = {0, 0xad, 0xad};
    constexpr COLOR kCurrentNameColor = {0x52, 0xff, 0xff};

    const MenuRows rows = RowsOf(state);
    const int count = static_cast<int>(rows.items.size());
    const int height = count * kRowHeight;
    int top = kListArea.y;
    if (height > kListArea.height)
        log_add(LogLevel::Error, "Warning, no room for all menu items!");
    else
        top += (kListArea.height - height) / 2;
    const RECT box = {kListArea.x, top, kListArea.width, height + 4};
    const RECT list = box.grownBy(-2);
    DrawFilledRectangle(kListArea, kPanelColor);
    DrawRectangle(box, kOuterLineColor);
    DrawRectangle(box.grownBy(-1), kInnerLineColor);
    DrawFilledRectangle(list, kListColor);

    const FontGuard font(VantrelFont);
    for (int row = 0; row < count; ++row) {
        const RECT bar = {list.x, list.y + row * kRowHeight + 1, list.width, kRowHeight - 1};
        const bool isCurrent =
            highlight == Highlight::Yes && rows.items[row] == FirstValueOf(state.item);
        if (isCurrent)
            DrawFilledRectangle(bar, kBarColor);
        font_DrawText({{bar.x + 2, bar.bottom() - 1}, NameOf(rows, row)},
                      isCurrent ? kCurrentNameColor : kNameColor);
    }
}

} // namespace

void DrawMenuStateStrings(MENU_STATE state, Highlight highlight)
{
    const ContextGuard context(StatusContext);
    {
        const BatchGuard batch;
        if (HasTextMenus())
            DrawTextMenu(state, highlight);
        else
            DrawPictureMenu(state.item);
    }
    RefreshMenuBoxFlash();
}

MenuItem CurrentSetting(MenuItem item)
{
    return PresentValueOf(FirstValueOf(item));
}

void ClearMenuBox()
{
    const ContextGuard context(StatusContext);
    DrawFilledRectangle(HasTextMenus() ? kListArea : kStripAbovePicture, kPanelColor);
    RefreshMenuBoxFlash();
}

bool DoMenuChooser(MENU_STATE& state)
{
    const bool isBack = Pulsed(MenuControl::Up) || Pulsed(MenuControl::Left);
    if (isBack || Pulsed(MenuControl::Down) || Pulsed(MenuControl::Right)) {
        state.item = ItemBeside(state, isBack ? -1 : 1);
        DrawMenuStateStrings(state);
        SleepThread(kOneSecond / 20);
        return true;
    }
    const std::optional<MenuItem> across = ItemAcrossManifest(state.item);
    if (across) {
        state.item = *across;
        DrawMenuStateStrings(state);
    }
    return across.has_value();
}

} // namespace ovn
