/*
 * Flies the flagship among the stars by filling the battle's arena anew around its position.
 * MoveSIS turns a scroll of the arena into a new log position and charges fuel for it through the
 * odometer. SeedUniverse reads that position, marks what is in the radar's reach, and makes
 * elements of the stars and portals that are near enough to be seen. Those elements carry the
 * collision and death functions of passages.h, which decide when the flight ends. LoadHyperspace
 * has to come first, as it resets the odometer and the coordinates last shown.
 */
#include "game/adventure/hyperspace.h"

#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/hyperspace/passages.h"
#include "game/adventure/hyperspace/radar.h"
#include "game/adventure/hyperspace/roaming_fleets.h"
#include "game/adventure/star_lookup.h"
#include "game/adventure/universe.h"
#include "game/battle/arena.h"
#include "game/battle/dice.h"
#include "game/battle/effects.h"
#include "game/battle/space.h"
#include "game/battle/starship.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"

namespace ovn {
namespace {

/// How near a star or portal must be to become an element, in universe units.
constexpr POINT kViewReach = {42, 33};

constexpr int kFirstPortalPicture = 18; ///< In quasispace they come first.
constexpr int kStagesPerPortalPicture = 2;
constexpr int kPocketDoorFullyOpen = 10;

/// Turns the way flown into fuel, a hundredth for each universe unit, without losing fractions.
class Odometer {
public:
    /// Returns the fuel that has become due.
    int add(POINT step)
    {
        // The axes are summed over the whole leg before the length is taken, because rounding each
        // short step would lose its fraction. Absolute values make a step back cost as much as a
        // step forward.
        flown_ += {std::abs(step.x), std::abs(step.y)};
        const int distance = Length({kUniverseScaleX.toUniverse(flown_.x * kPrecision),
                                     kUniverseScaleY.toUniverse(flown_.y * kPrecision)}) +
                             carried_;
        // The distance is in sixteenths of a universe unit. At 40 there are 2 whole units, and
        // with charged_ still 1 one hundredth is due. At 47 there are still 2, so nothing more is.
        const int units = distance / kPrecision;
        if (units <= charged_)
            return 0;
        const int due = units - std::exchange(charged_, units);
        // A distance of 4100 makes 256 units and ends the leg, and the 4 sixteenths left over go
        // into the next. There charged_ starts at 0, since only a flight's first leg has a free
        // unit.
        if (units >= kLegLength) {
            flown_ = {};
            carried_ = distance % kPrecision;
            charged_ = 0;
        }
        return due;
    }

private:
    static constexpr int kPrecision = 16;
    static constexpr int kLegLength = 256;

