// The Vidizir ship: a short, wide flame, and a cloak.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/state/activity.h"
#include "game/state/story.h"

#include <algorithm>

namespace ovn {
namespace {

// Fires a flame ahead, adds two side flames that the postprocess hook pays for, and fades the ship
// in and out of a cloak. The state of the cloak is kept in the ship's drawing primitive: a plain
// stamp is a visible ship, and a silhouette's colour gives its step on the way to hiding. The
// preprocess hook moves it one step a frame, fading out while special_counter runs and fading in
// when the ship fires or special is pressed again. The computer closes in cloaked and shows itself
// by firing.
enum Sound { kCloakSound = 1, kUncloakSound };

constexpr int kSideFlameDistance = 32;
constexpr int kSideFlameCost = 2;
// More than the side flames cost: a ship with exactly 5 has 3 left after paying for them.
constexpr int kEnergyForSideFlames = 5;

/// The silhouette's colours on the way from visible to cloaked.
constexpr std::array kFadeColors = {kWhite, Rgb(82, 255, 255), Rgb(0, 165, 165), Rgb(82, 82, 255),
                                    Rgb(0, 0, 165)};
// One past the last colour, 5, which is also what a failed search in FadeStep gives.
constexpr int kCloaked = std::ssize(kFadeColors);

/// A flame that has struck is still seen, but harmless.
void flame_collision(ELEMENT& flame, ELEMENT& other, const Contact& contact)
{
    weapon_collision(flame, other, contact);
    // Undone after weapon_collision, which may have marked the flame to vanish. Without contact it
    // cannot strike a second time and burns out its life.
    flame.flags.clear(ELEM_VANISHING);
    flame.flags.set(ELEM_NO_CONTACT);
}

// Each flame burns for 8 frames at 35, or 280 units, on top of the ship's whole velocity.
ELEMENT* Flame(const ELEMENT& ship, int facing, POINT shift)
{
    return initialize_missile(ship, {.shift = shift,
                                     .facing = facing,
                                     .offset = 29,
                                     .speed = 35,
                                     .inherited_velocity = kAllOfIt,
                                     .life = 8,
                                     .damage = 1,
                                     .preprocess = animation_preprocess,
                                     .collision = flame_collision});
}

Salvo initialize_flame(ELEMENT& ship)
{
    return {Flame(ship, ship.parent->facing, {})};
}

/// Two more flames, every second frame, which cross in front of the ship.
void vidizir_postprocess(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    if (!owner.holds(kWeapon) || owner.aux_counter != 0 ||
        DescOf(ship).info.energy_level < kEnergyForSideFlames)
        return;
    // The left flame is turned two facings to the right and the right one two to the left, which
    // makes them cross. They bypass the normal firing, so they are launched and paid for here.
    Launch(Flame(ship, owner.facing + 2, Ahead(owner.facing + kFacingLeft, kSideFlameDistance)));
    Launch(Flame(ship, owner.facing - 2, Ahead(owner.facing + kFacingRight, kSideFlameDistance)));
    DeltaEnergy(ship, -kSideFlameCost);
    owner.aux_counter = 2;
}

/// A position in kFadeColors, or kCloaked.
int FadeStep(const ELEMENT& ship)
{
    // Neither cloak colour is in the list, so a fully cloaked ship gives 5. The result means
    // something only while the ship is drawn as a silhouette.
    return static_cast<int>(std::ranges::find(kFadeColors, ship.primitive.color) -
                            kFadeColors.begin());
}

void FadeIn(ELEMENT& ship)
{
    // From the cloak the steps are 5, 4, 3, 2, 1, 0: five calls go back through the colours, and
    // the sixth restores the normal stamp. The sound plays on the first.
    const int step = FadeStep(ship);
    if (step == kCloaked)
        PlayShipSound(ship, kUncloakSound);
    ship.primitive = step == 0 ? kStampPrimitive : SilhouettePrimitive(kFadeColors[step - 1]);
    ship.flags.set(ELEM_REDRAW);
    // Ends a fade-out still in progress. With the counter at 0, vidizir_preprocess goes on fading
    // in on the next frames even if the keys are released.
    ship.parent->special_counter = 0;
}

void FadeOut(ELEMENT& ship)
{
    const int step = FadeStep(ship) + 1;
    // Already cloaked: the rest of the special's wait passes with nothing to do.
    if (step > kCloaked)
        return;
    ship.flags.set(ELEM_REDRAW);
    if (step < kCloaked) {
        ship.primitive.color = kFadeColors[step];
        return;
    }
    // A human's ship gets its own cloak colour. Untarget waits for this last step, so a ship still
    // fading out stays a target.
    ship.primitive.color =
        PlayerControl[ship.side].has(kHumanControl) ? kOwnCloakColor : kCloakColor;
    Untarget(ship);
}

void vidizir_preprocess(ELEMENT& ship)
{
    const STARSHIP& owner = *ship.parent;
    // Not a silhouette, so the ship is fully visible and the special can only begin a cloak. The
    // first colour, white, is set here, and FadeOut goes on from the second.
    if (ship.primitive.type != PrimitiveType::FilledStamp) {
        if (UseSpecial(ship)) {
            ship.primitive = SilhouettePrimitive(kFadeColors[0]);
            ship.flags.set(ELEM_REDRAW);
            PlayShipSound(ship, kCloakSound);
        }
        return;
    }
    // Holding the weapon key with no energy does not give the ship away.
    const bool fires = owner.holds(kWeapon) && DescOf(ship).info.energy_level != 0;
    const bool closing = owner.special_counter != 0;
    // Once the wait is over, a cloaked ship stays hidden until it fires or special is held. A ship
    // caught between the two states goes on fading in.
    if (fires || (!closing && (FadeStep(ship) != kCloaked || owner.holds(kUseSpecial))))
        FadeIn(ship);
    else if (closing)
        FadeOut(ship);
}

void vidizir_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    CONCERN_DESC& threat = concerns[CONCERN_ENEMY_WEAPON];
    enemy.move_state = MOVE_PURSUE;
    // Near the enemy, incoming shots are ignored. The threat must be dropped before
    // ship_intelligence sees it, or the ship might turn away to dodge.
    if (enemy.within(10))
        threat.object = nullptr;
    ship_intelligence(ship, concerns);

