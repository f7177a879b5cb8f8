/*
 * Draws the boxes that interrupt a screen and runs a small input loop for each until the player
 * has answered. The pause picture, the quit question and the text popup each hold an Overlay,
 * whose destructor puts the screen back however the function ends. PauseGame() and ConfirmExit()
 * are reached from UpdateInputState(), which the question's own loop calls again; the Overlay's
 * ScopedUninterrupted keeps that call from opening a second box inside the first.
 */
#include "game/shell/dialogs.h"

#include "game/shell/game_text.h"
#include "game/shell/kernel.h"
#include "game/shell/panels.h"
#include "game/shell/sounds.h"
#include "game/shell/waiting.h"
#include "libs/graphics/backend/display.h"
#include "libs/graphics/widgets.h"
#include "libs/input/input.h"
#include "libs/log/log.h"
#include "libs/sound/track_player.h"
#include "libs/strings/string_bank.h"

namespace ovn {
namespace {

constexpr BoxColors kBoxColors = {
    .face = {0xa5, 0xa5, 0xa5}, .dark = {0x42, 0x42, 0x42}, .medium = {0x84, 0x84, 0x84}};
constexpr COLOR kTextColor = {0x31, 0x31, 0x31};
constexpr COLOR kHighlightColor = {255, 255, 0};

constexpr RECT CenteredOnScreen(EXTENT extent)
{
    return MakeRect({(kScreenWidth - extent.width) >> 1, (kScreenHeight - extent.height) >> 1},
                    extent);
}

constexpr RECT kQuestionBox = CenteredOnScreen({80, 22});
constexpr int kBevelWidth = 2;

/// Takes the whole screen over for a box, and puts back what was in the area that it may cover.
/// Its context guard holds the graphics lock all the while, so nothing else of the game's draws
/// meanwhile.
class Overlay {
public:
    explicit Overlay(const RECT& area) : saved_(SaveContextFrame(area)) { SetSystemRect(area); }

    ~Overlay()
    {
        // This body runs before the members are destroyed, so the picture is put back while the
        // lock, the screen context, the zero origin and the absence of a clip still hold.
        saved_.restore();
        ClearSystemRect();
    }

private:
    ScopedUninterrupted uninterrupted_;
    ContextGuard context_{ScreenContext};
    OriginGuard origin_{{}};
    ClipGuard clip_{std::nullopt};
    // Must stay the last member. Members are built in the order of declaration, and the area has
    // to be saved after the guards above have set up the context.
    SavedArea saved_;
};

// Both ends ask PlayingTrack() for themselves, so a track that is there at the end is resumed
// whether or not the constructor paused it.
class SpeechPause {
public:
    SpeechPause()
    {
        if (PlayingTrack())
            PauseTrack();
    }