    POINT flown_;     ///< Along each axis in this leg, in log units.
    int carried_ = 0; ///< The fraction left over from the leg before.
    int charged_ = 1; ///< A flight's first unit is free.
};

Odometer odometer;

void RedrawSurroundings()
{
    const bool loaded = (LastActivity & ACTF_LOAD) != 0;
    // A game loaded with no activity before it gets the whole frame. One loaded over another
    // activity needs only the panel and the border, and a flight without loading only the border.
    if (loaded && ActivityCode(LastActivity) == 0) {
        DrawSISFrame();
    } else {
        InitSISContexts();
        if (loaded)
            ClearSISRect(SIS_PANEL_ALL);
        RepairSISBorder();
    }
    DrawSISMessage();
    ClearSISRect(SIS_PANEL_MENU);
}

/// The flagship has come out of this, and has not left it until it is clear of the whole picture.
void GuardAgainstReentry(ELEMENT& element, ElementFunction death)
{
    // The death function is what lifts the guard: it does so when no touch has set ELEM_JAMMED on
    // the element.
    element.death = death;
    RefreshIntersect(element);
}

void SeedPortal(const RadarSweep& radar, POINT place, int picture)
{
    if (!IsWithin(place, FlagshipPosition(), kRadarReach))
        return;
    // Marked before the nearer limit is tested, so a portal out of view still shows on the radar.
    radar.mark(place, AmbientPicture::PortalMark);
    if (!IsWithin(place, FlagshipPosition(), kViewReach))
        return;
    ELEMENT portal = HyperElement(place, picture, videzi_space_collision);
    if (IsRestingInPortal())
        GuardAgainstReentry(portal, videzi_space_death);
    PrependElement(portal);
}

void SeedPortals(const RadarSweep& radar)
{
    if (const int stage = GS_PORTAL_COUNTER.get(); stage != 0) {
        const int first = InQuasispace() ? 0 : kFirstPortalPicture;
        // The division rounds down: in hyperspace, stage 1 shows picture 18, and stages 2 and 3
        // show 19.
        SeedPortal(radar, MonthlyPortal(), first + stage / kStagesPerPortalPicture);
    }
    if (GS_SPAWNED_PORTAL != 0) {
        const int stage = GS_SPAWNED_PORTAL.advance(kPocketDoorFullyOpen);
        // The door stays where the flagship was at the first stage, while the flagship may fly on.
        // Counting from stage - 1 shows picture 18 at stage 1 and 22 at stage 10.
        if (stage == 1)
            portal_pt = FlagshipPosition();
        SeedPortal(radar, portal_pt, kFirstPortalPicture + (stage - 1) / kStagesPerPortalPicture);
    }
}

AmbientPicture MarkOf(const STAR_DESC& star)
{
    if (InQuasispace() && star.position() == kVideziHome)
        return AmbientPicture::GiantMark;
    // Relies on the marks standing in the same order as the star sizes, beginning with the dwarf.
    return static_cast<AmbientPicture>(static_cast<int>(AmbientPicture::DwarfMark) +
                                       static_cast<int>(star.size));
}

void SeedStar(const STAR_DESC& star)
{
    ELEMENT element =
        HyperElement(star.position(), StarPicture(star.color, star.size), hyper_collision);
    // With a pocket door open, hyper_collision ignores stars and would never jam this one, so
    // hyper_death would wrongly forget the current star. Hence no guard is set then.
    if (&star == CurStarDescPtr && GS_SPAWNED_PORTAL == 0)
        GuardAgainstReentry(element, hyper_death);
    PrependElement(element);
}

template <typename Visitor>
void ForEachStarWithin(POINT reach, Visitor visit)
{
    const POINT here = FlagshipPosition();
    // FindStar goes on from the star it gave last, beginning with null, and a null result ends the
    // walk.
    for (const STAR_DESC* star = nullptr; (star = FindStar(star, here, reach.x, reach.y));)
        visit(*star);
}

void MaybeTwinkle()
{
    constexpr int kRarity = 8;
    constexpr int kGlintFrames = 14;
    constexpr int kFlareFrames = 12;
    if (RandomBelow(kRarity) != 0)
        return;

    // One draw serves three choices: the low byte picks the column, the next byte the row, and the
    // bits above them whether it flares, which one in eight does.
    const std::uint32_t draw = ZEB_Random();
    const POINT pixel = {ToByte(draw) % kBattleWindow.width,
                         ToByte(draw >> 8) % kBattleWindow.height};
    const POINT place = kArenaCenter + PixelsToWorld(pixel - kBattleWindow.center());
    const bool flares = (draw >> 16) % kRarity == 0;
    const AmbientPicture first = flares ? AmbientPicture::Flare : AmbientPicture::Glint;
    PrependElement(Animation(Showing(Space.stars_in_space, first, place),
                             flares ? kFlareFrames : kGlintFrames));
}

} // namespace

POINT MonthlyPortal()
{
    return InQuasispace() ? kPortalInQuasispace : kPortalInHyperspace;
}

POINT FlagshipPosition()
{
    return LogToUniverse(FlagshipLog());
}

void LoadHyperspace()
{
    odometer = {};
    GlobData.ship_stamp.origin = kNowhere;
    RedrawSurroundings();
    RaiseScenery();
    if (InQuasispace()) {
        GS_OZEVARI_CALL.clear();
        GS_OZEVARI_COMING.clear();
    }
}

void FreeHyperspace()
{
    StrikeScenery();
}

void SeedUniverse()
{
    {
        const RadarSweep radar(FlagshipPosition());
        ForEachStarWithin(
            kRadarReach, [&](const STAR_DESC& star) { radar.mark(star.position(), MarkOf(star)); });
        SeedPortals(radar);
        ForEachStarWithin(kViewReach, SeedStar);
        // Fleets move before they are marked, so the radar shows their places in this frame.
        StepFleets();
        for (const ENCOUNTER& fleet : GlobData.encounter_q)
            radar.mark(fleet.location, AmbientPicture::FleetMark);
    }
    MaybeTwinkle();

    POINT& lastShown = GlobData.ship_stamp.origin;
    // The exchange stores the new place and yields the old, so the coordinates are drawn only when
    // the position in whole universe units has changed.
    if (std::exchange(lastShown, FlagshipPosition()) != FlagshipPosition())
        DrawHyperCoords(lastShown);
}

POINT MoveSIS(POINT scroll)
{
    // The flagship goes against the scroll. From log x 100 a scroll of 5 leads to 95. From x 3 it
    // is held at 0, and the scroll returned is 3.
    const POINT before = FlagshipLog();
    const POINT wanted = before - scroll;
    PlaceFlagship({std::clamp(wanted.x, 0, kLogBounds.right() - 1),
                   std::clamp(wanted.y, 0, kLogBounds.bottom() - 1)});

    const POINT possible = before - FlagshipLog();
    if (possible != scroll) {
        // Offset so that a shift by the returned scroll brings the flagship to the arena's centre,
        // even when the universe's edge has cut that scroll short.
        if (ELEMENT* flagship = FindLastElement([](const ELEMENT& e) { return e.isShip(); }))
            flagship->next.location = kArenaCenter - possible;
    }
    // Charged by the possible scroll, so pushing against the edge costs nothing. Quasispace is
    // free, and distance flown there does not reach the odometer.
    if (GlobData.sis.fuel != 0 && !InQuasispace()) {
        if (const int due = odometer.add(possible); due != 0)
            DeltaSISGauges(0, -due, 0);
    }
    return possible;
}

void SaveSisHyperState()
{
    // Stored one higher, so that facing 0 differs from the 0 that EndFlight writes when no facing
    // is to be kept.
    if (const STARSHIP* flagship = race_q[0].head; flagship && flagship->ship_element)
        GlobData.ship_facing = ToWord(flagship->facing + 1);
}

} // namespace ovn
