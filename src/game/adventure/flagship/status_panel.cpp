/*
 * Draws the flagship's status panel from GlobData.sis, and changes the crew, fuel and resource
 * units. DeltaSISGauges() takes the changes, keeps each amount within its limits and redraws what
 * shows it. DELTA_REDRAW in place of an amount draws without changing anything; for the crew it
 * repaints the whole ship, background first. The names, landers and storage bays select their own
 * context, while DrawSupportShips() draws in the current one.
 */
#include "game/adventure/flagship/status_panel.h"

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/pictures.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/shell/game_text.h"
#include "game/shell/options.h"
#include "game/shell/status_menu.h"
#include "libs/graphics/draw.h"
#include "libs/strings/utf8.h"

#include <algorithm>

namespace ovn {
namespace {

constexpr int kMiddle = kStatusWidth / 2;

constexpr RECT kTitleLabel = {3, 3, 58, 7};
constexpr RECT kFuelLabel = {19, 32, 26, 5};
constexpr RECT kCrewLabel = {19, 111, 26, 5};
constexpr RECT kStorageRow = {8, 123, 48, 4};
constexpr int kLanderRow = 29;

// The small type of the labels, names and figures is in the panel's blue, violet, red and green,
// each as light as it needs to be to read on its dark box.
constexpr COLOR kTitleInk = {129, 138, 255};
constexpr COLOR kCaptainInk = {191, 112, 255};
constexpr COLOR kShipNameInk = {165, 82, 0};
constexpr COLOR kFuelInk = {235, 0, 0};
constexpr COLOR kCrewInk = {0, 136, 0};
constexpr COLOR kFullBay = {82, 82, 82};
constexpr COLOR kEmptyBay = {49, 49, 49};

// The frames of FlagStatFrame. Thrusters and jets have one for each side of the ship.
constexpr int kBackgroundFrame = 0;
constexpr int kLanderFrame = 1;

/// Null when the player prefers plain text.
FRAME Gradient(FontGradient which)
{
    return optWhichFonts == Style::Pc ? FontGradFrame[which] : nullptr;
}

/// Fills a box of the panel, and writes along its foot.
void DrawReadout(const RECT& box, std::string_view text, COLOR ink, FRAME effect = nullptr)
{
    const FontGuard font(TinyFont);
    DrawFilledRectangle(box, kBlack);
    const FontEffectGuard gradient(effect);
    font_DrawText({{kMiddle, box.bottom()}, text, Align::Center}, ink);
}

void DrawCrewFigure()
{
    DrawReadout(kCrewGauge, std::to_string(GlobData.sis.crew), kCrewInk);
}

void DrawFuelFigure()
{
    DrawReadout(kFuelGauge, std::to_string(GlobData.sis.fuel / kFuelScale), kFuelInk);
}

void DrawPC_SIS()
{
    DrawReadout(kFuelLabel, GameString(GameText::FuelLabel), kFuelInk,
                Gradient(FontGradient::FuelLabel));
    DrawReadout(kCrewLabel, GameString(GameText::CrewLabel), kCrewInk,
                Gradient(FontGradient::CrewLabel));

    const FontGuard font(TinyFont);
    DrawFilledRectangle(kTitleLabel, kPanelBlue);
    font_DrawText(
        {{kMiddle, kTitleLabel.bottom() - 1}, GameString(GameText::CaptainLabel), Align::Center},
        kTitleInk);
}

/// Stamps, for each fitted slot, the frames that lie `frameOffsets` after the piece's code.
void DrawSlots(std::span<const Module> slots, POINT origin, std::initializer_list<int> frameOffsets)
{
    constexpr int kSlotPitch = 3;
    for (const Module piece : slots) {
        if (IsFitted(piece)) {
            for (const int offset : frameOffsets)
                DrawStamp({origin, FlagStatFrame[piece + offset]});
        }
        // Empty slots move the place up too, so a piece's height depends only on its slot: from an
        // origin with y 1, slot 4 is stamped at 1 - 4 * 3 = -11.
        origin.y -= kSlotPitch;
    }
}

/// All but the fuel figure and the status line.
void DrawFlagship()
{
    // The status panel's context must be current, as DeltaSISGauges() makes it. The background
    // covers what was there, so it is stamped before everything else.
    const SIS_STATE& sis = GlobData.sis;
    DrawStamp({{}, FlagStatFrame[kBackgroundFrame]});
    if (optWhichFonts == Style::Pc)
        DrawPC_SIS();
    DrawSlots(sis.drive_slots, {1, 0}, {1, 2});
    DrawSlots(sis.jet_slots, {1, 0}, {2, 3});
    DrawSlots(sis.module_slots, {1, 1}, {3});
    DrawSupportShips();
    DrawCrewFigure();
    DrawFlagshipName(NamePlace::Panel);
    DrawCaptainsName();
    DrawLanders();
    DrawStorageBays();
}

template <typename Amount>
void Change(Amount& amount, int delta, std::int64_t capacity)
{
    // The sum is made in 64 bits, where an unsigned amount can go below zero without wrapping: 3
    // with a delta of -5 gives -2, which is stored as 0. The excess is dropped without notice.
    amount =
        static_cast<Amount>(std::clamp(std::int64_t{amount} + delta, std::int64_t{0}, capacity));
}

void ChangeCrew(int delta)
{
    if (delta == DELTA_REDRAW)
        return DrawFlagship();
    Change(GlobData.sis.crew, delta, GetCrewPodCapacity());
    DrawCrewFigure();
}

void ChangeFuel(int delta)
{
    std::uint32_t& fuel = GlobData.sis.fuel;
    // The gauge shows whole units, so a change that leaves this quotient as it was needs no
    // drawing. It has to be taken before Change() alters the fuel.
    const std::uint32_t shown = fuel / kFuelScale;
    if (delta != DELTA_REDRAW)
        Change(fuel, delta, GetFuelTankCapacity());
    if (delta == DELTA_REDRAW || fuel / kFuelScale != shown)
        DrawFuelFigure();
}

void ChangeResourceUnits(int delta)
{
    if (delta != DELTA_REDRAW)
        Change(GlobData.sis.resource_units, delta, std::numeric_limits<std::uint32_t>::max());
    // This draws whatever the status mode asks for, so in another mode the new amount is stored
    // but not seen.
    DrawStatusMessage();
}

void DrawNameOverSpaceWindow()
{
    constexpr RECT kBox = {0, 1, kSpaceWindow.width, 7};
    std::string name = std::string(GameString(GameText::ShipPrefix)) + ' ' + GlobData.sis.ship_name;
    for (char& letter : name)
        letter = static_cast<char>(UniChar_toUpper(static_cast<unsigned char>(letter)));

    const ContextGuard context(SpaceContext);
    const BatchGuard batch;
    const FontGuard font(MicroFont);
    DrawFilledRectangle(kBox, kBlack);
    const FontEffectGuard gradient(Gradient(FontGradient::ShipTitle));
    font_DrawText({{kBox.width / 2, kBox.bottom()}, name, Align::Center}, kShipNameInk);
}

} // namespace

void ClearSISRect(unsigned parts)
{
    const GraphicsGuard lock;
    const BatchGuard batch;
    if (parts & SIS_PANEL_MENU)
        ClearMenuBox();
    if (parts & SIS_PANEL_ALL)
        RedrawSISGauges();
}

void DeltaSISGauges(int crew, int fuel, int resourceUnits)
{
    const ContextGuard context(StatusContext);
    const BatchGuard batch;
    // Zero leaves a gauge alone. Crew comes first because DELTA_REDRAW repaints the background
    // there, and the fuel figure and the status line have to go on top of it.
    if (crew != 0)
        ChangeCrew(crew);
    if (fuel != 0)
        ChangeFuel(fuel);
    if (resourceUnits != 0)
        ChangeResourceUnits(resourceUnits);
}

void DrawFlagshipName(NamePlace place)
{
    if (place == NamePlace::SpaceWindow)
        return DrawNameOverSpaceWindow();

    const ContextGuard context(StatusContext);
    const BatchGuard batch;
    const FontGuard font(VantrelFont);
    DrawFilledRectangle(kShipNameBox, kBlack);
    const FontEffectGuard gradient(Gradient(FontGradient::ShipName));
    font_DrawText({{kMiddle, kShipNameBox.bottom() - 1}, GlobData.sis.ship_name, Align::Center},
                  kShipNameInk);
}

void DrawCaptainsName()
{
    const ContextGuard context(StatusContext);
    const BatchGuard batch;
    const FontGuard font(TinyFont);
    DrawFilledRectangle(kCaptainNameBox, kPanelBlue);
    font_DrawText(
        {{kMiddle - 1, kCaptainNameBox.bottom() - 1}, GlobData.sis.captain_name, Align::Center},
        kCaptainInk);
}

void DrawLanders()
{
    constexpr int kGap = 2;
    const FRAME lander = FlagStatFrame[kLanderFrame];
    const RECT icon = GetFrameRect(lander);
    const int pitch = icon.width + kGap;
    // A stamp is placed by its frame's origin, which need not be the picture's left edge. Taking
    // off icon.x centres the visible picture.
    const int middle = kMiddle - icon.x;
    const int count = GlobData.sis.landers;

    const ContextGuard context(StatusContext);
    const BatchGuard batch;
    const int rowWidth = kMaxLanders * pitch;
    DrawFilledRectangle({middle - rowWidth / 2, kLanderRow + icon.y, rowWidth, icon.height},
                        kBlack);
    // The gap after the last lander does not count. With an icon 6 wide and 3 landers, the pitch
    // is 8 and the row 22, so the stamps go at -11, -3 and 5 from `middle`.
    const int first = middle - (count * pitch - kGap) / 2;
    for (int i = 0; i < count; ++i)
        DrawStamp({{first + i * pitch, kLanderRow}, lander});
}

void DrawStorageBays(bool clearFirst)
{
    constexpr int kBarWidth = 2;
    constexpr int kBarPitch = kBarWidth + 1;
    constexpr int kBarHeight = kStorageRow.height;

    const ContextGuard context(StatusContext);
    const BatchGuard batch;
    // The row is centred, so a change in the number of bays shifts the bars and needs this. A
    // change of mass alone does not, as each bar is repainted whole.
    if (clearFirst)
        DrawFilledRectangle(kStorageRow, kBlack);

    const int bays = CountSISPieces(MOD_CARGO_BAY);
    for (int bay = 0; bay < bays; ++bay) {
        // Bays fill in turn. With cargo for two and a half bays, the first two get the full mass,
        // the third gets half, and the clamp turns the negative remainder of later ones into 0.
        const int mass =
            std::clamp(GlobData.sis.element_mass - bay * kMassPerCargoBay, 0, kMassPerCargoBay);
        // Rounds up, so that even a little cargo shows. A full bay gives all 4 rows, and half a
        // bay gives 2.
        const int filled = (kBarHeight * mass + kMassPerCargoBay - 1) / kMassPerCargoBay;
        const int x = kMiddle - kBarPitch * bays / 2 + kBarPitch * bay;
        DrawFilledRectangle({x, kStorageRow.y, kBarWidth, kBarHeight}, kEmptyBay);
        if (filled > 0)
            DrawFilledRectangle({x, kStorageRow.bottom() - filled, kBarWidth, filled}, kFullBay);
    }
}

void DrawSupportShips()
{
    const GraphicsGuard lock;
    // Counts along the queue, giving the same index by which the roster finds an icon. ship_pos
    // needs an entry for every escort.
    std::size_t place = 0;
    for (const SHIP_FRAGMENT& escort : GlobData.escort_q)
        DrawStamp({ship_pos[place++], escort.looks.icons});
}

} // namespace ovn
