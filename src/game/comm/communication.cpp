/*
 * Picks who is met and runs the encounter, from the first hail to the battle that may follow.
 * RaceCommunication chooses the case from the activity flags. InitCommunication then loads the
 * script into CommData, lets the player talk or attack, and starts a battle if Story.battleFollows
 * is set and npc_ship_q still holds ships. In hyperspace that queue is filled from a stored fleet,
 * and the survivors are stored again afterwards. Several steps depend on whether the game was left
 * or the flagship lost meanwhile.
 */
#include "game/comm/communication.h"

#include "game/adventure/encounter.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/star_lookup.h"
#include "game/battle/allies.h"
#include "game/comm/dialogue.h"
#include "game/comm/screen.h"
#include "game/comm/scripts.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"

#include <algorithm>

namespace ovn {
namespace {

bool GameWasLeft()
{
    return GameActivity.has(ACTF_ABORT | ACTF_LOAD);
}

bool FlagshipSurvived()
{
    return GlobData.sis.crew != kFlagshipLost;
}

/// Most races and their conversations have the same number.
Conversation ConversationWith(Race race)
{
    switch (race) {
    case Race::Earthling:
    case Race::Roruze:
        return Conversation::None;
    case Race::RorarRebel:
        return Conversation::RorarRebels;
    case Race::Drone:
        return Conversation::KalvexDrone;
    default:
        return static_cast<Conversation>(race);
    }
}

Race RaceMetIn(Conversation conversation)
{
    // Must not be given KalvexDrone, which has no case of its own here; InitCommunication handles
    // it without calling this.
    switch (conversation) {
    case Conversation::TalkingPet:
        return Race::Doved;
    case Conversation::ZerizuvevHome:
        return Race::Zerizuvev;
    case Conversation::RorarRebels:
        return Race::RorarRebel;
    case Conversation::None:
        return Race::Earthling;
    default:
        return static_cast<Race>(conversation);
    }
}

void RedrawFrameAfterLoad()
{
    const GraphicsGuard lock;
    if (ActivityCode(LastActivity) == 0) {
        DrawSISFrame();
    } else {
        ClearSISRect(SIS_PANEL_ALL);
        RepairSISBorder();
    }
    DrawSISMessage();
    if (GameActivity.is(ACT_HYPERSPACE))
        DrawHyperCoords(GlobData.ship_stamp.origin);
    else if (GlobData.ip_planet == 0 && CurStarDescPtr)
        DrawHyperCoords({CurStarDescPtr->x, CurStarDescPtr->y});
    else
        DrawSISTitle(GlobData.sis.planet_name);
}

void TalkOrAttack()
{
    if (Story.battleFollows) {
        // An attack leaves battleFollows set, which is what makes FightIfDue start the battle.
        // Choosing to talk clears it, so a battle then comes only if it is set again meanwhile.
        if (InitEncounter() != EncounterChoice::Talk)
            return EndScript();
        Story.battleFollows.clear();
    }
    HailAlien();
}

/// Returns whether there was a battle.
bool FightIfDue()
{
    // The computer is not trusted with the last battle, which is won unfought.
    if (GameActivity.is(ACT_FINAL_BATTLE) && GlobData.options.computer_pilot)
        ReinitQueue(GlobData.npc_ship_q);
    EncounterFlags.clear();
    // Without ships there is no battle, whatever the talk decided; emptying the queue for the
    // computer pilot above relies on this.
    if (GlobData.npc_ship_q.empty())
        Story.battleFollows.clear();
    if (!Story.battleFollows)
        return false;
    BuildBattle(kPlayerSide);
    EncounterBattle();
    return true;
}

void MeetFinalEnemy()
{
    ReinitQueue(GlobData.npc_ship_q);
    CloneShipFragment(Race::Drone, GlobData.npc_ship_q);
    InitCommunication(Conversation::TalkingPet);
    if (!GameWasLeft() && FlagshipSurvived())
        GameActivity.set(ACT_VICTORY);
}

Conversation ConversationDueInSystem()
{
    if (Story.radivoStage == RadivoStage::Found)
        return Conversation::Zedere;
    if (EncounterFlags == 0)
        return Conversation::TalkingPet;
    const bool isHailed = EncounterFlags.has(kMetByHailerAtHome | kMetByHailerInSpace);
    return isHailed ? Conversation::Vidizir : Conversation::Dared;
}

/// A device or a find has interrupted the visit to a star system, which then goes on.
void TalkAndResumeSystem()
{
    // Put back at the end, so that nothing the conversation or its battle does to the counter
    // lasts.
    const int escapeCounter = Story.escapeCounter.get();
    InitCommunication(ConversationDueInSystem());
    if (FlagshipSurvived()) {
        // Copied before ACTF_LOAD is raised below, so that NextActivity does not pick up the flag
        // from that.
        NextActivity = GameActivity.word() & static_cast<ActivityWord>(~ACTF_GO_ENCOUNTER);
        if (GameActivity.is(ACT_SOLAR_SYSTEM))
            NextActivity |= ACTF_GO_SOLAR_SYSTEM;
        GameActivity.raise(ACTF_LOAD);
    }
    Story.escapeCounter.set(escapeCounter);
}

/// Talks to the ships of the alien queue. Returns whether a battle followed, or nothing when there
/// was nobody to talk to or the game was left.
std::optional<bool> MeetAlienShips()
{
    const SHIP_FRAGMENT* leader = GlobData.npc_ship_q.head;
    if (!leader || static_cast<int>(leader->race) >= kRaceCount) {
        log_add(LogLevel::Warning, "An encounter is due, but there is nobody to meet.");
        return std::nullopt;
    }
    // Kept by value, because the talk and the battle can change the queue that `leader` points
    // into.
    const Race race = leader->race;
    const bool fought = InitCommunication(ConversationWith(race));
    if (GameWasLeft())
        return std::nullopt;

    const bool probeWasStopped =
        race == Race::Zerizuvev && !fought && GameActivity.is(ACT_SOLAR_SYSTEM);
    // The Dared are removed from the queue whether or not they fought, the probe only when it was
    // met in a star system and no battle followed.
    if (race == Race::Dared || probeWasStopped)
        ReinitQueue(GlobData.npc_ship_q);
    return fought;
}

void StoreSurvivors(ENCOUNTER& fleet)
{
    fleet.ship_count = 0;
    for (const SHIP_FRAGMENT& ship : GlobData.npc_ship_q) {
        if (fleet.ship_count < kMaxEncounterShips)
            fleet.ships[fleet.ship_count++] = {ship.race, ship.crew_level, ship.max_crew,
                                               ship.max_energy};
    }
    ReinitQueue(GlobData.npc_ship_q);
}

void MeetInHyperspace()
{
    ReinitQueue(GlobData.npc_ship_q);
    if (InQuasispace()) {
        InitCommunication(Conversation::Videzi);
        return;
    }

    ENCOUNTER* fleet = GlobData.encounter_q.head;
    if (fleet) {
        const std::size_t count = std::min<std::size_t>(fleet->ship_count, fleet->ships.size());
        for (const EncounterShip& ship : std::span(fleet->ships).first(count))
            CloneShipFragment(fleet->race, GlobData.npc_ship_q, ship.crew_level);
    }
    const std::optional<bool> fought = MeetAlienShips();
    // When the game was left, the fleet stays as it was stored.
    if (!fleet || !fought.has_value())
        return;
    fleet->reforming = true;
    // Once set, this stays: a meeting without a battle sets it, and a later battle does not clear
    // it.
    fleet->one_shot = fleet->one_shot || !*fought;
    StoreSurvivors(*fleet);
}

} // namespace

bool InitCommunication(Conversation conversation)
{
    if ((LastActivity & ACTF_LOAD) != 0) {
        // Cleared at once, so that the next conversation does not redraw the frame again.
        LastActivity &= static_cast<ActivityWord>(~ACTF_LOAD);
        if (conversation != Conversation::Commander)
            RedrawFrameAfterLoad();
    }

    if (conversation == Conversation::KalvexDrone) {
        // The drone speaks through the Kalvex script, but reveals no fleet and has no alien side
        // built for it here.
        conversation = Conversation::Kalvex;
    } else {
        RevealFleet(RaceMetIn(conversation));
        if (conversation != Conversation::Dared && conversation != Conversation::Roruze)
            BuildBattle(kAlienSide);
    }

    CommData = init_race(conversation);
    TalkOrAttack();
    // A game that was left skips the battle, but UninitEncounter still runs.
    const bool fought = !GameWasLeft() && FightIfDue();
    UninitEncounter();
    return fought;
}

void RaceCommunication()
{
    // The order decides where several cases hold: the final battle goes before an interrupted
    // visit, and that before hyperspace.
    if (GameActivity.is(ACT_FINAL_BATTLE))
        MeetFinalEnemy();
    else if ((NextActivity & ACTF_LOAD) != 0)
        TalkAndResumeSystem();
    else if (GameActivity.is(ACT_HYPERSPACE))
        MeetInHyperspace();
    else
        MeetAlienShips();
}

} // namespace ovn
