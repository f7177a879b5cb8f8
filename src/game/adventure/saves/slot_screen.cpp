/*
 * Lets the player pick a save slot, then saves into it or loads from it. PickGame() photographs
 * the window, shows a SlotScreen and hands control to its run(), which alternates between picking
 * a slot and trying the save or load until one succeeds or the player gives up. The list and
 * picture are drawn from summaries held in memory, which are read again after a failed attempt. At
 * the end PickGame() either raises ACTF_LOAD or fades back to the photographed window, if there is
 * one to return to.
 */
#include "game/adventure/saves/slot_screen.h"

#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/saves/save_boxes.h"
#include "game/adventure/saves/saved_games.h"
#include "game/adventure/saves/slot_summary.h"
#include "game/shell/game_text.h"
#include "game/shell/menu_keys.h"
#include "game/shell/sounds.h"
#include "libs/graphics/fade.h"

namespace ovn {
namespace {

constexpr int kSlotsPerPage = 5;
/// The other slots are written in the blue of their outlines.
constexpr COLOR kOtherSlotInk = kBlueOnBlack;
constexpr TimeCount kFadeTime = kOneSecond / 2;

// Set as soon as a slot is picked, so the next screen opens there even if the save or load failed.
// Moving the cursor alone does not change it.
int lastUsedSlot = 0;

class SlotScreen {
public:
    explicit SlotScreen(bool saving) : saving_(saving) { readSummaries(); }

    /// Until a game has been saved or loaded, or the player gives up.
    bool run()
    {
        while (pick()) {
            lastUsedSlot = slot_;
            if (saving_ ? save() : load())
                return true;
            // load() leaves its box on the screen, and this redraw is what clears it after a
            // failure.
            readSummaries();
            draw();
        }
        return false;
    }

    void draw() const
    {
        constexpr POINT kCaptionAt = {15, 0};
        const ContextGuard context(SpaceContext);
        const BatchGuard batch;
        DrawFilledRectangle(MakeRect({}, kSpaceWindow.extent()), kBlack);
        DrawStamp({{}, SlotPicture(SlotFrame::Background)});
        if (const auto& summary = summaryOf(slot_))
            DrawSavegameSummary(*summary);
        else
            DrawStamp({{}, SlotPicture(SlotFrame::Empty)});
        drawList();
        DrawStamp({kCaptionAt, SlotPicture(saving_ ? SlotFrame::Save : SlotFrame::Load)});
    }

private:
    [[nodiscard]] const std::optional<SUMMARY_DESC>& summaryOf(int slot) const
    {
        return summaries_.at(static_cast<std::size_t>(slot));
    }

    void readSummaries()
    {
        summaries_.clear();
        for (int slot = 0; slot < kSaveSlotCount; ++slot)
            summaries_.push_back(LoadGameSummary(slot));
    }

    [[nodiscard]] std::string labelOf(int slot) const
    {
        const auto& summary = summaryOf(slot);
        if (!summary)
            return std::string(GameString(GameText::EmptySaveSlot));
        return std::string(GameString(GameText::SavedGame)) + ' ' + DateToString(summary->date);
    }

    void drawList() const
    {
        constexpr RECT kList = {1, 160, 240, 65};
        constexpr RECT kNumberBox = {8, kList.y, 15, 11};
        constexpr RECT kLabelBox = {30, kList.y, 204, 11};

        DrawFilledRectangle(kList, kBlack);
        const FontGuard font(TinyFont);
        for (int row = 0; row < kSlotsPerPage; ++row) {
            // Counts from the page's first slot: with 13 chosen, the rows show 10 to 14. The slot
            // count must stay a multiple of kSlotsPerPage, or the last page would ask summaryOf()
            // for a slot past the end, and at() would throw.
            const int slot = slot_ - slot_ % kSlotsPerPage + row;
            const POINT down = {0, row * kList.height / kSlotsPerPage};
            DrawCell(kNumberBox.movedBy(down), SlotNumber(slot), slot == slot_);
            DrawCell(kLabelBox.movedBy(down), labelOf(slot), slot == slot_);
        }
    }

    static void DrawCell(const RECT& box, std::string_view text, bool isCurrent)
    {
        constexpr POINT kTextOffset = {3, 8};
        DrawRectangle(box, isCurrent ? kMessageInk : kPanelBlue);
        font_DrawText({box.corner() + kTextOffset, text}, isCurrent ? kMessageInk : kOtherSlotInk);
    }

