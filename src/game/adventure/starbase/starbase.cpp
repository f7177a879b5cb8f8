/*
 * Takes the player through a visit to the starbase and then sends the game back to the home
 * system. An ally gets the menu, after a fortnight in dock and a talk when there is business to
 * settle; a stranger gets a talk, which may lead to a fight and then to the same menu. The steps
 * report with a bool whether the game goes on, and their callers stop at the first false.
 * InstallBombAtEarth is a separate way in that completes the refit without the menu.
 */
#include "game/adventure/starbase/starbase.h"

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/star_lookup.h"
#include "game/adventure/starbase/department.h"
#include "game/adventure/starbase/outfit.h"
#include "game/adventure/starbase/shipyard.h"
#include "game/battle/allies.h"
#include "game/comm/communication.h"
#include "game/shell/game_text.h"
#include "game/shell/menu_keys.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/fade.h"

namespace ovn {
namespace {

constexpr TimeCount kSlowFade = 2 * kOneSecond;
constexpr int kDaysInDock = 14;
constexpr int kRaiderCrew = 7;

constexpr POINT kPictureOrigin = {0, 4};
constexpr TimeCount kAnimationStep = kOneSecond / 20;
constexpr POINT kFirstItemAt = {69, 138};
constexpr int kItemPitch = 19;
constexpr COLOR kChosenInk = {255, 255, 82};

// In the order of the lines on the screen and of the strings counted from
// GameText::StarbaseCommander. The last entry is the number of choices, used for wrapping.
enum BaseItem { Commander, Outfit, Shipyard, Leave, BaseItemCount };

bool GameEnded()
{
    // Loading another game ends this one as much as an abort does, so both lead out of the
    // starbase.
    return GameActivity.has(ACTF_ABORT | ACTF_LOAD);
}

bool FlagshipLost()
{
    return GlobData.sis.crew == kFlagshipLost;
}

/// The activity loop takes this up as it would a loaded game.
void ContinueInHomeSystem()
{
    GameActivity.set(ACTF_LOAD);
    NextActivity = ACTF_GO_SOLAR_SYSTEM | ACT_SOLAR_SYSTEM;
}

void SpendFortnightInDock()
{
    // Waits until the screen is dark, and the calendar moves after that.
    FadeScreenAndWait(Fade::ToBlack, kSlowFade);
    const GraphicsGuard lock;
    MoveGameClockDays(kDaysInDock);
}

/// False when the game was aborted.
bool TalkToCommander()
{
    InitCommunication(Conversation::Commander);
    if (GameActivity.has(ACTF_ABORT))
        return false;
    // Set after the check, so that an aborted talk does not count as a meeting.
    EncounterFlags.set(kMetAtStarbase);
    return true;
}

/// False when it was the end of the game.
bool FightOffRaider()
{
    // A ship of no race leaves no salvage to report.
    if (SHIP_FRAGMENT* raider = CloneShipFragment(Race::Vidizir, GlobData.npc_ship_q, kRaiderCrew))
        raider->race = Race::None;
    InitCommunication(Conversation::Vidizir);
    if (FlagshipLost() || GameActivity.has(ACTF_ABORT))
        return false;
    SetCommIntroMode(CommIntro::CrossFadeScreen);
    return TalkToCommander();
}

/// The starbase seen from outside, with its four choices.
class BaseMenu {
public:
    explicit BaseMenu(BaseItem item) : item_(item) {}

    BaseItem choose()
    {
        LastActivity &= static_cast<ActivityWord>(~ACTF_LOAD);
        StopFlashRect();
        show();
        music_.play();
        SetMenuSounds(kUsualMenuSounds);
        // Drops the keys pressed before the menu came up, which could otherwise pick an item at
        // once.
        FlushInput();
        RunUntilDone([this] { return DoStarBase(); });
        return item_;
    }

private:
    void show() const
    {
        const ContextGuard context(ScreenContext);
        // Comes before the drawing, since the transition leads from the old screen to the one put
        // together below.
        SetTransitionSource();
        const BatchGuard batch;
        DrawFilledRectangle(kScreenRect, kBlack);
        DrawStamp({kPictureOrigin, picture_.first()});
        DrawBaseStateStrings();
        ScreenTransition();
    }

    bool DoStarBase()
    {
        // Ends the loop with the item as it stands. Cancel is not looked at here; the way out is
        // the Leave item.
        if (Pulsed(MenuControl::Select))
            return false;
        const ContextGuard context(ScreenContext);
        const BatchGuard batch;
        if (const int step = PulsedStep()) {
            item_ = static_cast<BaseItem>(Wrapped(item_ + step, BaseItemCount));
            DrawBaseStateStrings();
        }
        rotateStarbase();
        return true;
    }

