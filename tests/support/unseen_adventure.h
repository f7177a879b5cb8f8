// An adventure's records with no screen and no content, for tests of its rules.

#pragma once

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/calendar/story_events.h"
#include "game/adventure/game_structures.h"
#include "game/adventure/records/scan_records.h"
#include "game/adventure/star_lookup.h"
#include "game/ships/designs.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/math/random.h"

namespace ovn {

/// Moves the flagship's attention, not the flagship, to a star of the story.
inline void VisitStar(SpecialSystem system)
{
    CurStarDescPtr = &*std::ranges::find(starmap_array, system, &STAR_DESC::index);
}

/// A new game at the home star, with every fleet as its design describes it.
inline void StartUnseenAdventure()
{
    constexpr std::array kDesigns = {init_videzi,    init_dared,       init_human,   init_zuz,
                                     init_zivav,     init_rorezezu,    init_zedere,  init_veroz,
                                     init_ravuvuzid, init_razur,       init_daz,     init_rorar,
                                     init_ozevari,   init_zivizi,      init_vidizir, init_vudad,
                                     init_zerizuvev, init_doved,       init_kalvex,  init_vavezaziz,
                                     init_roruze,    init_black_kalvex};

    InitGameRecords();
    FLEET_INFO* fleet = GlobData.race_q.head;
    for (const auto design : kDesigns) {
        const RACE_DESC desc = design();
        fleet->crew_level = fleet->max_crew = desc.info.max_crew;
        fleet->strength = desc.fleet.strength;
        fleet->location = desc.fleet.home;
        fleet = fleet->succ;
    }
    InitGameClock();
    AddInitialGameEvents();
    VisitStar(SpecialSystem::Vuz);
}

/// Takes some nodes from a few worlds of every star, as a very thorough player would.
inline void MineEverySystem()
{
    const STAR_DESC* const current = CurStarDescPtr;
    RandomContext dice;
    for (const STAR_DESC& star : HyperspaceStars()) {
        CurStarDescPtr = &star;
        for (int planet = 0; planet < 4; ++planet) {
            const std::uint32_t nodes = RandomContext_Random(dice);
            PutPlanetInfo({{0, 1, 3, 0}, planet}, {nodes & 0xFFFF, 0, nodes >> 20});
        }
    }
    CurStarDescPtr = current;
}

} // namespace ovn
