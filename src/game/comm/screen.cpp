/*
 * Runs one conversation from loading its resources to the script's closing hooks. `run` draws the
 * surroundings, starts the script and then repeats `DoCommunication` until no answers are left or
 * the game is aborted. The script fills the track and the answers; `TalkSegue` plays the track,
 * `takeChoice` lets the player pick an answer, and the handler of that answer queues the next
 * speech. `idle` keeps portrait, colours and meters moving between passes. The first speech opens
 * the picture, so `animator_` is empty before that.
 */
#include "game/comm/screen.h"

#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/comm/communication.h"
#include "game/comm/portrait_animation.h"
#include "game/comm/screen_parts.h"
#include "game/shell/game_text.h"
#include "game/shell/kernel.h"
#include "game/shell/modal_loop.h"
#include "game/shell/options.h"
#include "game/shell/sounds.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "libs/graphics/color_map.h"
#include "libs/graphics/fade.h"
#include "libs/sound/track_player.h"
#include "libs/threads/threads.h"

namespace ovn {
namespace {

constexpr TimeCount kAnimationPeriod = kOneSecond / 40;
constexpr TimeCount kScopePeriod = kOneSecond / 32;
constexpr TimeCount kTalkPeriod = kOneSecond / 60;
constexpr int kMusicFade = kOneSecond;
constexpr int kPartingFade = 3 * kOneSecond;
constexpr int kPartingFadeAfterReview = 2 * kOneSecond;

struct Opening {
    CommIntro mode = CommIntro::CrossFadeSpace;
    TimeCount fadeTime = 0;
};

// Holds for one opening: `CommIntroTransition` takes it and puts the default back.
Opening nextOpening;
// Kept outside the class, so that `HighlightedAnswer` needs no screen at hand. It is emptied when
// an answer is chosen and when the screen closes.
std::optional<int> highlighted;

bool Aborted()
{
    return GameActivity.has(ACTF_ABORT);
}

int VolumeUnderSpeech()
{
    // Music drops to half to leave room for voices, but keeps its normal level when there are none
    // to hear.
    return SpeechIsMuted() ? kNormalMusicVolume : kNormalMusicVolume / 2;
}

template <typename Resource>
Resource Require(Resource (*load)(std::string_view), const std::string& key)
{
    Resource resource = load(key);
    if (!resource)
        log_fatal("A conversation needs '%s', which could not be loaded.", key.c_str());
    return resource;
}

MUSIC_REF LoadConversationMusic()
{
    // The alternative music is optional: with no key, or when its load yields nothing, the regular
    // music is used.
    MUSIC_REF music;
    if (!CommData.alt_music_key.empty())
        music = LoadMusicInstance(CommData.alt_music_key);
    return music ? std::move(music) : LoadMusicInstance(CommKey("music", CommData.music_key));
}

void DrawSurroundings()
{
    DrawSISFrame();
    if (EncounterFlags == kMetAtStarbase && Story.starbaseAllied) {
        DrawSISMessage(GameString(GameText::StarbaseCommander));
        DrawSISTitle(GameString(GameText::Starbase));
    } else {
        DrawSISMessage();
        DrawSISTitle(GlobData.sis.planet_name);
    }
}

/// Tells, and notes, that the time has come for something that is done every `period`.
bool IsDue(TimeCount& next, TimeCount period)
{
    const TimeCount now = GetTimeCounter();
    if (now < next)
        return false;
    // Counted from now and not from the old deadline, so a late pass brings no burst of catching
    // up. With period 25 and `next` at 100, a call at 130 sets 155.
    next = now + period;
    return true;
}

bool SeekKey(MenuControl key)
{
    // In the PC style one press moves one page; otherwise the speech moves for as long as the key
    // is down.
    return optSmoothScroll == Style::Pc ? Pulsed(key) : Held(key);
}

// One object serves one conversation. Members are built in the order of their declaration, which
// matters: `dialogue_` needs `phrases_`, and the subtitle and the answer area need their fonts.
class ConversationScreen final : public Stage {
public:
    void run()
    {
        // The intro may already speak, which needs the window and the batch made here. The closing
        // hooks run after speech and music have stopped, but while `dialogue_` still exists.
        prepare();
        CommData.intro_func();
        DoInput([this] { return DoCommunication(); }, ResetInput::No);
        close();
        EndScript();
    }

    void queuePhrase(const StringTableEntry& phrase, PhraseCallback callback) override
    {
        SpliceTrack(phrase.soundClip, phrase.text(), phrase.timeStamp, callback);
    }

