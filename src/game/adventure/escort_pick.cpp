/*
 * Finds the ship that each side sends in next, and runs the window in which the player picks one.
 * Aliens come in the order of their queue, or as one ship renewed again and again; the player gets
 * the flagship when nothing else is left at the start, and otherwise chooses in PickScreen. Both
 * paths work on race_q and battle_counter, and the code relies on the flagship being the tail of
 * the player's queue. Once the player has no ships left, the outcome is written to GlobData.sis.
 * The drawing of the window also serves the salvage report.
 */
#include "game/adventure/escort_pick.h"

#include "game/adventure/encounter.h"
#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/flash_rect.h"
#include "game/battle/battle.h"
#include "game/battle/starship.h"
#include "game/shell/kernel.h"
#include "game/shell/menu_keys.h"
#include "game/shell/modal_loop.h"
#include "game/shell/sounds.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "libs/graphics/draw.h"

namespace ovn {
namespace {

constexpr std::uint32_t kEscapeFuel = 5 * kFuelScale;

enum class PickPicture { Window, Header };
constexpr int kCrossFrame = 3; ///< Of StatusFrame.

// The cursor moves over two rows of bays, with the flagship as a column of its own in the middle.
constexpr int kBaysPerRow = 6;
constexpr int kFlagshipColumn = 3;
// Six columns of bays and the flagship's. The flagship's column can be reached in both rows and
// means the same ship in each.
constexpr EXTENT kCursorRange = {kBaysPerRow + 1, 2};

// From the corner of the window.
constexpr RECT kFirstBay = {3, 14, 20, 20};
constexpr RECT kFlagshipBay = {63, 2, 26, 52};
constexpr RECT kNameBox = {6, 5, 56, 7};
constexpr RECT kCrewBox = {92, 5, 56, 7};
constexpr int kBayMargin = 2;
constexpr int kShipNameRise = 5;

constexpr COLOR kShipNameColor = {148, 148, 148};
constexpr COLOR kEscapedColor = {0, 0, 165};
constexpr COLOR kCaptainColor = {165, 82, 0};
constexpr COLOR kCrewColor = {0, 165, 0};

// Bays in the right half are pushed over by the width of the flagship. Bay 9 is column 3 of the
// second row: x is 3 + 60 + 26 = 89 and y is 14 + 20 = 34.
RECT BayArea(int bay)
{
    const int column = bay % kBaysPerRow;
    const int gap = column >= kFlagshipColumn ? kFlagshipBay.width : 0;
    return kFirstBay.movedBy(
        {column * kFirstBay.width + gap, bay / kBaysPerRow * kFirstBay.height});
}

void DrawEscort(const STARSHIP& ship, POINT window)
{
    const RECT area = BayArea(ship.index).grownBy(-kBayMargin).movedBy(window);
    const STAMP icon{area.corner(), ship.looks.icons};
    // A ship out of the fight has its species cleared, and its crew tells how it went: with crew
    // left it escaped and is drawn as a blue shape, without crew it was destroyed and gets a
    // cross.
    const bool gone = ship.species == Species::None;
    DrawFilledRectangle(area, kBlack);
    if (gone && ship.crew_level != 0)
        return DrawFilledStamp(icon, kEscapedColor);
    DrawStamp(icon);
    if (gone)
        DrawStamp({icon.origin - POINT{1, 0}, StatusFrame[kCrossFrame]});
}

// The capacity is added only when some crew are missing: 8 of 10 gives "8/10", 10 of 10 gives
// "10", and no crew gives an empty text.
std::string CrewText(int crew, int capacity)
{
    if (crew == 0)
        return {};
    return std::to_string(crew) + (crew < capacity ? '/' + std::to_string(capacity) : "");
}

// A modal screen: run() draws the window once, then loops until a ship is selected or the game is
// quit. Moving the cursor redraws just the two text boxes and the flashing frame.
class PickScreen {
public:
    /// Null when the game is quit instead.
    STARSHIP* run()
    {
        {
            // The context is released at the end of this block, before the input loop, because
            // showCursor() takes it again for itself.
            const ContextGuard context(SpaceContext);
            window_ = DrawArmadaPickShip(WithHeader::No).corner();
        }
        showCursor();
        // The menu's own sounds are off while this screen plays its sounds itself.
        const MenuSoundsGuard silence(kNoMenuSounds);
        DoInput([this] { return DoPickBattleShip(); }, ResetInput::Yes);
        StopFlashRect();
        // Lets the selection sound finish before the battle goes on.
        WaitForSoundEnd(kMenuSoundChannel);
        return GameActivity.has(ACTF_ABORT) ? nullptr : shipAtCursor();
    }

private:
    bool DoPickBattleShip()
    {
        if (GameActivity.has(ACTF_ABORT))
            return false;
        // Selecting an empty bay or a lost ship does nothing, so the loop can end without a ship
        // only when the game is quit.
        if (Pulsed(MenuControl::Select) && shipAtCursor()) {
            PlayMenuSound(MenuSound::Select);
            return false;
        }
        if (const POINT step = PulsedDirection(); step != POINT{}) {
            cursor_ = {Wrapped(cursor_.x + step.x, kCursorRange.width),
                       Wrapped(cursor_.y + step.y, kCursorRange.height)};
            PlayMenuSound(MenuSound::Move);
            showCursor();
        }
        SleepThread(kMenuFrame);
        return true;
    }

    [[nodiscard]] bool onFlagship() const { return cursor_.x == kFlagshipColumn; }

