/*
 * Runs a menu that highlights one escort at a time and moves crew to or from it. DoInput() keeps
 * calling DoModifyRoster(), which browses among the escorts or, after Select, transfers crew with
 * up and down. An escort is known by its index in the queue, which also gives its place on the
 * panel. DeltaSupportCrew() changes the escort and the flagship's gauge together, and the status
 * line is redrawn after each move.
 */
#include "game/adventure/flagship/roster.h"

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/shell/kernel.h"
#include "game/shell/menu_keys.h"
#include "game/shell/sounds.h"
#include "libs/graphics/draw.h"

#include <algorithm>
#include <vector>

namespace ovn {
namespace {

constexpr TimeCount kGlowStep = 56;

POINT PositionOf(int escort)
{
    return ship_pos[static_cast<std::size_t>(escort)];
}

/// The escorts on one side of the flagship, from the top. Even ones are on the left.
std::vector<int> Column(int side, int escortCount)
{
    std::vector<int> column;
    for (int escort = side; escort < escortCount; escort += 2)
        column.push_back(escort);
    std::sort(column.begin(), column.end(),
              [](int a, int b) { return PositionOf(a).y < PositionOf(b).y; });
    return column;
}

/// Pales from red, and starts again.
COLOR NextGlow()
{
    constexpr int kStep = 16;
    constexpr int kSteps = 14;
    static int step = 0;
    // Paleness runs 0, 16 and so on to 208, then returns to 0. The step is static, so the glow
    // carries on from one menu to the next.
    const int paleness = kStep * std::exchange(step, (step + 1) % kSteps);
    return Rgb(255, paleness, paleness);
}

class Roster {
public:
    Roster() { DrawStatusMessage(EscortCrewText(escort())); }

    bool DoModifyRoster()
    {
        // Cancel leaves the menu while browsing, but only ends a transfer. Up is negative y, so
        // the sign is turned below for it to give crew to the escort.
        const bool cancel = Pulsed(MenuControl::Cancel);
        if (GameActivity.has(ACTF_ABORT) || (cancel && !transferring_))
            return false;

        if (cancel || Pulsed(MenuControl::Select))
            toggleTransfer();
        else if (transferring_)
            transfer(-PulsedDirection().y);
        else
            browse();
        SleepThread(kMenuFrame);
        return true;
    }

    /// As it is, or as a silhouette.
    void drawIcon(std::optional<COLOR> color = std::nullopt) const
    {
        const ContextGuard context(StatusContext);
        const STAMP icon = {PositionOf(current_), escort().looks.icons};
        if (color)
            DrawFilledStamp(icon, *color);
        else
            DrawStamp(icon);
    }

private:
    [[nodiscard]] SHIP_FRAGMENT& escort() const
    {
        return *GetStarShipFromIndex(GlobData.escort_q, current_);
    }

    void toggleTransfer()
    {
        transferring_ = !transferring_;
        SetMenuSounds(transferring_ ? kAdjustingSounds : kUsualMenuSounds);
        if (!transferring_)
            return StopFlashRect();
        drawIcon(kWhite);
        FlashInStatusPanel(kStatusLine);
    }

    void transfer(int delta) const
    {
        if (delta == 0)
            return;
        // Held until the new text is photographed. Otherwise the flash task could draw its old
        // photograph over the text in between.
        const GraphicsGuard lock;
        if (!DeltaSupportCrew(escort(), delta))
            return PlayMenuSound(MenuSound::Error);
        DrawStatusMessage(EscortCrewText(escort()));
        FlashInStatusPanel(kStatusLine);
    }

    void browse()
    {
        const int next = NextInRoster(current_, count_, PulsedDirection());
        if (next != current_) {
            drawIcon();
            current_ = next;
            DrawStatusMessage(EscortCrewText(escort()));
        }
        if (const TimeCount now = GetTimeCounter(); now >= nextGlow_) {
            drawIcon(NextGlow());
            nextGlow_ = now + kGlowStep;
        }
    }

    // The order matters, as current_ is worked out from count_. front() needs at least one escort,
    // which RosterMenu() checks before it makes a Roster.
    int count_ = CountLinks(GlobData.escort_q);
    int current_ = Column(0, count_).front();
    bool transferring_ = false;
    TimeCount nextGlow_ = 0;
};

} // namespace

bool RosterMenu()
{
    if (GlobData.escort_q.empty())
        return false;

    Roster roster;
    SetMenuSounds(kUsualMenuSounds);
    DoInput([&] { return roster.DoModifyRoster(); }, ResetInput::Yes);
    // Needed when an abort ends the menu in mid-transfer. It comes before the drawing because it
    // puts back the photographed status line.
    StopFlashRect();
    roster.drawIcon();
    DrawStatusMessage();
    return true;
}

int NextInRoster(int escort, int escortCount, POINT direction)
{
    // A lone escort has no other column to cross to, and min_element() over an empty one would
    // give an end iterator, which must not be read.
    if (escortCount == 1)
        return escort;

    const int side = escort % 2;
    if (direction.x != 0) {
        const std::vector<int> other = Column(1 - side, escortCount);
        const auto distance = [escort](int to) {
            return std::abs(PositionOf(to).y - PositionOf(escort).y);
        };
        // Of two equally near ships the upper one wins, since the column runs from the top and the
        // first minimum is taken.
        return *std::min_element(other.begin(), other.end(),
                                 [&](int a, int b) { return distance(a) < distance(b); });
    }

    const std::vector<int> column = Column(side, escortCount);
    const auto row =
        static_cast<int>(std::find(column.begin(), column.end(), escort) - column.begin());
    return column[static_cast<std::size_t>(
        Wrapped(row + direction.y, static_cast<int>(column.size())))];
}

bool DeltaSupportCrew(SHIP_FRAGMENT& escort, int delta)
{
    // The limits are tested for a step of one, so `delta` must be 1 or -1. An escort keeps at
    // least one crew member: at crew_level 1, a delta of -1 is refused.
    const bool possible = delta > 0
                              ? GetCrewCount() > 0 && escort.crew_level < StandardCrew(escort)
                              : GetCrewCount() < GetCrewPodCapacity() && escort.crew_level > 1;
    if (possible) {
        escort.crew_level = static_cast<std::uint16_t>(escort.crew_level + delta);
        DeltaSISGauges(-delta, 0, 0);
    }
    return possible;
}

int StandardCrew(const SHIP_FRAGMENT& escort)
{
    const FLEET_INFO* fleet = FindFleet(escort.race);
    return fleet ? fleet->crew_level : escort.max_crew;
}

std::string EscortCrewText(const SHIP_FRAGMENT& escort)
{
    const std::string crew = std::to_string(escort.crew_level);
    const int standard = StandardCrew(escort);
    return escort.crew_level < standard ? crew + '/' + std::to_string(standard) : crew;
}

} // namespace ovn