    if (enemy.within(6) || (enemy.within(10) && threat.turns <= 10)) {
        owner.ship_input.clear(kUseSpecial);
        owner.ship_input.set(kWeapon);
        if (ship.isHidden())
            owner.ship_input.replace(kThrust | kTurnLeft, kThrust);
        return;
    }
    // The raider at the starbase is a new captain's first fight, and has lost its cloak.
    const bool isRaider = GameActivity.is(ACT_ENCOUNTER) && Story.starbaseRaid;
    // While hidden, the key is released, since pressing it would lift the cloak. The computer
    // uncloaks by firing instead.
    if (owner.special_counter == 0 && !isRaider)
        owner.ship_input.set(kUseSpecial, !ship.isHidden() && !owner.ship_input.has(kWeapon));
}

} // namespace

RACE_DESC init_vidizir()
{
    // The special_wait of 13 leaves ample time for the five steps of FadeOut. With a weapon_wait
    // of 0 the main flame has no pause between shots.
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 10,
                 .crew_level = 22,
                 .max_crew = 22,
                 .energy_level = 12,
                 .max_energy = 12},
        .fleet = {.strength = 256, .home = {48, 1700}},
        .characteristics = {.max_thrust = 26,
                            .thrust_increment = 5,
                            .energy_regeneration = 4,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 2,
                            .energy_wait = 6,
                            .turn_wait = 2,
                            .thrust_wait = 0,
                            .weapon_wait = 0,
                            .special_wait = 13,
                            .ship_mass = 7},
        .weapon_range = kCloseRange,
        .keys = StandardKeys("vidizir", {.ship = "avenger", .weapon = "fire"}),
        .hooks = {.intelligence = vidizir_intelligence,
                  .preprocess = vidizir_preprocess,
                  .postprocess = vidizir_postprocess,
                  .init_weapon = initialize_flame},
    };
}

} // namespace ovn
