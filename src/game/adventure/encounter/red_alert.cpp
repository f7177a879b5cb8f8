// The screen that opens a meeting: the alien ships round their planet, and the choice to talk or
// fight.

#include "game/adventure/encounter.h"
#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/menus/game_menu.h"
#include "game/adventure/star_lookup.h"
#include "game/battle/angles.h"
#include "game/battle/space.h"
#include "game/shell/game_text.h"
#include "game/shell/modal_loop.h"
#include "game/shell/sounds.h"
#include "game/shell/status_menu.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/fade.h"
#include "libs/sound/audio.h"

namespace ovn {
namespace {

// The point from which the ring places are measured, and where the planet's picture is drawn.
constexpr POINT kMiddle = {kSpaceWindow.width / 2, kSpaceWindow.height / 2};
constexpr POINT kFirstLine = {kMiddle.x + 1, 10};
constexpr int kLineSpacing = 12;

/// Where the first ships stand, from the planet. Further rings repeat it, ever wider.
constexpr std::array<POINT, 10> kRing = {{{10, 51},
                                          {-10, 51},
                                          {33, 40},
                                          {-33, 40},
                                          {49, 18},
                                          {-49, 18},
                                          {52, -6},
                                          {-52, -6},
                                          {44, -27},
                                          {-44, -27}}};
constexpr int kRingSpacing = 18;
// Six full rings of ten. For an endless fleet this limit is also what ends the loop in
// DrawAlienShips().
constexpr int kMostShipsShown = 60;

// Returns when the alarm has ended, so InitEncounter() draws nothing until then.
void SoundAlarm()
{
    const MUSIC_REF alarm = LoadMusicInstance("music.redalert");
    PlayMusic(alarm, Repeat::No);
    WaitForSoundEnd();
    StopMusic();
}

void DrawHeading(std::initializer_list<std::string_view> lines)
{
    SetContextFont(MicroFont);
    POINT baseline = kFirstLine;
    for (const std::string_view line : lines) {
        font_DrawText({baseline, line, Align::Center}, kPanelBlue);
        baseline.y += kLineSpacing;
    }
}

// The first ten ships take the places in kRing as they stand. Later ones keep the direction of
// their place and move outwards by kRingSpacing a ring. Index 13 is ring 1, place 3: {-33, 40}
// lies about 52 from the planet, so the ship goes about 70 away at the same angle.
POINT PlaceOfShip(int index)
{
    constexpr int kShipsPerRing = kRing.size();
    const POINT inner = kRing[index % kShipsPerRing];
    const int ring = index / kShipsPerRing;
    return ring == 0 ? inner : Polar(ARCTAN(inner), Length(inner) + ring * kRingSpacing);
}

void DrawAlienShips()
{
    const SHIP_FRAGMENT* ship = GlobData.npc_ship_q.head;
    for (int i = 0; ship && i < kMostShipsShown; ++i) {
        const FRAME icon = ship->looks.icons;
        // Half the icon's size is taken off below, so that the icon is centred on its place.
        const POINT half = MakeRect({}, GetFrameExtent(icon)).center();
        DrawStamp({kMiddle + PlaceOfShip(i) - half, icon});
        // An endless fleet has one ship standing for all, so the pointer stays on it and the same
        // icon fills all sixty places.
        if (ship->crew_level != kEndlessFleet)
            ship = ship->succ;
    }
}

void DrawSighting()
{
    const DRAWABLE backdrop = LoadGraphicInstance("graphics.segue");
    const ContextGuard context(SpaceContext);
    // Comes before the first drawing, with ScreenTransition() after the last, so that the change
    // runs from the old screen to the finished one.
    SetTransitionSource();
    const BatchGuard batch;
    SetContextBackGroundColor(kBlack);
    ClearDrawable();
    DrawStamp({{}, backdrop.first()});
    // The star is tested as well as the activity, because the other branch dereferences it for the
    // cluster's name.
    if (GameActivity.is(ACT_HYPERSPACE) || !CurStarDescPtr) {
        DrawHeading(
            {GameString(GameText::EncounterInSpace1), GameString(GameText::EncounterInSpace2)});
    } else {
        DrawHeading({GameString(GameText::EncounterAtStar), GetClusterName(*CurStarDescPtr),
                     GlobData.sis.planet_name});
    }
    DrawStamp({kMiddle, Space.planet[0]});
    if (!GameActivity.is(ACT_FINAL_BATTLE))
        DrawAlienShips();
    ScreenTransition();
}

void ShowMenu(MENU_STATE menu)
{
    DrawMenuStateStrings(menu);
    SetFlashRect(FLASH_MENU_PICTURE);
}

// One turn of the input loop; false ends it. Selecting Converse or Attack ends it with that item
// still in `menu`, which InitEncounter() then reads. The game menu ends it only if GameOptions()
// returns false; otherwise the encounter menu is drawn again and the loop goes on.
bool DoSelectAction(MENU_STATE& menu)
{
    SetMenuSounds(kUsualMenuSounds);
    if (GameActivity.has(ACTF_ABORT))
        return false;
    if (Pulsed(MenuControl::Select)) {
        if (menu.item != MenuItem::EncounterGameMenu || !GameOptions())
            return false;
        ShowMenu(menu);
    } else {
        DoMenuChooser(menu);
    }
    SleepThread(kMenuFrame);
    return true;
}

} // namespace

EncounterChoice InitEncounter()
{
    SoundAlarm();
    DrawSighting();

    MENU_STATE menu{StatusMenu::Encounter, MenuItem::Converse};
    ShowMenu(menu);
    DoInput([&] { return DoSelectAction(menu); }, ResetInput::Yes);
    StopFlashRect();

    // Tested before the item, which means nothing after a quit or a load: leaving through the game
    // menu keeps EncounterGameMenu selected, and that would otherwise count as Talk.
    if (GameActivity.has(ACTF_ABORT | ACTF_LOAD))
        return EncounterChoice::Abandoned;
    // In the final battle even a selected Attack comes back as Talk.
    return menu.item == MenuItem::Attack && !GameActivity.is(ACT_FINAL_BATTLE)
               ? EncounterChoice::Attack
               : EncounterChoice::Talk;
}

} // namespace ovn
