// The Zivav ship: shots ahead and to both sides, energy from scolding, and a fair chance of another
// life. The ship's `race_byte` counts its rebirths.

#include "game/battle/effects.h"
#include "game/battle/physics.h"
#include "game/battle/ship.h"
#include "game/battle/ship_death.h"
#include "game/battle/tactics.h"
#include "game/battle/warp.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"

namespace ovn {
namespace {

// Fires a three-way salvo, turns insults into energy, and may bring the ship back after death in
// the same element. Each life starts in BeginLife, which rolls for another one and, on success,
// plants an invisible interceptor ahead of the ship. When the crew is gone, the interceptor waits
// for the ship's own death to run and then swaps in new_zivav. That function resets ship and
// descriptor and installs zivav_preprocess again, which leads back to BeginLife.
constexpr int kRebirthSound = 1;
// Sounds from this index to the end of the list are insults, so their number is the list's size
// less 2.
constexpr int kFirstInsult = 2;
constexpr int kInsultPause = 16;
constexpr int kEnergyPerInsult = 2;

// In percent.
constexpr int kFirstRebirthChance = 79;
// For a `race_byte` of 0 to 4 the chance is 79, 61, 43, 25 and 7. At 5 it is -11, which no roll
// can be below.
constexpr int kChanceLostPerLife = 18;

constexpr int kRebirthFrames = 12;
constexpr int kTrailStep = 80;

/// Shared by both ships when two Zivav meet, so that neither echoes the other.
int LastSound = 0;

// Lives in the race descriptor and not in the ship's element, so it outlasts a death and new_zivav
// can restore from it.
struct Lives {
    Characteristics fresh; ///< Before any limpets.
    std::uint8_t insultWait = 0;
};

// All three shots take on the ship's whole velocity, so the pattern keeps its shape around a
// moving ship.
Salvo initialize_bug_missile(ELEMENT& ship)
{
    Salvo salvo;
    for (const int turn : {0, kFacingRight, kFacingLeft})
        salvo.add(initialize_missile(ship, {.facing = ship.parent->facing + turn,
                                            .offset = 15,
                                            .speed = 120,
                                            .inherited_velocity = kAllOfIt,
                                            .life = 5,
                                            .damage = 1,
                                            .preprocess = animation_preprocess}));
    return salvo;
}

int NextInsult(int soundCount)
{
    const int choices = soundCount - kFirstInsult;
    // With a single insult, the loop below would never end once that insult was the last one
    // played.
    if (choices < 2)
        return kFirstInsult;
    for (;;) {
        // With six sounds there are four insults, 2 to 5: a word of 7 gives 7 % 4 = 3, so sound 5.
        // If that was the last one played, it draws again. The starting value 0 is no insult and
        // so bars none.
        if (const int insult = kFirstInsult + ToWord(ZEB_Random()) % choices; insult != LastSound)
            return LastSound = insult;
    }
}

void zivav_postprocess(ELEMENT& ship)
{
    RACE_DESC& desc = DescOf(ship);
    std::uint8_t& wait = desc.state<Lives>().insultWait;
    // The countdown stands first so that it runs in every frame, whether or not the key is held.
    if (!CountDown(wait) || !ship.parent->holds(kUseSpecial) ||
        desc.info.energy_level == desc.info.max_energy)
        return;
    PlayShipSound(ship, NextInsult(static_cast<int>(desc.sounds.size())));
    DeltaEnergy(ship, kEnergyPerInsult);
    wait = kInsultPause;
}

// Declared ahead because AddTrail and this function refer to each other.
void phoenix_transition(ELEMENT& trail);

/// Four trails close in on the place of rebirth. Each silhouette holds its direction in `mass`.
void AddTrail(const ELEMENT& source, int angle, int steps)
{
    STATE state = source.current;
    // Negative steps lead backward along the angle, which is how BeginLife starts a trail far out
    // and has it run inward.
    state.location = WrapIntoArena(state.location + Polar(angle, kTrailStep) * steps);
    AppendElement({.preprocess = phoenix_transition,
                   .death = cycle_ion_trail,
                   .parent = source.parent,
                   .side = kNeutralSide,
                   .flags = kEffectFlags,
                   .life_span = 1,
                   .mass = ToByte(angle),
                   .primitive = SilhouettePrimitive(kIonColors[0]),
                   .current = state});
}

// Lays the next silhouette one step further on, once for each silhouette. The trail ends by itself
// when the ship can be touched again.
void phoenix_transition(ELEMENT& trail)
{
    trail.preprocess = nullptr;
    if (trail.parent->ship_element->has(ELEM_NO_CONTACT))
        AddTrail(trail, trail.mass, 1);
}

void zivav_preprocess(ELEMENT& ship);

/// The death function of a wreck that is to fly again.
void new_zivav(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    RACE_DESC& desc = DescOf(ship);
    // Brings back the figures saved at the start, undoing whatever was done to them during the
    // last life.
    desc.characteristics = desc.state<Lives>().fresh;
    desc.info.crew_level = desc.info.max_crew;
    desc.info.energy_level = desc.info.max_energy;
    // The hook was removed once the last life was under way, and the entrance needs it again.
    desc.hooks.preprocess = zivav_preprocess;
    desc.state<Lives>().insultWait = 0;
    owner.ship_input = owner.status = owner.old_status = {};
    owner.energy_counter = owner.weapon_counter = owner.special_counter = owner.limpets = 0;

    ship.preprocess = ship_preprocess;
    ship.postprocess = ship_postprocess;
    ship.death = ship_death;
    // ELEM_ENTERING is what sends zivav_preprocess into BeginLife.
    ship.flags = ELEM_SHIP | ELEM_ENTERING | ELEM_SKIP_KIN;
    // Also undoes the mass that the interceptor gave the dying ship.
    ship.mass = desc.characteristics.ship_mass;
    ship.life_span = kNormalLife;
    ship.turn_wait = ship.thrust_wait = 0;
    ship.primitive = kStampPrimitive;

    owner.facing = RandomBelow(kFacingCount);
    ship.current.image = desc.ship_images[owner.facing];
    PlaceAtRandom(ship);
    // Pointing at itself marks a ship that is back from the dead. BeginLife takes a null target
    // for a first life.
    ship.target = &ship;
}

/// Runs a frame after the ship's death, which has just set the wreck's functions.
void ArmRebirth(ELEMENT& interceptor)
{
    // The interceptor ends here, so the descriptor must not go on pointing at it.
    DescOf(interceptor).rebirth = nullptr;
    interceptor.parent->ship_element->death = new_zivav;
}

/// The interceptor dies every frame, ahead of the ship, and so sees the ship's death coming.
void intercept_zivav_death(ELEMENT& interceptor)
{
    STARSHIP& owner = *interceptor.parent;
    ELEMENT& ship = *owner.ship_element;
    if (owner.hasCrew())
        return Revive(interceptor);
    // A ship that retreats, or whose mass makes it immovable, gets no further life. Without Revive
    // the interceptor simply ends.
    if (owner.retreating || ship.mass >= kImmovableMass) {
        owner.race_desc->rebirth = nullptr;
        return;
    }
    Revive(interceptor);
    // It is revived one last time with another death function. Setting the ship's death function
    // now would be too early, because the ship's death still has to run and would replace it.
    interceptor.death = ArmRebirth;
    ship.mass = kMaxShipMass + 1;
    owner.reborn = true;
}

void BeginLife(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    RACE_DESC& desc = DescOf(ship);
    const auto roll = static_cast<int>(ZEB_Random() / 1024 % 100);
    // Rolls run from 0 to 99. The count is read before it is raised below, so the life after the
    // first rebirth is rolled for with the same `race_byte` as the one before.
    if (roll < kFirstRebirthChance - kChanceLostPerLife * owner.race_byte)
        desc.rebirth = PrependElement({.death = intercept_zivav_death,
                                       .parent = &owner,
                                       .side = ship.side,
                                       .flags = ELEM_NO_CONTACT | ELEM_SKIP_KIN | ELEM_TIMED,
                                       .life_span = 1});

    // A first life enters in the usual way and has no more use for the hook.
    if (!ship.target) {
        desc.hooks.preprocess = nullptr;
        return;
    }
    PlayShipSound(ship, kRebirthSound);
    ++owner.race_byte;
    Dematerialize(ship, kRebirthFrames);
    // The trails start 1 - 12 = -11 steps out, 880 units from the ship on four diagonals, and each
    // new silhouette comes 80 units closer.
    for (const int turn : {2, 6, 10, 14})
        AddTrail(ship, FacingToAngle(owner.facing + turn), 1 - kRebirthFrames);
}

/// Installed only for the first frame of a life, and for the entrance of a later one.
void zivav_preprocess(ELEMENT& ship)
{
    if (ship.has(ELEM_ENTERING))
        return BeginLife(ship);
    // Until the ship has taken shape, the player's keys are dropped so that it can neither move
    // nor fire.
    ship.parent->status.clear(kTurning | kThrust | kWeapon | kUseSpecial);
    if (ship.life_span == kNormalLife) {
        Materialize(ship);
        DescOf(ship).hooks.preprocess = nullptr;
    }
}

void zivav_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    RACE_DESC& desc = DescOf(ship);
    // The weakest computer is never reborn.
    if (desc.rebirth && owner.control.has(RATING_STANDARD))
        EraseElement(*std::exchange(desc.rebirth, nullptr));

