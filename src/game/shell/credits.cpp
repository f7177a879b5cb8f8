/*
 * Shows the credits as text that rolls over a background picture, with music, and after a victory
 * with conversations played in a window. CreditsScreen does the drawing, and an input callback
 * calls its update() during both the conversations and WatchCredits, so the roll goes on through
 * both. Each update composes a whole picture off screen and then stamps it. WatchCredits only
 * changes the speed and decides when to leave. The callback ends before the closing fade, so the
 * last picture stands still.
 */
#include "game/shell/credits.h"

#include "game/comm/communication.h"
#include "game/shell/credits_roll.h"
#include "game/shell/credits_text.h"
#include "game/shell/kernel.h"
#include "game/shell/modal_loop.h"
#include "game/shell/options.h"
#include "game/shell/sounds.h"
#include "libs/graphics/color_map.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/fade.h"

#include <utility>

namespace ovn {

namespace {

constexpr TimeCount kFadeTime = kOneSecond / 2;
constexpr TimeCount kPassTime = kOneSecond / 36;

/// How long plain credits stay after their end.
constexpr TimeCount kLingerTime = 5 * kOneSecond;

/// Where the credits have this colour, the screen keeps what it shows.
constexpr COLOR kSeeThrough{0, 0, 255};

constexpr int kOutTakeWindowY = 5;

constexpr std::array kOutTakes = {
    Conversation::Vavezaziz, Conversation::TalkingPet, Conversation::Zuz,    Conversation::Razur,
    Conversation::Ravuvuzid, Conversation::Veroz,      Conversation::Roruze, Conversation::Rorezezu,
    Conversation::Zivav,     Conversation::Rorar,      Conversation::Zivizi, Conversation::Kalvex,
    Conversation::Daz,       Conversation::DudoVi,     Conversation::Videzi};

struct SizedFont {
    int size;
    OwnedFont font;
};

/// Rolls the text over the background, for as long as update() is called.
class CreditsScreen {
public:
    // The roll keeps references to this screen and to the texts, so the texts must outlive the
    // screen. It is built before the fonts it renders with, and so must render nothing until its
    // first step.
    explicit CreditsScreen(const StringTable& texts)
        : roll(texts.count(), [this, &texts](int entry) { return render(texts.text(entry)); })
    {
    }

    void showBackground() const
    {
        const ContextGuard context(ScreenContext);
        DrawStamp({{}, background_.first()});
    }

    void update()
    {
        // A call before the next step is due changes nothing, so the speed does not depend on how
        // often the callback runs.
        const TimeCount now = GetTimeCounter();
        if (now < nextUpdate_)
            return;
        compose();
        {
            const ContextGuard context(screenContext_);
            DrawStamp({{}, composed_.first()});
            // The picture must not change before the main thread has drawn it.
            FlushGraphics();
        }
        nextUpdate_ = now + roll.step();
    }

    CreditsRoll roll;
    /// Leaves the conversation window alone.
    bool outTakesRunning = false;

private:
    [[nodiscard]] DRAWABLE render(std::string_view entry) const
    {
        if (const std::optional<CreditsBlock> block = ParseCreditsBlock(entry)) {
            // The fonts are in rising order, so the first that is large enough is the closest:
            // size 14 takes the 17 point font. Above 45 none fits, and the empty picture makes the
            // roll skip the entry.
            for (const auto& [size, font] : fonts_) {
                if (size >= block->fontSize)
                    return RenderCreditsBlock(*block, font);
            }
        }
        return {};
    }

    void compose() const
    {
        const ContextGuard context(composingContext_);
        if (background_)
            DrawStamp({{}, background_.first()});
        else
            ClearDrawable();
        roll.draw();
        // The key colour makes this part of the picture transparent when it is stamped, so the
        // conversation drawn there stays visible.
        if (outTakesRunning)
            DrawFilledRectangle(CommWndRect, kSeeThrough);
    }

