// The Roruze ship: a light gun, and a song that the enemy's crew follow out into space.

#include "game/battle/effects.h"
#include "game/battle/neutral_objects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"

namespace ovn {
namespace {

// Runs a ship whose special draws crew out of every enemy ship in range. The postprocess hook pays
// for the song and starts a timer, and the timer's function does the work, measuring from the
// timer element and taking its side as the singer's. Fewer crew follow the further away the
// listener is, and the last one always stays aboard. The computer pilot sings whenever the enemy
// is near and has crew to lose.
constexpr int kSongRange = 208; ///< In pixels.

// How many follow, beyond the first, at no distance at all.
constexpr int kMostFollowers = 6;
constexpr int kMostRoruzeFollowers = 2;

Salvo initialize_dagger(ELEMENT& ship)
{
    return {ForwardShot(ship, {.offset = 30,
                               .speed = 120,
                               .inherited_velocity = kHalfOfIt,
                               .life = 10,
                               .damage = 2,
                               .blast_offset = 3})};
}

// Goes through the whole display queue, as more than one enemy ship may hear the song. A ship with
// a single crew member left is passed over, since nobody could be spared.
void spawn_crew(ELEMENT& song)
{
    for (ELEMENT& listener : disp_q) {
        const POINT way = PlainWay(song, listener);
        if (!listener.isShip() || listener.side == song.side || listener.hit_points <= 1 ||
            !WithinPixels(way, kSongRange))
            continue;
        const int most =
            BelongsTo(listener, Species::Roruze) ? kMostRoruzeFollowers : kMostFollowers;
        // For most species this gives 6 + 1 = 7 at no distance, 104 * 6 / 208 + 1 = 4 at 104
        // pixels and 1 at the very edge. Another Roruze loses 3, 2 and 1 at the same distances.
        const int followers = (kSongRange - PixelDistance(way)) * most / kSongRange + 1;
        // The limit of one less than the crew keeps the song from emptying a ship.
        AbandonShip(listener, song, std::min(followers, listener.hit_points - 1));
    }
}

void roruze_postprocess(ELEMENT& ship)
{
    // The sound and the timer depend on UseSpecial accepting the request, so a song that cannot be
    // had yet has no effect.
    if (UseSpecial(ship)) {
        PlayShipSound(ship, kSpecialSound);
        StartTimer(ship, spawn_crew);
    }
}

void roruze_intelligence(ELEMENT& ship, Concerns& concerns)
{
    ship_intelligence(ship, concerns);
    const CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    if (!enemy.object)
        return;
    // A lone survivor or an immune crew would not follow, and the 8 energy would be wasted.
    const bool canListen =
        enemy.object->hit_points > 1 && !DescOf(*enemy.object).info.ship_flags.has(SF_CREW_IMMUNE);
    // Sets or clears the key in every case, replacing whatever ship_intelligence chose for it,
    // which is why it comes after that call.
    ship.parent->ship_input.set(kUseSpecial,
                                canListen && enemy.within(14) && ship.parent->special_counter == 0);
}

} // namespace

// Starts with 12 crew but has room for 42, so it can take on thirty more. A full battery of 16
// pays for two songs.
RACE_DESC init_roruze()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 12,
                 .crew_level = 12,
                 .max_crew = 42,
                 .energy_level = 16,
                 .max_energy = 16},
        .characteristics = {.max_thrust = 36,
                            .thrust_increment = 9,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 8,
                            .energy_wait = 6,
                            .turn_wait = 1,
                            .thrust_wait = 1,
                            .weapon_wait = 8,
                            .special_wait = 24,
                            .ship_mass = 2},
        .weapon_range = 800,
        .keys = StandardKeys("roruze", {.ship = "penetrator", .weapon = "dagger"}),
        .hooks = {.intelligence = roruze_intelligence,
                  .postprocess = roruze_postprocess,
                  .init_weapon = initialize_dagger},
    };
}

} // namespace ovn