    void queueText(std::string_view text, std::span<const std::string_view> clips) override
    {
        if (clips.empty())
            SpliceTrack({}, text);
        else
            SpliceMultiTrack(clips, text);
    }

    void playSpeech(int lastPhrase) override
    {
        // `talkingFinished_` stays set until the next choice. Once the player has skipped a
        // speech, the further parts that the script asks for are therefore passed over.
        if (talkingFinished_ || Aborted())
            return;
        // Opening this late lets the first picture show what the script has set in CommData before
        // it speaks, such as the colour map.
        if (!animator_)
            open();
        talkingFinished_ = TalkSegue(lastPhrase);
        if (talkingFinished_)
            FadeMusic(kNormalMusicVolume, kMusicFade);
    }

    void fadeToColorMap(int entry, TimeCount duration) override
    {
        XFormColorMap(colorTable_->entry(entry).bytes(), duration);
    }

private:
    enum class From : bool { Here, Start };

    // Opening and closing.

    void prepare()
    {
        const GraphicsGuard lock;
        // Comes before the drawing below, as the cross fades start from the old picture.
        SetTransitionSource();
        openingBatch_.emplace();
        CommWndRect.width = kPortraitWidth;
        CommWndRect.height = GetFrameExtent(portrait_.first()).height;
        // Outtakes draw no surroundings, and the position in CommWndRect is left as it stands.
        if (!InOuttakes()) {
            CommWndRect.x = kSpaceWindow.x;
            CommWndRect.y = kSpaceWindow.y;
            DrawSurroundings();
            answerArea_.clear();
        }
        window_ = CreateContext(ScreenFrame, CommWndRect);
        // Should nothing come of this screen, the next one must draw its frame anew.
        LastActivity |= ACTF_LOAD;
    }

    void open()
    {
        {
            const GraphicsGuard lock;
            SetColorMap(colorTable_->entry(CommData.colormap).bytes());
            stamp(StillPortraitFrames(CommData));
            drawMeters();
            CommIntroTransition();
        }
        PlayMusic(music_, Repeat::Yes);
        SetMusicVolume(VolumeUnderSpeech());
        animator_.emplace(CommData);
        // Otherwise the first step would count its elapsed time from tick 0 and set off the
        // waiting alarms at once.
        lastStep_ = GetTimeCounter();
        LastActivity &= static_cast<ActivityWord>(~ACTF_LOAD);
    }

    void CommIntroTransition()
    {
        const Opening opening = std::exchange(nextOpening, {});
        if (opening.mode == CommIntro::CrossFadeSpace)
            ScreenTransition(kSpaceWindow);
        else if (opening.mode == CommIntro::CrossFadeWindow)
            ScreenTransition(CommWndRect);
        else if (opening.mode == CommIntro::CrossFadeScreen)
            ScreenTransition();
        // The cross fades run with the batch still open; it ends before a fade in, which needs the
        // finished picture on the screen.
        openingBatch_.reset();
        if (opening.mode == CommIntro::FadeIn)
            FadeScreen(Fade::ToColor, opening.fadeTime);
    }

    void close()
    {
        // Still open if nothing was spoken.
        openingBatch_.reset();
        highlighted.reset();
        FlushColorXForms();
        StopMusic();
        StopSound();
        StopTrack();
        // The music has stopped by now, so this restores the volume for what plays next, and waits
        // a moment past the end of the fade.
        SleepThreadUntil(FadeMusic(kNormalMusicVolume, 0) + kTalkPeriod);
    }

    // The player's turn.

    bool DoCommunication()
    {
        SetMenuSounds({.move = kUpKey | kDownKey, .select = kSelectKey});
        if (Aborted())
            return false;
        // What the script has queued is played before its answers are offered. An empty list of
        // answers after that means that the conversation is over.
        if (!talkingFinished_) {
            playSpeech(kWholeSpeech);
            return true;
        }
        if (dialogue_.answers.empty()) {
            DoLastReplay();
            return false;
        }
        takeChoice();
        return true;
    }

    void takeChoice()
    {
        const int count = static_cast<int>(dialogue_.answers.size());
        if (!highlighted)
            highlight(0);

        // Kept, since a review covers the answers, and they must come back with the same one
        // highlighted.
        const int current = *highlighted;
        if (Pulsed(MenuControl::Select))
            return choose(current);
        if (wantsReview()) {
            answerArea_.showPlayerPhrase(playerPhrase_);
            review();
            FadeMusic(kNormalMusicVolume, kMusicFade);
            highlight(current);
        } else if (Pulsed(MenuControl::Up)) {
            // Adding `count` keeps the remainder from going negative: with 3 answers, up from 0
            // gives (0 + 3 - 1) % 3 = 2.
            highlight((current + count - 1) % count);
        } else if (Pulsed(MenuControl::Down)) {
            highlight((current + 1) % count);
        }
        idle();
    }