    bool pick()
    {
        bool picked = false;
        DoInput([&] { return DoPickGame(picked); }, ResetInput::Yes);
        return picked;
    }

    // One frame of the input loop; returning false ends it, and `picked` then tells a choice from
    // a cancel. Loading from an empty slot only sounds the error and stays, while saving accepts
    // any slot.
    bool DoPickGame(bool& picked)
    {
        const TimeCount start = GetTimeCounter();
        if (GameActivity.has(ACTF_ABORT) || Pulsed(MenuControl::Cancel))
            return false;
        if (Pulsed(MenuControl::Select)) {
            picked = saving_ || summaryOf(slot_);
            PlayMenuSound(picked ? MenuSound::Select : MenuSound::Error);
        } else {
            const POINT direction = PulsedDirection();
            const int next = MoveSlotCursor(slot_, direction.y, direction.x + PulsedPage());
            if (std::exchange(slot_, next) != next)
                draw();
        }
        SleepThreadUntil(start + kMenuFrame);
        return !picked;
    }

    static SavedArea ShowBox(SaveOrLoad action)
    {
        const ContextGuard context(SpaceContext);
        return ConfirmSaveLoad(action);
    }

    [[nodiscard]] bool save() const
    {
        const SavedArea covered = ShowBox(SaveOrLoad::Save);
        const bool saved = SaveGame(slot_);
        {
            // The box stays up during SaveGame(), and is taken away before SaveProblem() reports
            // over the restored screen.
            const ContextGuard context(SpaceContext);
            covered.restore();
        }
        if (!saved)
            SaveProblem();
        return saved;
    }

    [[nodiscard]] bool load() const
    {
        ShowBox(SaveOrLoad::Load);
        const bool loaded = LoadGame(slot_);
        if (!loaded)
            PlayMenuSound(MenuSound::Error);
        return loaded;
    }

    bool saving_;
    int slot_ = lastUsedSlot;
    std::vector<std::optional<SUMMARY_DESC>> summaries_;
};

SavedArea PhotographWindow()
{
    const ContextGuard context(SpaceContext);
    return SaveContextFrame();
}

void CrossFadeTo(const std::function<void()>& draw)
{
    const ContextGuard context(SpaceContext);
    SetTransitionSource(kSpaceWindow);
    const BatchGuard batch;
    draw();
    ScreenTransition(kSpaceWindow);
}

} // namespace

// A step goes round at once, from 49 to 0. A page from 47 is cut to 49, and only the next one goes
// round: kLast - slot turns 49 into 0 and, backwards, 0 into 49.
int MoveSlotCursor(int slot, int step, int page)
{
    constexpr int kLast = kSaveSlotCount - 1;
    if (page == 0)
        return Wrapped(slot + step, kSaveSlotCount);
    if (slot == (page < 0 ? 0 : kLast))
        return kLast - slot;
    return std::clamp(slot + page * kSlotsPerPage, 0, kLast);
}

bool PickGame(SlotTask task)
{
    // The fade runs while the summaries are read and the window is photographed; only what is left
    // of it is waited for below.
    const TimeCount silence = FadeMusic(0, kFadeTime);
    const InputCallbackGuard noAnimation(nullptr);
    SlotScreen screen(task == SlotTask::Save);
    const SavedArea window = PhotographWindow();

    SleepThreadUntil(silence);
    PauseMusic();
    StopSound();
    // With the music paused, the volume goes back at once, so that ResumeMusic() continues at the
    // normal level.
    FadeMusic(kNormalMusicVolume, 0);

    if (task == SlotTask::LoadFromMainMenu) {
        screen.draw();
        FadeScreen(Fade::ToColor, kFadeTime);
    } else {
        CrossFadeTo([&screen] { screen.draw(); });
    }

    SetMenuSounds({.move = kArrowKeys | kPageUpKey | kPageDownKey});
    const bool done = screen.run();
    SetMenuSounds(kUsualMenuSounds);

    // A save, or a load given up, returns to the window as it was. A finished load, an abort or a
    // return to the main menu leaves the photograph unused.
    if (done && task != SlotTask::Save)
        GameActivity.raise(ACTF_LOAD);
    else if (task != SlotTask::LoadFromMainMenu && !GameActivity.has(ACTF_ABORT))
        CrossFadeTo([&window] { window.restore(); });
    ResumeMusic();
    return done;
}

} // namespace ovn
