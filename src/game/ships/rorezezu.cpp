// The Rorezezu ship: a light gun, and one last flash that takes the ship with it. The captain's
// special pictures are the fuse: each press or release of the key moves them on by one.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/zuz_marines.h"
#include "game/state/activity.h"
#include "game/state/story.h"

#include <algorithm>

namespace ovn {
namespace {

// Runs a ship that can blow itself up, using the captain's special picture as the only record of
// how far the fuse has burnt. The postprocess hook watches the special key, moves the fuse, and at
// the right picture starts a timer for the damage and turns the ship into a wreck. The wreck's own
// preprocess then colours it and releases a separate blast element, which is for show only. The
// computer pilot brings the fuse near its end early and finishes it when the enemy is close or
// death seems near.
constexpr int kPicturesLeftAtBlast = 3;
// From five pictures left, one press and one release bring the fuse to three, which is the blast.
constexpr int kPicturesLeftWhenArmed = 5;
constexpr int kBlastRange = 180; ///< In pixels.
constexpr int kFullDamage = 8;

constexpr int kBlastAt = 33; ///< By the wreck's life span.
constexpr int kBlastFrames = 8;
constexpr std::array kBlastColors = {kWhite, Rgb(255, 255, 82), Rgb(255, 82, 82), Rgb(165, 82, 0),
                                     Rgb(165, 0, 0)};

Salvo initialize_standard_missile(ELEMENT& ship)
{
    return {ForwardShot(ship, {.offset = 15,
                               .speed = 92,
                               .inherited_velocity = kThreeQuartersOfIt,
                               .life = 9,
                               .damage = 1,
                               .blast_offset = 1})};
}

// Counts the picture being shown as well, so the last picture gives 1 and not 0.
int FusePicturesLeft(const ELEMENT& ship)
{
    FRAME fuse = DescOf(ship).captain.special;
    return GetFrameCount(fuse) - GetFrameIndex(fuse);
}

void FadeBlast(ELEMENT& blast)
{
    StepFrame(blast);
    const auto* color = std::ranges::find(kBlastColors, blast.primitive.color);
    // Moves on by one colour a frame and stops at the last, so a blast of 8 frames spends its
    // later ones in the darkest colour.
    blast.primitive.color = *std::min(color + 1, &kBlastColors.back());
}

// Flashes the wreck in the second colour, then in white for the single frame with a life span of
// 34. From 33 down it hides the wreck and hands over to the blast.
void destruct_preprocess(ELEMENT& wreck)
{
    wreck.flags.set(ELEM_REDRAW);
    if (wreck.life_span > kBlastAt) {
        wreck.primitive =
            SilhouettePrimitive(kBlastColors[wreck.life_span == kBlastAt + 1 ? 0 : 1]);
        return;
    }
    wreck.primitive.type = PrimitiveType::None;
    // Taken off so that this runs no more and only one blast is released.
    wreck.preprocess = nullptr;
    AppendElement({.preprocess = FadeBlast,
                   .parent = wreck.parent,
                   .side = kNeutralSide,
                   .flags = kEffectFlags,
                   .life_span = kBlastFrames,
                   .primitive = SilhouettePrimitive(kBlastColors[0]),
                   .current = Showing(DescOf(wreck).special_images, 0, wreck.current.location)});
}

// How a victim suffers depends on its kind. Planets are spared, other objects lose hit points down
// to 0 and then die, and ships lose crew.
void Scorch(ELEMENT& victim, int damage)
{
    if (victim.isPlanet())
        return;
    if (!victim.isShip()) {
        victim.hit_points = ToWord(std::max(victim.hit_points - damage, 0));
        if (victim.hit_points == 0)
            victim.life_span = 0;
    } else if (victim.life_span <= kNormalLife) {
        // A false answer means the crew could not bear the loss, and the ship dies.
        if (!DeltaCrew(victim, -damage))
            victim.life_span = 0;
    } else if (BelongsTo(victim, Species::Razur)) {
        DeltaEnergy(victim, damage);
    }
}

void self_destruct(ELEMENT& timer)
{
    constexpr int kCoreDamage = 6; // From here on it is the full damage.
    for (ELEMENT& victim : disp_q) {
        const POINT way = PlainWay(timer, victim);
        if (!(victim.isSolid() || IsBoardedMarine(victim)) || !WithinPixels(way, kBlastRange))
            continue;
        // Falls with distance in whole steps: at 180 pixels it is 0 + 1 = 1, at 90 it is 4 + 1 =
        // 5. At 67 it is 113 * 8 / 180 + 1 = 6, which counts as the full 8, so values of 6 and 7
        // are not dealt.
        const int damage = (kBlastRange - PixelDistance(way)) * kFullDamage / kBlastRange + 1;
        Scorch(victim, damage >= kCoreDamage ? kFullDamage : damage);
    }
}

void rorezezu_postprocess(ELEMENT& ship)
{
    // True only in a frame where the key changed, so holding it down moves the fuse one picture
    // and no more.
    if (!(ship.parent->status ^ ship.parent->old_status).has(kUseSpecial))
        return;
    FRAME& fuse = DescOf(ship).captain.special;
    fuse = IncFrameIndex(fuse);
    // Tested for equality after the step, so the blast starts at one picture only and is not
    // started again at later ones.
    if (FusePicturesLeft(ship) != kPicturesLeftAtBlast)
        return;
    StartTimer(ship, self_destruct);
    ship.flags.set(ELEM_NO_CONTACT);
    // Ends the ship by the ordinary way of dying. The preprocess set below then takes charge of
    // the wreck.
    ship.life_span = 0;
    ship.preprocess = destruct_preprocess;
}

bool IsAboutToDie(const ELEMENT& ship, const ELEMENT& threat)
{
    if (threat.isShip() && ship.hit_points == 1)
        return true;
    // The coin is tossed last, so a random number is drawn only when a deadly hit within 2 turns
    // is already certain enough.
    return PlotIntercept(threat, ship, 2) != 0 && threat.mass >= ship.hit_points &&
           RandomSign() > 0;
}

void rorezezu_intelligence(ELEMENT& ship, Concerns& concerns)
{
    ship_intelligence(ship, concerns);
    STARSHIP& owner = *ship.parent;
    if (owner.special_counter != 0)
        return;
    // A held key is let go first, because the fuse moves only on a change. Without special
    // pictures, as on the battered ship, the pilot never presses it.
    if (owner.ship_input.has(kUseSpecial) || !DescOf(ship).special_images)
        return owner.ship_input.clear(kUseSpecial);

    const ELEMENT* threat = concerns[CONCERN_ENEMY_WEAPON].object;
    owner.ship_input.set(kUseSpecial, FusePicturesLeft(ship) > kPicturesLeftWhenArmed ||
                                          concerns[CONCERN_ENEMY_SHIP].within(4) ||
                                          (threat && IsAboutToDie(ship, *threat)));
}

/// Until their race is rekindled, the only Rorezezu to be met flies a wreck with its fuse gone.
void Batter(RACE_DESC& desc)
{
    desc.keys.ship = ThreeSizes("ship.rorezezu.graphics.oldscout");
    desc.keys.special = {};
    desc.keys.captain = "ship.rorezezu.graphics.oldcaptain";
    // The battered ship is far slower than the figures in init_rorezezu: top thrust 8 instead of
    // 35, and waits of 4 and 3 instead of 1 and 0 for turning and thrusting.
    desc.characteristics.weapon_wait = 10;
    desc.characteristics.max_thrust = 8;
    desc.characteristics.thrust_increment = 4;
    desc.characteristics.turn_wait = 4;
    desc.characteristics.thrust_wait = 3;
}

} // namespace

RACE_DESC init_rorezezu()
{
    // Built as a variable because Batter may still overwrite parts of it. The special costs no
    // energy and has no wait, since the fuse alone decides when it works.
    RACE_DESC desc{
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 6,
                 .crew_level = 6,
                 .max_crew = 6,
                 .energy_level = 4,
                 .max_energy = 4},
        .characteristics = {.max_thrust = 35,
                            .thrust_increment = 5,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 0,
                            .energy_wait = 9,
                            .turn_wait = 1,
                            .thrust_wait = 0,
                            .weapon_wait = 3,
                            .special_wait = 0,
                            .ship_mass = 1},
        .weapon_range = 828,
        .keys =
            StandardKeys("rorezezu", {.ship = "scout", .weapon = "missile", .special = "destruct"}),
        .hooks = {.intelligence = rorezezu_intelligence,
                  .postprocess = rorezezu_postprocess,
                  .init_weapon = initialize_standard_missile},
    };
    if (GameActivity.is(ACT_ENCOUNTER) && !Story.tapersDelivered)
        Batter(desc);
    return desc;
}

} // namespace ovn
