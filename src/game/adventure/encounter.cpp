/*
 * Carries ships from the adventure into a battle and back. BuildBattle turns a side's ship
 * fragments into starships, EncounterBattle runs the battle, UpdateShipFragCrew writes crews back,
 * and UninitEncounter strikes off the lost ships and returns the aliens' losses. Fragments and
 * starships are matched by position alone, so both lists must keep the same order.
 * GS_BATTLE_FOLLOWS, set by EncounterBattle, tells UninitEncounter that there is a battle to
 * settle.
 */
#include "game/adventure/encounter.h"

#include "game/adventure/encounter/salvage_report.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/star_lookup.h"
#include "game/battle/battle.h"
#include "game/battle/counters.h"
#include "game/battle/display_list.h"
#include "game/battle/space.h"
#include "game/battle/starship.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/graphics/context.h"
#include "libs/math/random.h"
#include "libs/sound/audio.h"

namespace ovn {
namespace {

/// For so many frames after a meeting in a star system, no group can catch the flagship.
constexpr int kHeadStart = 110;

/// By GameSettings::combat_speed. The fast pace shows one frame in three.
constexpr std::array<BattlePace, 4> kComputerPaces = {
    {{.draw_every = 0}, {}, {.speed = 4, .draw_every = 3}, {.draw_every = 0}}};

QUEUE<SHIP_FRAGMENT>& ShipListOf(int side)
{
    return side == kPlayerSide ? GlobData.escort_q : GlobData.npc_ship_q;
}

void LoadBattlePlanet()
{
    if (GameActivity.is(ACT_FINAL_BATTLE)) {
        load_gravity_well(kFinalBattleWell);
    } else if (GameActivity.is(ACT_HYPERSPACE)) {
        // The remainder is always below kFinalBattleWell, so hyperspace never gets the well of the
        // final battle.
        load_gravity_well(ToWord(ZEB_Random()) % kFinalBattleWell);
    } else {
        Story.escapeCounter.set(kHeadStart);
        load_gravity_well(Story.battlePlanetType.get());
    }
}

STARSHIP ForBattle(const SHIP_FRAGMENT& ship, int side)
{
    // kEndlessFleet is a mark and not a number of crew, so such a ship goes into battle with its
    // full crew.
    return {.species = ship.race == Race::Drone ? Species::VaZuder : ship.species,
            .side = side,
            .captain = ship.captain,
            .index = ship.slot,
            .crew_level = ship.crew_level == kEndlessFleet ? ship.max_crew : ship.crew_level,
            .max_crew = ship.max_crew,
            .looks = ship.looks};
}

/// Hands the player's side to the computer for one scope.
class ComputerPilot {
public:
    ComputerPilot()
    {
        takeOver(kComputerControl | RATING_BEST, kComputerPaces[GlobData.options.combat_speed]);
    }
    // Sets human control and the default pace, whatever was in force before the computer took
    // over.
    ~ComputerPilot() { takeOver(kHumanPlayer, {}); }
    ComputerPilot(const ComputerPilot&) = delete;
    ComputerPilot& operator=(const ComputerPilot&) = delete;

private:
    static void takeOver(ControlFlags control, BattlePace pace)
    {
        nth_frame = pace;
        PlayerControl[kPlayerSide] = control;
        SetPlayerInput(kPlayerSide);
    }
};

/// Returns how many ships were taken off the list.
int StrikeOffLostShips(QUEUE<SHIP_FRAGMENT>& ships)
{
    const int before = CountLinks(ships);
    ForAllLinks(ships, [&](SHIP_FRAGMENT& ship) {
        if (ship.crew_level == 0)
            EraseLink(ships, ship);
    });
    return before - CountLinks(ships);
}

void RedrawFlightFrame()
{
    DrawSISFrame();
    DrawSISMessage();
    if (GameActivity.is(ACT_HYPERSPACE))
        DrawHyperCoords(FlagshipPosition());
    else if (GlobData.ip_planet != 0 || !CurStarDescPtr)
        DrawSISTitle(GlobData.sis.planet_name);
    else
        DrawHyperCoords(CurStarDescPtr->position());
}

/// Returns how many ships the aliens lost. Those that have fled from a victor count too.
int SettleBattle()
{
    GS_BATTLE_FOLLOWS.clear();
    Story.bombCarrier.clear();
    QUEUE<SHIP_FRAGMENT>& aliens = GlobData.npc_ship_q;
    // Noted before any alien ship is struck off, since the first may be among the lost.
    // TallyLosses needs it afterwards.
    EncounterRace = aliens.empty() ? Race::None : aliens.head->race;
    StrikeOffLostShips(GlobData.escort_q);

    // A scripted attacker belongs to no fleet, and its story goes on without a report.
    if (!FindFleet(EncounterRace)) {
        InitSISContexts();
        return StrikeOffLostShips(aliens);
    }

    const StatusModeGuard showingResources(MSG_MODE_RESOURCES);
    RedrawFlightFrame();
    const bool won = battle_counter[kAlienSide] == 0 && battle_counter[kPlayerSide] > 0;
    // Without a victory, or against these guards, the aliens that still have crew stay on the
    // list.
    if (!won || Story.fightingVaZuderGuards)
        return StrikeOffLostShips(aliens);

    // Counts the whole list, survivors included. The report needs its first ship, so the list is
    // emptied only after it.
    const int wrecks = CountLinks(aliens);
    ReportSalvage(*aliens.head, wrecks);
    ReinitQueue(aliens);
    return wrecks;
}

// For the Ravuvuzid, until they are allied, the result is the running total and not the loss of
// this battle: after 5 earlier ships, 3 more give 8, unless kRavuvuzidShipsToImpress caps it
// lower.
int TallyLosses(int lost)
{
    if (lost == 0 || EncounterRace != Race::Ravuvuzid || Story.ravuvuzidAllied)
        return lost;
    const int total =
        std::min(Story.ravuvuzidShipsDestroyed.get() + lost, kRavuvuzidShipsToImpress);
    Story.ravuvuzidShipsDestroyed.set(total);
    return total;
}

} // namespace

void BuildBattle(int side)
{
    EncounterRace = Race::None;
    if (GlobData.npc_ship_q.empty())
        return GS_BATTLE_FOLLOWS.clear();
    // Tied to one side, so that building both sides loads only one well. UninitEncounter frees it.
    if (side == kAlienSide)
        LoadBattlePlanet();

    QUEUE<STARSHIP>& ships = race_q[side];
    ReinitQueue(ships);
    for (const SHIP_FRAGMENT& ship : ShipListOf(side))
        AppendLink(ships, ForBattle(ship, side));
    // Comes last so that the escorts keep the positions they have in escort_q. The flagship itself
    // has no entry there.
    if (side == kPlayerSide)
        AppendLink(ships, STARSHIP{.species = Species::Flagship, .index = kFlagshipIndex});
}

void EncounterBattle()
{
    GS_BATTLE_FOLLOWS.set();
    const ActivityWord before = GameActivity.word();
    GameActivity.set(GameActivity.is(ACT_FINAL_BATTLE) ? ACT_FINAL_BATTLE : ACT_ENCOUNTER);
    WaitForSoundEnd();

    // Lives until the function ends, so a computer pilot hands the controls back only after the
    // battle.
    std::optional<ComputerPilot> pilot;
    if (GlobData.options.computer_pilot)
        pilot.emplace();
    Battle();

    // Read before the old activity word is put back. The crew value carries the loss on to
    // UninitEncounter.
    if (GameActivity.has(ACTF_ABORT))
        GlobData.sis.crew = kFlagshipLost;
    GameActivity.set(before);
}

int UninitEncounter()
{
    {
        const GraphicsGuard lock;
        free_gravity_well();
    }
    // When the game is over or another is to be loaded, nothing is settled and the ship lists stay
    // as they are.
    if (GameActivity.has(ACTF_ABORT | ACTF_LOAD) || GlobData.sis.crew == kFlagshipLost ||
        GameActivity.is(ACT_FINAL_BATTLE) || GameActivity.is(ACT_VICTORY))
        return 0;

    const int lost = GS_BATTLE_FOLLOWS ? SettleBattle() : 0;
    for (QUEUE<STARSHIP>& ships : race_q)
        ReinitQueue(ships);
    return TallyLosses(lost);
}

bool FleetIsInfinite(int side)
{
    // The mark on the first ship stands for the whole side; a side without ships isn't infinite.
    const SHIP_FRAGMENT* first = ShipListOf(side).head;
    return first && first->crew_level == kEndlessFleet;
}

void UpdateShipFragCrew(const STARSHIP& ship)
{
    // Works because BuildBattle appends in list order: the third starship belongs to the third
    // fragment. Removing an entry from either list during a battle would shift the crews to the
    // wrong ships. The flagship's position lies past the last escort, so it finds no entry.
    const int position = GetIndexFromStarShip(race_q[ship.side], ship);
    if (SHIP_FRAGMENT* entry = GetStarShipFromIndex(ShipListOf(ship.side), position))
        entry->crew_level = ship.crew_level;
}

} // namespace ovn