    void highlight(int answer)
    {
        highlighted = answer;
        answerArea_.showAnswers(dialogue_.answers, answer);
    }

    void choose(int answer)
    {
        highlighted.reset();
        // Copied while the entry is whole, as `Dialogue::choose` moves it out and empties the
        // list.
        playerPhrase_ = dialogue_.answers[static_cast<std::size_t>(answer)].text;
        answerArea_.showPlayerPhrase(playerPhrase_);
        // The old speech must be gone before the handler queues the reply.
        StopTrack();
        slider_.setButton(CommPicture::PlayButton);
        FadeMusic(VolumeUnderSpeech(), kMusicFade);
        // Cleared before the handler runs, since that may call `playSpeech`, which does nothing
        // while this is set.
        talkingFinished_ = false;
        dialogue_.choose(answer);
    }

    // `wantsReview` and `review` both ask this in the same pass, so they rely on `Pulsed` giving
    // the same answer twice.
    static bool wantsSummary() { return Pulsed(MenuControl::Cancel) && !InOuttakes(); }
    static bool wantsReview() { return wantsSummary() || Pulsed(MenuControl::Left); }

    /// The last speech again, to read or to hear.
    void review()
    {
        if (wantsSummary()) {
            DoConvSummary(window_);
            // The summary has painted over the portrait.
            mustRedraw_ = true;
        } else {
            FadeMusic(VolumeUnderSpeech(), kMusicFade);
            TalkSegue(kWholeSpeech, From::Start);
        }
    }

    /// The last words can be reviewed for as long as the music takes to fade.
    void DoLastReplay()
    {
        // A review moves this deadline: the music then gets a new fade of 2 seconds in place of
        // the first 3.
        TimeCount timeOut = FadeMusic(0, kPartingFade) + kTalkPeriod;
        DoInput(
            [&] {
                if (Aborted() || GetTimeCounter() > timeOut)
                    return false;
                if (wantsReview()) {
                    // Needed here as well, because the summary branch of `review` leaves the
                    // volume alone.
                    FadeMusic(VolumeUnderSpeech(), kMusicFade);
                    review();
                    timeOut = FadeMusic(0, kPartingFadeAfterReview) + kTalkPeriod;
                }
                idle();
                return true;
            },
            ResetInput::No);
    }

    // The alien's turn.

    /// Returns whether the speech has ended, or was skipped.
    bool TalkSegue(int lastPhrase, From from = From::Here)
    {
        animator_->startTalking();
        settle();
        // A review starts by seeking backwards. When a script speaks in parts, the track may be
        // playing already and just goes on.
        if (from == From::Start)
            seek(MenuControl::Left);
        else if (PlayingTrack() == 0)
            PlayTrack();

        bool ended = false;
        const MenuSoundsGuard silence(kNoMenuSounds);
        DoInput(
            [&] {
                ended = !followSpeech();
                // Stops once the track has passed `lastPhrase`, though not in the middle of a
                // seek. `ended` is false then, and a later call plays the rest.
                return !ended && (isSeeking_ || PlayingTrack() <= lastPhrase);
            },
            ResetInput::No);

        // Must come before `settle`: during a seek `animate` does not step the animator, so the
        // wait for the mouth to close would not end.
        isSeeking_ = false;
        showSubtitle({});
        if (ended)
            slider_.setButton(CommPicture::StopButton);
        animator_->stopTalking();
        settle();
        return ended;
    }

    /// False once the speech is over.
    bool followSpeech()
    {
        if (Aborted())
            return false;
        if (Pulsed(MenuControl::Cancel)) {
            JumpTrack();
            return false;
        }

        if (SeekKey(MenuControl::Right)) {
            seek(MenuControl::Right);
        } else if (SeekKey(MenuControl::Left)) {
            // Holding both keys seeks forward, as right is asked first.
            seek(MenuControl::Left);
        } else if (std::exchange(isSeeking_, false)) {
            // Reached once, in the first pass without a seek key.
            slider_.setButton(CommPicture::PlayButton);
        }
        if (!isSeeking_)
            followSubtitle();
        idle(kTalkPeriod);
        // A seek counts as speech even when no track is playing, so the loop does not end under
        // the player's hand.
        return isSeeking_ || PlayingTrack() != 0;
    }