    const bool needsEnergy = desc.info.energy_level < desc.info.max_energy;
    // Runs before the common routine, unlike the choice of special on the other ships here. While
    // the special counter runs, the key is still pressed in 20 of 256 cases.
    owner.ship_input.set(kUseSpecial,
                         needsEnergy && (owner.special_counter == 0 || RandomBelow(256) < 20));
    ship_intelligence(ship, concerns);
}

} // namespace

// The battery of 12 pays for twelve salvos and does not refill itself; one insult brings back two.
RACE_DESC init_zivav()
{
    LastSound = 0;
    RACE_DESC desc{
        .info = {.ship_flags = SF_FIRES_FORE | SF_FIRES_RIGHT | SF_FIRES_LEFT,
                 .ship_cost = 20,
                 .crew_level = 8,
                 .max_crew = 8,
                 .energy_level = 12,
                 .max_energy = 12},
        .fleet = {.strength = 120, .home = {502, 401}},
        .characteristics = {.max_thrust = 64,
                            .thrust_increment = 16,
                            .energy_regeneration = 0,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 2,
                            .energy_wait = 0,
                            .turn_wait = 0,
                            .thrust_wait = 0,
                            .weapon_wait = 0,
                            .special_wait = 0,
                            .ship_mass = 1},
        .weapon_range = 201,
        .keys = StandardKeys("zivav", {.ship = "fury", .weapon = "bug"}),
        .hooks = {.intelligence = zivav_intelligence,
                  .preprocess = zivav_preprocess,
                  .postprocess = zivav_postprocess,
                  .init_weapon = initialize_bug_missile},
    };
    // Copied while the figures are still untouched, since new_zivav relies on them for each
    // rebirth.
    desc.state<Lives>().fresh = desc.characteristics;
    return desc;
}

} // namespace ovn