    ~SpeechPause()
    {
        if (PlayingTrack())
            ResumeTrack();
    }
};

// ActivityFrame holds the pause picture and is empty until InitGameKernel() has loaded it, so no
// pause is possible before then.
bool CanPause()
{
    const bool isStartingGame = (LastActivity & (ACTF_LOAD | ACTF_RESTART)) != 0;
    return ActivityFrame && !GameActivity.has(ACTF_PAUSED | ACTF_ABORT) && !isStartingGame;
}

/// The main thread ends the wait by clearing GamePaused.
void WaitForPauseKey(bool down)
{
    while (GamePaused && (BeginInputFrame().menu[MenuControl::Pause] != 0) != down)
        TaskSwitch();
}

void ShowPauseScreen()
{
    const FRAME picture = ActivityFrame.first();
    const RECT area = CenteredOnScreen(GetFrameExtent(picture));
    const Overlay overlay(area);
    DrawStamp({area.corner(), picture});
    FlushGraphics();

    // The press that asked for the pause must first be released; then a second press and its
    // release end it. Without the last wait, the next UpdateInputState() would find the key held
    // and request a new pause. Once the main thread clears GamePaused, all three return at once.
    WaitForPauseKey(false);
    WaitForPauseKey(true);
    WaitForPauseKey(false);
    GamePaused = false;
}

void DrawConfirmationWindow(bool yesIsHighlighted)
{
    // The question is written 8 below the top of the box and the answers 10 below that. With a box
    // 80 wide, the answers are centred 80 / 4 = 20 to the left and right of its middle.
    constexpr int kQuestionY = kQuestionBox.y + 8;
    constexpr int kAnswerY = kQuestionY + 10;
    constexpr int kCenterX = kQuestionBox.center().x;
    constexpr int kAnswerOffset = kQuestionBox.width / 4;
    const auto write = [](POINT at, GameText text, bool isHighlighted) {
        const TEXT line{at, GameString(text), Align::Center};
        if (isHighlighted)
            DrawShadowedText(line, kHighlightColor, kBoxColors.dark);
        else
            font_DrawText(line, kTextColor);
    };

    const FontGuard font(VantrelFont);
    const FontEffectGuard effect(nullptr);
    const BatchGuard batch;
    DrawShadowedBox(kQuestionBox, kBoxColors);
    write({kCenterX, kQuestionY}, GameText::QuitQuestion, false);
    write({kCenterX - kAnswerOffset, kAnswerY}, GameText::Yes, yesIsHighlighted);
    write({kCenterX + kAnswerOffset, kAnswerY}, GameText::No, !yesIsHighlighted);
}

bool AskQuitQuestion()
{
    // The saved area is larger than the box by the bevel, so that the bevel is put back too.
    const Overlay overlay(kQuestionBox.grownBy(kBevelWidth));
    bool isYes = false;
    DrawConfirmationWindow(isYes);
    FlushGraphics();
    // Keeps the key press that led here from answering the question. The highlight starts on no.
    FlushInput();

    for (bool isAnswered = false; !isAnswered; SleepThread(kMenuFrame)) {
        UpdateInputState();
        // Ends the wait with whichever answer is highlighted. ConfirmExit() reads the flag itself,
        // so it returns true either way.
        if (GameActivity.has(ACTF_ABORT)) {
            isAnswered = true;
        } else if (Pulsed(MenuControl::Select)) {
            PlayMenuSound(MenuSound::Select);
            isAnswered = true;
        } else if (Pulsed(MenuControl::Cancel)) {
            isYes = false;
            isAnswered = true;
        } else if (Pulsed(MenuControl::Left) || Pulsed(MenuControl::Right)) {
            isYes = !isYes;
            DrawConfirmationWindow(isYes);
            PlayMenuSound(MenuSound::Move);
        }
    }
    return isYes;
}

bool DoPopup()
{
    SleepThread(kOneSecond / 20);
    return !Pulsed(MenuControl::Select) && !Pulsed(MenuControl::Cancel) &&
           !GameActivity.has(ACTF_ABORT);
}

} // namespace

bool PauseGame()
{
    if (!CanPause())
        return false;
    GameActivity.raise(ACTF_PAUSED);
    {
        // The block ends before TaskSwitch(), so the graphics lock is free and other threads can
        // draw while ACTF_PAUSED is still raised.
        const SpeechPause speechPause;
        const ScopedUninterrupted uninterrupted;
        const GraphicsGuard lock;
        ShowPauseScreen();
        WaitForNoInput(kOneSecond / 4, ResetInput::Yes);
    }
    TaskSwitch();
    GameActivity.clear(ACTF_PAUSED);
    return true;
}

void SleepGame(bool (*isAwake)())
{
    log_add(LogLevel::Debug, "Game is going to sleep");
    const SpeechPause speechPause;
    const GraphicsGuard lock;
    PauseMusic();
    // Looks twice a second, so waking up or quitting can lag by about half a second.
    while (!isAwake() && !QuitPosted)
        SleepThread(kOneSecond / 2);
    log_add(LogLevel::Debug, "Game is waking up");
    ResumeMusic();
}

bool ConfirmExit()
{
    const KeyRepeatGuard repeat(kMenuKeyRepeat);
    const SpeechPause speechPause;
    if (AskQuitQuestion())
        GameActivity.raise(ACTF_ABORT);
    // Cleared after the question, not before: the refreshes in its loop set both requests again
    // whenever their keys are held, and the question would come straight back.
    ExitRequested = false;
    GamePaused = false;
    FlushInput();
    return GameActivity.has(ACTF_ABORT);
}

void DoPopupWindow(std::string_view text)
{
    constexpr std::size_t kMaxLines = 30;
    std::vector<std::string_view> lines = SplitString(text, '\n');
    // Only ever shortens: 40 lines become 30, and 3 stay 3.
    lines.resize(std::min(lines.size(), kMaxLines));

    // Covers the whole screen because the window's size is known only once it is drawn; the system
    // rectangle is then narrowed to the window.
    const Overlay overlay(kScreenRect);
    const SettingGuard<FONT, Widget_SetFont> font(VantrelFont);
    Widget_SetWindowColors(kBoxColors);
    SetSystemRect(DrawLabelAsWindow({lines.begin(), lines.end()}));

    const MenuSoundsGuard sounds(kNoMenuSounds);
    const InputCallbackGuard callback(nullptr);
    DoInput(DoPopup, ResetInput::Yes);
}

} // namespace ovn