    void seek(MenuControl direction)
    {
        const bool byPage = optSmoothScroll == Style::Pc;
        isSeeking_ = true;
        if (direction == MenuControl::Right) {
            slider_.setButton(CommPicture::ForwardButton);
            byPage ? FastForward_Page() : FastForward_Smooth();
        } else {
            slider_.setButton(CommPicture::RewindButton);
            byPage ? FastReverse_Page() : FastReverse_Smooth();
        }
    }

    void followSubtitle()
    {
        // In this order, so that a page is never laid out before its cue has run.
        std::string page = GetTrackSubtitle();
        // The cue is asked for first, so that `||` cannot skip it. If one ran, the page is laid
        // out again even when its text is the same.
        if (RunPostedCue() || page != subtitle_.page())
            showSubtitle(std::move(page));
    }

    void showSubtitle(std::string page)
    {
        subtitle_.set(std::move(page));
        // The old text is part of the window's picture, so taking it away needs a full redraw.
        mustRedraw_ = true;
    }

    /// Waits for the portrait to begin talking, or to finish.
    void settle()
    {
        // `idle` brings the change about by way of `animate`; an abort ends the wait early.
        while (animator_->isSettling() && !Aborted())
            idle();
    }

    // What moves meanwhile.

    void idle(TimeCount period = kAnimationPeriod)
    {
        // Portrait and meters keep their own rates, whatever the length of a pass. `period` sets
        // how long the next call sleeps, not this one.
        if (IsDue(nextStep_, kAnimationPeriod))
            animate();
        if (IsDue(nextScope_, kScopePeriod))
            drawMeters();
        SleepThreadUntil(nextPass_);
        nextPass_ = GetTimeCounter() + period;
    }

    void animate()
    {
        const GraphicsGuard lock;
        // Colours go on changing during a seek while the portrait stands still. `lastStep_` and
        // `mustRedraw_` are left alone then, so the first step afterwards makes up for both.
        const bool colorsMoved = XFormColorMap_step();
        if (isSeeking_)
            return;
        const TimeCount now = GetTimeCounter();
        const auto elapsed = static_cast<int>(now - std::exchange(lastStep_, now));
        // The exchange stands first, so that the flag is cleared even when the colours have moved
        // as well.
        const PortraitUpdate update =
            animator_->step(elapsed, std::exchange(mustRedraw_, false) || colorsMoved);
        for (const auto& [entry, duration] : update.fades)
            fadeToColorMap(entry, static_cast<TimeCount>(duration));
        stamp(update.frames);
    }

    void stamp(const std::vector<int>& frames) const
    {
        const ContextGuard context(window_);
        const BatchGuard batch;
        for (const int frame : frames)
            DrawStamp({{}, portrait_[frame]});
        // Drawn last, since new frames may have covered the text. With nothing stamped, the text
        // in the window is still whole.
        if (!frames.empty() && optSubtitles)
            subtitle_.draw();
    }

    void drawMeters()
    {
        DrawOscilloscope();
        slider_.draw();
    }

    const DRAWABLE portrait_ = Require(LoadGraphicInstance, CommKey("graphics"));
    const StringTablePtr colorTable_ = Require(LoadStringTableInstance, CommKey("colortable"));
    const StringTablePtr phrases_ =
        Require(LoadStringTableInstance, CommKey("dialogue", CommData.dialogue_key));
    const OwnedFont alienFont_ = Require(LoadFontInstance, CommKey("font", CommData.font_key));
    const OwnedFont playerFont_ = Require(LoadFontInstance, "font.player");
    const MUSIC_REF music_ = LoadConversationMusic();

    Dialogue dialogue_{*phrases_, *this};
    std::string playerPhrase_; ///< The answer chosen last.
    bool talkingFinished_ = false;
    bool isSeeking_ = false;

    OwnedContext window_;
    Subtitle subtitle_{alienFont_};
    AnswerArea answerArea_{playerFont_};
    SpeechSlider slider_;
    std::optional<PortraitAnimator> animator_; ///< From the first drawing on.
    std::optional<BatchGuard> openingBatch_;   ///< Until then.
    bool mustRedraw_ = false;

    TimeCount lastStep_ = 0;
    TimeCount nextStep_ = 0;
    TimeCount nextScope_ = 0;
    TimeCount nextPass_ = 0;
};

} // namespace

void SetCommIntroMode(CommIntro mode, TimeCount fadeTime)
{
    // Waits for the next conversation that opens its picture; one that ends without speaking
    // leaves it for the one after.
    nextOpening = {mode, fadeTime};
}

void HailAlien()
{
    // The screen lives for this statement alone, and its Dialogue is unregistered at the end of
    // it.
    ConversationScreen().run();
}

std::optional<int> HighlightedAnswer()
{
    return highlighted;
}

} // namespace ovn
