/*
 * Brings ships into the arena and takes them out, and drops the exhaust behind them. An arriving
 * ship is hidden while ship_transition grows a streak of silhouettes up to it, and is then made
 * solid and given its normal functions. A fleeing ship pulses in flee_preprocess, then goes
 * through the same ship_transition, which tells the two cases apart by hit points alone. The
 * hidden ship's ELEM_NO_CONTACT also keeps the streak growing, so clearing that flag ends it.
 */
#include "game/battle/warp.h"

#include "game/battle/captain_window.h"
#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/ship_death.h"
#include "game/battle/space.h"

namespace ovn {
namespace {

constexpr int kWarpFrames = 15;
constexpr int kWarpStep = 160; ///< World units between the silhouettes of a streak.

constexpr std::array<COLOR, 20> kFleeColors = {
    Rgb(82, 0, 0),      Rgb(115, 0, 0),     Rgb(156, 0, 0),     Rgb(189, 0, 0),
    Rgb(222, 0, 0),     Rgb(255, 0, 0),     Rgb(255, 33, 33),   Rgb(255, 82, 82),
    Rgb(255, 123, 123), Rgb(255, 156, 156), Rgb(255, 206, 206), Rgb(255, 156, 156),
    Rgb(255, 123, 123), Rgb(255, 82, 82),   Rgb(255, 33, 33),   Rgb(255, 0, 0),
    Rgb(222, 0, 0),     Rgb(189, 0, 0),     Rgb(156, 0, 0),     Rgb(115, 0, 0),
};
constexpr int kBrightestFleeColor = 10;
constexpr int kFleePulses = 4;
constexpr int kFirstPulseWait = 3;

void ExtendStreak(ELEMENT& silhouette);

/// Adds a silhouette `steps` ahead of `source`. Each one adds the next, a frame later.
void AddSilhouette(const ELEMENT& source, int steps)
{
    STATE state = source.current;
    state.location =
        WrapIntoArena(state.location + Ahead(source.parent->facing, kWarpStep) * steps);
    AppendElement({.preprocess = ExtendStreak,
                   .death = cycle_ion_trail,
                   .parent = source.parent,
                   .side = kNeutralSide,
                   .flags = kEffectFlags,
                   .life_span = 1,
                   .thrust_wait = 1,
                   .primitive = SilhouettePrimitive(kIonColors.front()),
                   .current = state});
}

void ExtendStreak(ELEMENT& silhouette)
{
    // Each silhouette extends the streak once only; left in place, this would add another in every
    // further frame that it ran.
    silhouette.preprocess = nullptr;
    if (silhouette.parent->ship_element->has(ELEM_NO_CONTACT))
        AddSilhouette(silhouette, 1);
}

/// The preprocess function of a warping ship. One that is leaving has no hit points.
void ship_transition(ELEMENT& ship)
{
    const bool arriving = ship.hit_points != 0;
    if (ship.life_span >= kWarpFrames) {
        // With 15 frames left an arrival begins at 1 - 15 = -14 steps, which is 14 * 160 = 2240
        // world units behind the ship, and 14 more silhouettes, one a frame, bring the streak up
        // to it. A departure begins at the ship itself.
        AddSilhouette(ship, arriving ? 1 - ship.life_span : 0);
    } else if (ship.life_span == kNormalLife && arriving) {
        Materialize(ship);
        ship.preprocess = ship_preprocess;
        ship.postprocess = ship_postprocess;
    }
}

void StartWarp(ELEMENT& ship, int frames)
{
    Dematerialize(ship, frames);
    ship.preprocess = ship_transition;
    ship.postprocess = nullptr;
}

/// `thrust_wait` counts the pulses still to come, and sets their pace.
void Pulse(ELEMENT& ship)
{
    ship.color_cycle = ToByte((ship.color_cycle + 1) % std::ssize(kFleeColors));
    ship.primitive.color = kFleeColors[ship.color_cycle];
    if (ship.color_cycle == 0)
        --ship.thrust_wait;
    // With 4, 3, 2, 1 and 0 pulses to come, the wait between colours is 2, 2, 1, 1 and 1 frames.
    ship.turn_wait = ToByte(std::max((ship.thrust_wait + 1) / 2, 1));

    // Four full rounds of 20 colours and 10 steps more make 90 colour changes before the ship
    // goes.
    if (ship.thrust_wait == 0 && ship.color_cycle == kBrightestFleeColor) {
        ship.turn_wait = 0;
        ship.hit_points = 0;
        ship.death = cleanup_dead_ship;
        // One frame more than in WarpIn, which calls ship_transition at once. Here it first runs
        // in a later frame, and must still find at least kWarpFrames left to start the streak.
        StartWarp(ship, kWarpFrames + 1);
    }
}

void flee_preprocess(ELEMENT& ship)
{
    if (--ship.turn_wait == 0)
        Pulse(ship);
    ship.parent->status.clear(kAllControls);
    PreProcessStatus(ship);
}

} // namespace

void cycle_ion_trail(ELEMENT& trail)
{
    FadeThrough(trail, kIonColors);
}

void spawn_ion_trail(const ELEMENT& ship)
{
    // Measured on the first picture whichever way the ship faces, so the distance to the nozzle
    // stays the same as it turns.
    const int stern = GetFrameRect(DescOf(ship).ship_images[0]).bottom() * kWorldUnitsPerPixel;
    const POINT nozzle = ship.current.location + Ahead(ship.parent->facing + kFacingAft, stern);
    LeaveTrail(ship.parent, PointAt(nozzle), PointPrimitive(kIonColors.front()), cycle_ion_trail);
}

void Dematerialize(ELEMENT& ship, int frames)
{
    ship.life_span = ToWord(frames);
    ship.primitive.type = PrimitiveType::None;
    ship.flags.set(ELEM_TIMED | ELEM_NO_CONTACT | ELEM_REDRAW);
}

void Materialize(ELEMENT& ship)
{
    ship.current.image = ship.next.image = CollisionImage(ship.current);
    ship.primitive.type = PrimitiveType::Stamp;
    ship.velocity = {};
    ship.flags.clear(ELEM_TIMED | ELEM_NO_CONTACT);
    ship.flags.set(ELEM_REDRAW);
    RefreshIntersect(ship);
}

void WarpIn(ELEMENT& ship)
{
    StartWarp(ship, kWarpFrames);
    ship_transition(ship);
}

bool CanFlee(const ELEMENT& ship)
{
    const bool isBlazer = BelongsTo(ship, Species::Varozeruvi) && ShowsSpecialImages(ship);
    // A cloak shows as FilledStamp, and so does fleeing; the mass test below is what refuses a
    // Vidizir that is already fleeing.
    const bool isCloaking =
        BelongsTo(ship, Species::Vidizir) && ship.primitive.type == PrimitiveType::FilledStamp;
    return !isBlazer && (ship.primitive.type == PrimitiveType::Stamp || isCloaking) &&
           ship.life_span == kNormalLife && !ship.has(ELEM_TIMED | ELEM_ENTERING) &&
           ship.mass != kImmovableMass;
}

void StartFleeing(ELEMENT& ship)
{
    ship.preprocess = flee_preprocess;
    ship.mass = kImmovableMass;
    ship.turn_wait = kFirstPulseWait;
    ship.thrust_wait = kFleePulses;
    ship.color_cycle = 0;
    ship.velocity = {};
    ship.primitive.type = PrimitiveType::FilledStamp;
    ship.primitive.color = kIonColors.back();
    ship.parent->status.clear(kSpeedFlags);
}

} // namespace ovn
