/*
 * Runs what lies between adventures: the close of the last game, the main menu, FleetMelee, and
 * the title and credits after a time without input. `StartGame` loops over `RunMenuAndFleetMelee`,
 * which closes the last game and shows a new `MainMenu` until something other than FleetMelee
 * comes of it. The menu hands on its choice in the globals `GameActivity` and `LastActivity`, so
 * the order in which they are set, tested and zeroed matters. ACTF_ABORT is raised while the last
 * game is closed and cleared when the menu starts; found after the menu it means quitting, unless
 * the word is ACT_IDLE.
 */
#include "game/shell/main_menu.h"

#include "game/adventure/game_structures.h"
#include "game/battle/starship.h"
#include "game/fleetmelee/melee.h"
#include "game/shell/credits.h"
#include "game/shell/dialogs.h"
#include "game/shell/flash.h"
#include "game/shell/game_text.h"
#include "game/shell/kernel.h"
#include "game/shell/sequences.h"
#include "game/shell/setup_menu.h"
#include "game/shell/sounds.h"
#include "game/shell/version.h"
#include "game/shell/waiting.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/graphics/color_map.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/fade.h"
#include "libs/input/input.h"

namespace ovn {
namespace {

constexpr TimeCount kFadeTime = kOneSecond / 2;
constexpr TimeCount kGlowTime = 3 * kOneSecond / 8;
constexpr TimeCount kIdleLimitWithMusic = 120 * kOneSecond;
constexpr TimeCount kIdleLimitInSilence = 20 * kOneSecond;
constexpr MenuSoundKeys kSoundKeys = {.move = kUpKey | kDownKey, .select = kSelectKey};

using Item = MainMenuItem;
// Relies on Quit being the last item.
constexpr int kItemCount = static_cast<int>(Item::Quit) + 1;

/// One showing of the menu.
class MainMenu {
public:
    explicit MainMenu(Item item) : item_(item) {}
    ~MainMenu() { StopMusic(); }

    /// Returns the item that was current at the end. What is to happen is left in GameActivity.
    Item run();

private:
    // Frame 0 is the background, hence the 1 added: Setup, item 3, has frame 4.
    [[nodiscard]] STAMP highlight() const { return {{}, pictures_[static_cast<int>(item_) + 1]}; }
    void draw() const;
    void open();
    bool pass();
    bool select();
    void move(int step);
    void comeBack();
    bool idle();

