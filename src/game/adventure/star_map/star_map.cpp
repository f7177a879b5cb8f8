/*
 * Runs the star map as a modal screen in which a cursor is moved, zoomed around, sent to stars by
 * name and used to set the autopilot. The picture without its cursor is kept in the extra screen,
 * so a cursor step only patches the spot it leaves; a zoom, or a step off the window, draws the
 * chart afresh. After a move the cursor snaps to what its pixel shows, and the text lines follow.
 * A search holds up the main loop and moves the same cursor.
 */
#include "game/adventure/star_map/star_map.h"

#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/pictures.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/star_lookup.h"
#include "game/adventure/star_map/chart.h"
#include "game/adventure/star_map/sphere_changes.h"
#include "game/adventure/star_map/star_search.h"
#include "game/battle/angles.h"
#include "game/shell/game_text.h"
#include "game/shell/menu_keys.h"
#include "game/shell/modal_loop.h"
#include "game/shell/sounds.h"
#include "game/shell/text_entry.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/fade.h"

namespace ovn {
namespace {

constexpr TimeCount kCursorFrame = kOneSecond / 60;
constexpr TimeCount kZoomPause = kOneSecond / 8;
constexpr TimeCount kPulseStep = kOneSecond / 16;
constexpr int kPulseSteps = 13; ///< From black to the marker's brightest.

constexpr int kSnapReach = 75;
constexpr std::size_t kMaxSearchBytes = 255;

POINT OwnPosition()
{
    const bool atStar = !GameActivity.is(ACT_HYPERSPACE) && CurStarDescPtr;
    return atStar ? CurStarDescPtr->position() : FlagshipPosition();
}

/// "12.3", rounded to the nearest tenth.
std::string FuelText(int hundredths)
{
    // Adding 5 rounds halves up: 1234 gives 123 and so "12.3", 1235 gives 124 and so "12.4".
    const int tenths = (hundredths + 5) / 10;
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

class MapScreen {
public:
    void run()
    {
        // The empty style has no flagship, so show draws no cursor and saves no copy. The redraw
        // below has to follow before the cursor can move.
        if (!InQuasispace())
            AnimateSpheres([this] { show({}); });
        redraw();
        UpdateCursorInfo();

        const MenuSoundsGuard silence(kNoMenuSounds);
        const KeyRepeatGuard repeat(kCursorKeyRepeat);
        DoInput([this] { return DoMoveCursor(); }, ResetInput::No);
    }

private:
    bool DoMoveCursor()
    {
        const TimeCount start = GetTimeCounter();
        if (Pulsed(MenuControl::Cancel) || GameActivity.has(ACTF_ABORT))
            return false;
        if (Pulsed(MenuControl::Select)) {
            GlobData.autopilot = cursor_;
            redraw();
        } else if (Pulsed(MenuControl::Search)) {
            search();
        } else {
            steer();
        }
        flashCurrentLocation();
        SleepThreadUntil(start + kCursorFrame);
        return true;
    }

    void steer()
    {
        if (Pulsed(MenuControl::ZoomIn))
            zoomTo(view_.zoom + 1);
        else if (Pulsed(MenuControl::ZoomOut))
            zoomTo(view_.zoom - 1);
        if (const POINT step = PulsedDirection(); step != POINT{}) {
            UpdateCursorLocation(view_.stepFrom(cursor_, step));
            UpdateCursorInfo();
        }
    }

    // Ignores levels outside 0 to kClosestMapZoom. Level 0 is centred on the middle of the
    // universe, the others on the cursor.
    void zoomTo(int level)
    {
        if (level < 0 || level > kClosestMapZoom)
            return;
        view_ = {level, level == 0 ? kMiddleOfUniverse : cursor_};
        redraw();
        // With the zoom key held down, this keeps the levels from passing faster than eight a
        // second.
        SleepThread(kZoomPause);
    }

    /// The first picture fades in.
    void show(const ChartStyle& style)
    {
        const bool fadesIn = !std::exchange(shown_, true);
        const ContextGuard context(SpaceContext);
        if (fadesIn)
            SetTransitionSource(kSpaceWindow);
        const BatchGuard batch;
        DrawStarMap(view_, style);
        if (style.flagship) {
            // The copy has to be taken before the cursor is drawn, or erasing the cursor later
            // would paint an old one back.
            LoadIntoExtraScreen(kSpaceWindow);
            DrawStamp(cursorStamp());
        }
        if (fadesIn)
            ScreenTransition(kSpaceWindow);
    }

    void redraw() { show({.flagship = flagship_}); }

    [[nodiscard]] STAMP cursorStamp() const
    {
        return {view_.toDisplay(cursor_), MiscDataFrame[MapPicture::Cursor]};
    }

    // Moves the cursor without snapping it or writing any text, which is left to the caller. Off
    // the map window, the view is centred on the new place and drawn again.
    void UpdateCursorLocation(POINT place)
    {
        const STAMP before = cursorStamp();
        cursor_ = place;
        if (!kMapWindow.contains(view_.toDisplay(cursor_))) {
            view_.origin = cursor_;
            return redraw();
        }
        const ContextGuard context(SpaceContext);
        const BatchGuard batch;
        // The frame's rectangle is relative to its stamp and the stamp to the window, while the
        // saved picture goes by screen position, hence both offsets.
        DrawFromExtraScreen(
            GetFrameRect(before.frame).movedBy(before.origin + kSpaceWindow.corner()));
        DrawStamp(cursorStamp());
    }

    /// Puts the cursor exactly on what its pixel shows, and returns the name of that.
    std::string snapCursor()
    {
        const POINT pixel = view_.toDisplay(cursor_);
        if (GS_PORTAL_OPEN && view_.toDisplay(MonthlyPortal()) == pixel) {
            cursor_ = MonthlyPortal();
            return std::string(GameString(GameText::Portal));
        }
        const STAR_DESC* largest = nullptr;
        // FindStar carries on from the star it is given. Several stars can share a pixel; the
        // largest wins, and among equals the one found last.
        for (const STAR_DESC* star = nullptr;
             (star = FindStar(star, cursor_, kSnapReach, kSnapReach));) {
            if (view_.toDisplay(star->position()) == pixel &&
                (!largest || star->size >= largest->size))
                largest = star;
        }
        // With no star here, the cursor takes the universe position of its pixel, so that the
        // coordinates shown agree with the picture.
        cursor_ = largest ? largest->position() : ClampToUniverse(view_.toUniverse(pixel));
        return largest ? GetClusterName(*largest) : "";
    }

    void UpdateCursorInfo()
    {
        const std::string name = snapCursor();
        // message_ starts without a value, which differs even from an empty name, so the first
        // call writes the line. After that only a changed name does.
        if (std::exchange(message_, name) != name)
            DrawSISMessage(name);
        showPlaceAndFuel();
    }

    void showPlaceAndFuel() const
    {
        DrawHyperCoords(cursor_);
        // The distance in universe units counts directly as hundredths of fuel: 1234 units read
        // "12.3".
        const int fuel = InQuasispace() ? 0 : Length(cursor_ - flagship_);
        DrawStatusMessage(std::string(GameString(GameText::FuelNeeded)) + ' ' + FuelText(fuel));
    }

    void flashCurrentLocation()
    {
        if (GetTimeCounter() < nextPulse_)
            return;
        nextPulse_ = GetTimeCounter() + kPulseStep;
        // pulse_ runs from 0 to 25 and turns at 13: grey is 0 at 0, 26 at 13 and 2 at 25, so the
        // marker brightens and dims without a jump.
        pulse_ = (pulse_ + 1) % (2 * kPulseSteps);
        const auto grey =
            static_cast<std::uint8_t>(2 * (kPulseSteps - std::abs(pulse_ - kPulseSteps)));
        const ContextGuard context(SpaceContext);
        DrawFilledStamp({view_.toDisplay(flagship_), MiscDataFrame[MapPicture::Flagship]},
                        Rgb15(grey, grey, grey));
    }

    void search()
    {
        if (InQuasispace())
            return PlayMenuSound(MenuSound::Error);

        const POINT before = cursor_;
        const MenuSoundsGuard sounds(kUsualMenuSounds);
        const KeyRepeatGuard repeat(kMenuKeyRepeat);
        typed_.clear();
        search_ = StarSearch();
        DrawSISMessageEx("", {.cursor = 0, .flash = true});
        TEXTENTRY_STATE entry{
            .maxBytes = kMaxSearchBytes,
            .onChange = [this](const TEXTENTRY_STATE& state) { return OnStarNameChange(state); },
            .onFrame = [this](const TEXTENTRY_STATE& state) { return OnStarNameFrame(state); }};
        const bool accepted = DoTextEntry(entry);
        DrawSISMessageEx(entry.text, {.stopFlash = true});

        // The matches have been moving the cursor, so a search that was given up has to put it
        // back.
        if (!accepted)
            UpdateCursorLocation(before);
        // The entry has written over the message line, so the remembered text no longer holds and
        // the name must be drawn again.
        message_.reset();
        UpdateCursorInfo();
    }

    bool OnStarNameChange(const TEXTENTRY_STATE& entry)
    {
        // A new search forgets how far Next had gone, so one is made only when the text itself
        // differs.
        if (std::exchange(typed_, entry.text) != entry.text)
            search_ = StarSearch(entry.text);
        if (!search_.match()) {
            return DrawSISMessageEx(entry.text, {.cursor = entry.cursor,
                                                 .blockCursor = entry.joystickMode,
                                                 .stopFlash = true,
                                                 .flash = entry.text.empty()});
        }
        showMatch(entry);
        return true;
    }

    bool OnStarNameFrame(const TEXTENTRY_STATE& entry)
    {
        if (Pulsed(MenuControl::Next)) {
            search_.MatchNextStar();
            if (search_.match())
                showMatch(entry);
            else
                PlayMenuSound(MenuSound::Error);
        }
        // DoMoveCursor waits while the search runs, so the marker is kept flashing from here.
        flashCurrentLocation();
        SleepThread(kMenuFrame);
        return true;
    }

    // Call it only with a match. Once the search is settled the star's full name is shown; until
    // then it is the completed text, dimmed from where the typing ends.
    void showMatch(const TEXTENTRY_STATE& entry)
    {
        UpdateCursorLocation(search_.match()->position());
        if (search_.isSettled()) {
            DrawSISMessageEx(GetClusterName(*search_.match()), {.stopFlash = true, .flash = true});
        } else {
            DrawSISMessageEx(search_.completion(), {.cursor = entry.cursor,
                                                    .dimFrom = search_.typedLength(),
                                                    .blockCursor = entry.joystickMode,
                                                    .stopFlash = true});
        }
        showPlaceAndFuel();
    }

    POINT flagship_ = OwnPosition();
    // Has to be declared after flagship_, from which it starts when no autopilot is set.
    POINT cursor_ = GlobData.autopilot == kNowhere ? flagship_ : GlobData.autopilot;
    MapView view_;
    bool shown_ = false;
    std::optional<std::string> message_; ///< What the message line is known to show.

    int pulse_ = 0;
    TimeCount nextPulse_ = 0;

    std::string typed_;
    StarSearch search_;
};

} // namespace

bool StarMap()
{
    MapScreen().run();
    DrawHyperCoords(OwnPosition());
    DrawSISMessage();
    DrawStatusMessage();
    // A course to where the flagship already is counts as none, so it is cleared before the result
    // is worked out.
    if (GlobData.autopilot == OwnPosition())
        GlobData.autopilot = kNowhere;
    return GlobData.autopilot != kNowhere;
}

} // namespace ovn