    [[nodiscard]] int bay() const
    {
        // Columns right of the flagship are one ahead of their bay: column 4 of the second row is
        // 6 + 3 = bay 9. Ask this only off the flagship's column, which would give the number of
        // the bay to its right.
        return cursor_.y * kBaysPerRow + (cursor_.x > kFlagshipColumn ? cursor_.x - 1 : cursor_.x);
    }

    [[nodiscard]] STARSHIP* shipAtCursor() const
    {
        // The flagship is returned without looking at its species, unlike the escorts below.
        if (onFlagship())
            return race_q[kPlayerSide].tail;
        for (STARSHIP& ship : race_q[kPlayerSide]) {
            if (ship.index == bay() && ship.species != Species::None)
                return &ship;
        }
        return nullptr;
    }

    void fillBox(const RECT& box, std::string_view text, COLOR color) const
    {
        const RECT area = box.movedBy(window_);
        DrawFilledRectangle(area, kBlack);
        font_DrawText({{area.center().x, area.bottom() - 1}, text, Align::Center}, color);
    }

    void describe(std::string_view captain, std::string_view crew) const
    {
        const FontGuard font(TinyFont);
        fillBox(kNameBox, captain, kCaptainColor);
        fillBox(kCrewBox, crew, kCrewColor);
    }

    void showCursor() const
    {
        const ContextGuard context(SpaceContext);
        // The flashing frame is lifted before the boxes are redrawn and set again at the end, at
        // the new place.
        LiftFlashRect();
        if (onFlagship()) {
            describe(GlobData.sis.captain_name, CrewText(GetCrewCount(), GetCrewPodCapacity()));
        } else if (const STARSHIP* ship = shipAtCursor()) {
            describe(ship->looks.race_strings->text(ship->captain),
                     CrewText(ship->crew_level, ship->max_crew));
        } else {
            describe({}, {});
        }
        SetFlashRect((onFlagship() ? kFlagshipBay : BayArea(bay())).movedBy(window_));
    }

    POINT window_;
    POINT cursor_ = {kFlagshipColumn, 0};
};

// A normal fleet is walked along its queue, and null follows its last ship. An endless one gives
// back the same STARSHIP each time, with full crew and a new captain written over the old, so
// nothing of its last fight may be needed after this call.
STARSHIP* NextAlienShip(STARSHIP* last)
{
    if (!FleetIsInfinite(kAlienSide))
        return last ? last->succ : race_q[kAlienSide].head;
    if (last) {
        last->crew_level = last->max_crew;
        last->captain = RandomCaptain();
    }
    // Raised on each call for an endless fleet, the first included, so that the count of ships
    // grows with those sent in.
    ++battle_counter[kAlienSide];
    return race_q[kAlienSide].head;
}

// Crew still aboard means that the flagship fled, which costs fuel; no crew means that it is lost.
void SettleFlagshipsFate(const STARSHIP& flagship)
{
    const bool escaped = flagship.crew_level != 0;
    if (escaped)
        GlobData.sis.fuel -= std::min(GlobData.sis.fuel, kEscapeFuel);
    else
        GlobData.sis.crew = kFlagshipLost;
}

STARSHIP* NextPlayerShip(const STARSHIP* last)
{
    STARSHIP* const flagship = race_q[kPlayerSide].tail;
    int& shipsLeft = battle_counter[kPlayerSide];
    // With the flagship alone there is nothing to choose, so the first call skips the window.
    if (!last && shipsLeft == 1)
        return flagship;
    // A count of zero is taken to mean that `last` was the flagship. This must come before the
    // test below, which may return at once.
    if (last && shipsLeft == 0)
        SettleFlagshipsFate(*last);
    if (!BothSidesHaveShips())
        return nullptr;

    STARSHIP* chosen = PickScreen().run();
    if (chosen == flagship)
        shipsLeft = 1; // No escort fights on without it.
    // Null here means that the game was quit in the window.
    return chosen;
}

} // namespace

STARSHIP* GetEncounterStarShip(STARSHIP* last, int side)
{
    return side == kAlienSide ? NextAlienShip(last) : NextPlayerShip(last);
}

RECT DrawArmadaPickShip(WithHeader header)
{
    const DRAWABLE pictures = LoadGraphicInstance("graphics.pickship");
    const RECT clip = GetContextClipRect();
    const EXTENT size = GetFrameExtent(pictures[PickPicture::Window]);
    const RECT window =
        MakeRect({(clip.width - size.width) / 2, (clip.height - size.height) / 2}, size);

    const BatchGuard batch;
    const FontGuard font(VantrelFont);
    DrawStamp({window.corner(), pictures[PickPicture::Window]});
    font_DrawText({{window.center().x, window.bottom() - kShipNameRise},
                   GlobData.sis.ship_name,
                   Align::Center},
                  kShipNameColor);
    for (const STARSHIP& ship : race_q[kPlayerSide]) {
        // The flagship has no bay in the two rows, so BayArea() has no place for it.
        if (ship.index != kFlagshipIndex)
            DrawEscort(ship, window.corner());
    }
    if (header == WithHeader::No)
        return window;

    RECT above = MakeRect(window.corner(), GetFrameExtent(pictures[PickPicture::Header]));
    // Moves the header up by its own height, so that it rests on the top edge of the window.
    above.y -= above.height;
    DrawStamp({above.corner(), pictures[PickPicture::Header]});
    return above;
}

} // namespace ovn