    const DRAWABLE background_ = LoadGraphicInstance("credits.background");
    const std::array<SizedFont, 3> fonts_ = {{{13, LoadFontInstance("credits.font.pt13")},
                                              {17, LoadFontInstance("credits.font.pt17")},
                                              {45, LoadFontInstance("credits.font.pt45")}}};
    const DRAWABLE composed_ = CreateKeyedPicture(kScreenRect.extent(), kSeeThrough);
    const OwnedContext composingContext_ = CreateContext(composed_.first());
    /// Conversations change the clip of the usual one.
    const OwnedContext screenContext_ = CreateContext(ScreenFrame);
    TimeCount nextUpdate_ = 0;
};

void PlayOutTakes(CreditsScreen& screen)
{
    const bool subtitles = std::exchange(optSubtitles, true);
    // CommWndRect and the subtitle option are shared with ordinary conversations, so both are
    // saved here and put back at the end.
    const RECT window = CommWndRect;
    CommWndRect.x = (kScreenWidth - CommWndRect.width) / 2;
    CommWndRect.y = kOutTakeWindowY;
    screen.outTakesRunning = sliderDisabled = oscillDisabled = true;

    for (const Conversation conversation : kOutTakes) {
        if (GameActivity.has(ACTF_ABORT))
            break;
        SetCommIntroMode(CommIntro::CrossFadeWindow);
        InitCommunication(conversation);
    }

    screen.outTakesRunning = sliderDisabled = oscillDisabled = false;
    CommWndRect = window;
    optSubtitles = subtitles;
}

/// After a victory the credits cannot be left before their end, and never leave by themselves.
void WatchCredits(CreditsRoll& roll, OutTakes outTakes)
{
    const bool plain = outTakes == OutTakes::No;
    bool mayLeave = plain;
    TimeCount lastMoved = GetTimeCounter();

    SetMenuSounds(kNoMenuSounds);
    const auto pass = [&] {
        // Once the text has come to rest, leaving stays allowed, even if the viewer scrolls back.
        mayLeave |= !roll.running();
        const bool leaving = Pulsed(MenuControl::Select) || Pulsed(MenuControl::Cancel);
        if (GameActivity.has(ACTF_ABORT) || (mayLeave && leaving))
            return false;

        if (Pulsed(MenuControl::Down))
            roll.accelerate(1);
        else if (Pulsed(MenuControl::Up))
            roll.accelerate(-1);

        // The linger time counts from the last pass in which the roll was running, so scrolling
        // again restarts it.
        if (roll.running())
            lastMoved = GetTimeCounter();
        else if (plain && GetTimeCounter() - lastMoved > kLingerTime)
            return false;
        SleepThread(kPassTime);
        return true;
    };
    DoInput(pass, ResetInput::Yes);
}

void ClearScreen()
{
    const ContextGuard context(ScreenContext);
    SetContextClipRect(std::nullopt);
    SetContextBackGroundColor(kBlack);
    ClearDrawable();
}

} // namespace

void Credits(OutTakes outTakes)
{
    const MUSIC_REF music = LoadMusicInstance("music.credits");
    ClearScreen();
    const StringTablePtr texts = LoadStringTableInstance("credits.credits");
    if (!texts)
        return;

    CreditsScreen screen(*texts);
    screen.showBackground();
    FadeScreen(Fade::ToColor, kFadeTime);
    {
        const InputCallbackGuard scrolling([&screen] { screen.update(); });
        if (outTakes == OutTakes::Yes)
            PlayOutTakes(screen);
        if (!GameActivity.has(ACTF_ABORT)) {
            PlayMusic(music, Repeat::Yes);
            WatchCredits(screen.roll, outTakes);
        }
    }

    FadeMusic(0, kFadeTime);
    FadeScreenAndWait(Fade::ToBlack, kFadeTime);
    FlushColorXForms();
    StopMusic();
    // The volume goes back up only after the music has stopped, or its end would be heard again;
    // left at 0, it would silence the music that plays next.
    FadeMusic(kNormalMusicVolume, 0);
}

} // namespace ovn