    Item item_;
    DRAWABLE pictures_ = LoadGraphicInstance("graphics.newgame");
    MUSIC_REF music_ = LoadMusicInstance("music.mainmenu");
    // Has to be declared after `item_` and `pictures_`, which `highlight` reads while the members
    // are being initialised.
    FlashContext glow_{ScreenContext, highlight()};
    TimeCount lastInputTime_ = 0;
};

Item MainMenu::run()
{
    draw();
    // `CloseLastGame` has raised this flag, and `pass` would end the menu at once if it were still
    // set.
    GameActivity.clear(ACTF_ABORT);
    SetMenuSounds(kSoundKeys);
    SetDefaultMenuRepeatDelay();
    FlushInput();
    open();
    DoInput(
        [this] {
            const TimeCount start = GetTimeCounter();
            if (!pass())
                return false;
            SleepThreadUntil(start + kMenuFrame);
            return true;
        },
        ResetInput::No);
    FlushInput();
    return item_;
}

void MainMenu::draw() const
{
    constexpr POINT kVersionAt = {kScreenWidth - 3, kScreenHeight - 2};
    const EXTENT size = GetFrameExtent(pictures_.first());
    const POINT corner = {(kScreenWidth - size.width) >> 1, (kScreenHeight - size.height) >> 1};

    const ContextGuard context(ScreenContext);
    const BatchGuard batch;
    SetContextBackGroundColor(kBlack);
    ClearDrawable();
    FlushColorXForms();
    DrawStamp({corner, pictures_.first()});
    const FontGuard font(TinyFont);
    font_DrawText({kVersionAt, std::string("v") + kGameVersionText, Align::Right}, kWhite);
}

void MainMenu::open()
{
    glow_.setMergeFactors({.start = -3, .end = 3, .denominator = 16});
    glow_.setSpeed({.fadeIn = kGlowTime, .on = 0, .fadeOut = kGlowTime, .off = 0});
    glow_.setPhase(FlashContext::Phase::FadeIn, kGlowTime / 2);
    glow_.start();
    PlayMusic(music_, Repeat::Yes);
    lastInputTime_ = GetTimeCounter();
    FadeScreenAndWait(Fade::ToColor, kFadeTime);
}

// Takes one kind of input per pass, select first. Input that leaves the menu open restarts the
// idle time at the bottom, after any popup or setup menu has closed, so the time spent in those
// does not count as idle.
bool MainMenu::pass()
{
    GamePaused = false;
    glow_.process();
    if (GameActivity.has(ACTF_ABORT))
        return false;

    if (Pulsed(MenuControl::Select)) {
        if (!select())
            return false;
    } else if (Pulsed(MenuControl::Up) || Pulsed(MenuControl::Down)) {
        move(Pulsed(MenuControl::Up) ? -1 : 1);
    } else if (Pulsed(MenuControl::Left) || Pulsed(MenuControl::Right)) {
        // These only show that somebody is there.
    } else if (MouseButtonDown) {
        DoPopupWindow(GameString(GameText::NoMouse));
        comeBack();
    } else {
        return idle();
    }
    lastInputTime_ = GetTimeCounter();
    return true;
}

/// Returns whether the menu stays.
bool MainMenu::select()
{
    switch (item_) {
    case Item::NewGame:
    case Item::LoadGame:
        // ACTF_RESTART tells a new game from a loaded one, and later makes `StartGame` play the
        // introduction.
        LastActivity = item_ == Item::NewGame ? ACTF_LOAD | ACTF_RESTART : ACTF_LOAD;
        GameActivity.set(ACT_SOLAR_SYSTEM);
        break;
    case Item::FleetMelee:
        GameActivity.set(ACT_MELEE);
        break;
    case Item::Setup:
        SetupMenu();
        glow_.setPhase(FlashContext::Phase::FadeIn, kGlowTime / 2);
        comeBack();
        return true;
    case Item::Quit:
        FadeScreenAndWait(Fade::ToBlack, kFadeTime);
        GameActivity.set(ACTF_ABORT);
        break;
    }
    return false;
}

void MainMenu::move(int step)
{
    // Adding the count keeps the sum from going negative: up from NewGame gives (0 + 5 - 1) % 5 =
    // 4, which is Quit, and down from Quit gives 10 % 5 = 0.
    item_ = static_cast<Item>((static_cast<int>(item_) + kItemCount + step) % kItemCount);
    const BatchGuard batch;
    glow_.setOverlay(highlight());
}

/// Cross-fades to the menu from whatever has covered it.
void MainMenu::comeBack()
{
    SetMenuSounds(kSoundKeys);
    // Comes before `draw`, while the screen still shows what the transition starts from.
    SetTransitionSource();
    const BatchGuard batch;
    draw();
    ScreenTransition();
    glow_.setOverlay(highlight());
}

/// Returns whether the menu stays.
bool MainMenu::idle()
{
    if (GetTimeCounter() - lastInputTime_ <= (music_ ? kIdleLimitWithMusic : kIdleLimitInSilence))
        return true;
    // The music fades out before it is stopped, and the volume then goes straight back to normal
    // so that whatever plays next can be heard.
    SleepThreadUntil(FadeMusic(0, kOneSecond));
    StopMusic();
    FadeMusic(kNormalMusicVolume, 0);
    GameActivity.set(ACT_IDLE);
    return false;
}

bool WasFlagshipLostToOwnBomb()
{
    return GlobData.sis.crew == kFlagshipLost && Story.boilerAboard && !Story.boilerTaken;
}

void ShowBombFlash()
{
    constexpr TimeCount kFlashTime = kOneSecond / 8;
    SleepThreadUntil(FadeScreen(Fade::ToWhite, kFlashTime) + kOneSecond / 60);
    {
        // The screen itself is painted white before the fade is flushed, so the old picture does
        // not reappear between the two fades.
        const ContextGuard context(ScreenContext);
        SetContextBackGroundColor(kWhite);
        ClearDrawable();
        FlushColorXForms();
    }
    FadeScreenAndWait(Fade::ToBlack, kFlashTime);
    SleepThread(3 * kOneSecond);
}

void ShowEnding()
{
    // `set` replaces the whole word and so drops the ACTF_ABORT that `CloseLastGame` has just
    // raised, which would end a video on its first pass.
    GameActivity.set(ACT_VICTORY);
    Victory();
    Credits(OutTakes::Yes);
    FreeGameData();
    GameActivity.set(ACTF_ABORT);
}

/// Leaves the screen black.
void CloseLastGame()
{
    for (QUEUE<STARSHIP>& ships : race_q)
        ReinitQueue(ships);
    SetContext(ScreenContext);
    GameActivity.raise(ACTF_ABORT);

    if (WasFlagshipLostToOwnBomb()) {
        // This function runs before each menu, and clearing the flag keeps the flash from being
        // shown again.
        Story.boilerAboard.clear();
        ShowBombFlash();
    } else {
        if (ActivityCode(LastActivity) == ACT_VICTORY)
            ShowEnding();
        FadeScreenAndWait(Fade::ToBlack, kFadeTime);
    }
    // With the code zeroed, a return from FleetMelee does not show the ending a second time.
    LastActivity = NextActivity = 0;
}

enum class Outcome { Adventure, Idle, Quit };

Outcome RunMenuAndFleetMelee()
{
    // Keeps the word with which the last game ended before the next line overwrites it, since
    // `CloseLastGame` looks there for ACT_VICTORY.
    LastActivity = GameActivity.word();
    GameActivity.set(ACT_MELEE);
    // `item` outlives each menu, so the menu after a FleetMelee opens with FleetMelee highlighted.
    for (Item item = Item::NewGame;;) {
        CloseLastGame();
        item = MainMenu(item).run();
        if (GameActivity.word() == ACT_IDLE) // First, since this word includes ACTF_ABORT.
            return Outcome::Idle;
        if (GameActivity.has(ACTF_ABORT))
            return Outcome::Quit;

        FadeScreenAndWait(Fade::ToBlack, kFadeTime);
        FlushColorXForms();
        SeedRandomNumbers();
        if (!GameActivity.is(ACT_MELEE))
            return Outcome::Adventure;
        FreeGameData();
        Melee();
    }
}

void ShowTitleAndCredits()
{
    FadeScreenAndWait(Fade::ToBlack, kFadeTime);
    // Replaces ACT_IDLE, whose ACTF_ABORT would make `SplashScreen` skip its wait.
    GameActivity.set(ACT_MELEE);
    SplashScreen();
    Credits(OutTakes::No);
}

} // namespace

bool StartGame()
{
    for (;;) {
        switch (RunMenuAndFleetMelee()) {
        case Outcome::Quit:
            return false;
        case Outcome::Idle:
            ShowTitleAndCredits();
            if (GameActivity.has(ACTF_ABORT))
                return false;
            break;
        case Outcome::Adventure:
            if (LastActivity & ACTF_RESTART)
                Introduction();
            // An abort during the introduction leads back to the menu, not out of the loop.
            if (!GameActivity.has(ACTF_ABORT))
                return true;
            break;
        }
    }
}

} // namespace ovn