    void DrawBaseStateStrings() const
    {
        const FontGuard font(VantrelFont);
        // A change redraws all four, because the old choice has to go back to black. The last line
        // is at 138 + 3 * 19 = 195.
        for (int item = 0; item < BaseItemCount; ++item) {
            font_DrawText({kFirstItemAt + POINT{0, kItemPitch * item},
                           GameString(GameText::StarbaseCommander, item), Align::Center},
                          item == item_ ? kChosenInk : kBlack);
        }
    }

    void rotateStarbase()
    {
        // The next cel is due one step after this one was, but not before now, so a long pause is
        // not made up for by a rush of cels. With a step of 40, a cel due at 100 and drawn at 110
        // sets 140; drawn at 200 it sets 200.
        const TimeCount now = GetTimeCounter();
        if (now < nextCelTime_)
            return;
        // Counting from when the cel was due keeps the pace, which the menu's own does not divide.
        nextCelTime_ = std::max(nextCelTime_ + kAnimationStep, now);
        // Frame 0 is the whole picture that show has drawn, so the cycle leaves it out: with 5
        // frames it runs 1, 2, 3, 4, 1.
        cel_ = cel_ + 1 < picture_.count() ? cel_ + 1 : 1;
        DrawStamp({kPictureOrigin, picture_[cel_]});
    }

    DRAWABLE picture_ = LoadGraphicInstance("graphics.starbase");
    ScreenMusic music_{"music.starbase"};
    BaseItem item_;
    int cel_ = 0;
    TimeCount nextCelTime_ = 0;
};

void RunBaseMenu()
{
    for (BaseItem item = Commander; item != Leave && !GameEnded();) {
        // A new menu is made for each choice and starts at the item chosen last. It is gone again
        // before a department opens, along with its picture and music.
        item = BaseMenu(item).choose();
        FlushInput();
        // The menu's loop may have ended with the game, and the item is then not a choice to act
        // on.
        if (GameEnded())
            return;
        if (item == Commander)
            TalkToCommander();
        else if (item == Outfit)
            DoOutfit();
        else if (item == Shipyard)
            DoShipyard();
        else
            Story.commanderGreeted.clear();
    }
}

/// False when the game ended before the menu.
bool UseStarbase()
{
    const StatusModeGuard status(MSG_MODE_RESOURCES);
    if (Story.tallyPostAboard || BombStage == RefitStage::Begun) {
        SpendFortnightInDock();
        // The days in dock move the calendar, so the flagship's state is looked at again before
        // the talk.
        if (FlagshipLost())
            return false;
        // The screen is still black from the fortnight, so the talk fades in instead of crossing
        // over.
        SetCommIntroMode(CommIntro::FadeIn, kSlowFade);
        if (!TalkToCommander())
            return false;
    }
    RunBaseMenu();
    return true;
}

/// Before the alliance the commander only talks, unless a raider turns up to settle the matter.
/// False when the game ended on the way.
bool CallAsStranger()
{
    SetCommIntroMode(CommIntro::CrossFadeScreen);
    InitCommunication(Conversation::Commander);
    // Without a raid the visit is over but the game goes on, hence true.
    if (!Story.starbaseRaid)
        return true;
    // The order counts: the raider has to be beaten and the commander heard before the menu opens,
    // and the first failure skips the rest.
    return !GameActivity.has(ACTF_ABORT) && FightOffRaider() && UseStarbase();
}

} // namespace

void VisitStarBase()
{
    if (BombStage == RefitStage::Begun) {
        CurStarDescPtr = nullptr;
        EncounterFlags.set(kMetAtStarbase);
    }
    const bool survived = Story.starbaseAllied ? UseStarbase() : CallAsStranger();
    // Both tests are needed, as UseStarbase gives true even when the game ended inside the menu.
    if (survived && !GameEnded()) {
        EncounterFlags.clear();
        ContinueInHomeSystem();
    }
}

void InstallBombAtEarth()
{
    SpendFortnightInDock();
    {
        // Painted black while the screen is faded out, so that the immediate return to full colour
        // below does not show the old picture.
        const ContextGuard context(ScreenContext);
        SetTransitionSource();
        DrawFilledRectangle(kScreenRect, kBlack);
    }
    FadeScreenAndWait(Fade::ToColor, 0);

    // From here on BombIsFitted holds, which takes the landers and the first ten module slots out
    // of the outfit cursor's reach.
    BombStage.set(RefitStage::Complete);
    CurStarDescPtr = nullptr;
    ContinueInHomeSystem();
}

} // namespace ovn
