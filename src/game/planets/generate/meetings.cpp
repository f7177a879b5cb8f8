/*
 * Runs the meetings that the story sets up, and keeps its stationed ships. A meeting puts the
 * flying groups aside, fills npc_ship_q, talks, and reads the outcome from what is left in that
 * queue, so the queue must not be emptied before the outcome is known. Stationing a ship borrows
 * the same queue to build a group record, and empties it again.
 */
#include "game/planets/generate/meetings.h"

#include "game/adventure/encounter.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/records/ship_groups.h"
#include "game/planets/group_course.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"

namespace ovn {

void MusterShips(Race race, int count)
{
    // As kEndless is -1, the loop below makes no pass and a single fragment stands for the fleet.
    if (count == kEndless)
        CloneShipFragment(race, GlobData.npc_ship_q, kEndlessFleet);
    for (int i = 0; i < count; ++i)
        CloneShipFragment(race, GlobData.npc_ship_q);
}

void Converse(Conversation conversation, int where)
{
    // So that a game saved during the meeting comes back into this system.
    GameActivity.raise(ACTF_GO_SOLAR_SYSTEM);
    EncounterFlags.set(where);
    InitCommunication(conversation);
    if (OutcomeOfTalk() != Outcome::Interrupted)
        GameActivity.clear(ACTF_GO_SOLAR_SYSTEM);
}

Outcome OutcomeOfTalk()
{
    if (GameActivity.has(ACTF_LOAD | ACTF_ABORT))
        return Outcome::Interrupted;
    // A meeting for which nothing was mustered therefore counts as Beaten too.
    return GlobData.npc_ship_q.empty() ? Outcome::Beaten : Outcome::Standing;
}

Outcome EndMeeting()
{
    const Outcome outcome = OutcomeOfTalk();
    if (outcome != Outcome::Interrupted) {
        ReinitQueue(GlobData.npc_ship_q);
        GetGroupInfo(kRandomGroupSet, kFlyingGroups);
    }
    return outcome;
}

Outcome Waylay(Race race, int where, int ships)
{
    DismissFlyingGroups();
    MusterShips(race, ships);
    // The cast needs a race's conversation to have the same number as the race.
    Converse(static_cast<Conversation>(race), where);
    return EndMeeting();
}

Outcome Meet(Race race, int where, int ships)
{
    // The order must reach the groups while they are still in ip_group_q, before Waylay()
    // dismisses them.
    NotifyOthers(race, GroupOrder::Return);
    return Waylay(race, where, ships);
}

bool GoesOnIntoOrbit(Outcome outcome, bool open)
{
    if (outcome == Outcome::Interrupted || !open)
        return false;
    RepairSISBorder();
    return true;
}

bool MetAtHome(Race race)
{
    if (!RevealFleet(race))
        return false;
    Meet(race, kMetAtHome);
    return true;
}

void GenerateHomeOrbital(SOLARSYS_STATE& state, PLANET_DESC& world, Race race,
                         const Climate& climate)
{
    // MetAtHome() holds the meeting itself, so it must stay behind the test for the first planet.
    if (!kFirstPlanet.holds(state, world) || !MetAtHome(race))
        OrbitWithClimate(state, world, climate);
}

void StationShip(StoryWord record, Race race)
{
    if (record.get() == 0) {
        MusterShips(race, 1);
        record.set(PutGroupInfo(kNewGroupSet, 1));
        ReinitQueue(GlobData.npc_ship_q);
    }
    GlobData.battle_group_ref = record.get();
}

void KeepInOrbitOf(int planet)
{
    IP_GROUP* const group = GlobData.ip_group_q.head;
    if (!group)
        return;
    group->task = kTaskStay;
    // Views count planets from 1, so planet 0 becomes 1; a destination of 0 would mean that the
    // group has none.
    group->system_location = group->destination = static_cast<std::uint8_t>(planet + 1);
    group->location = {};
    group->group_counter = 0;
}

IP_GROUP* JustMetResident(Race race)
{
    IP_GROUP* const group = GlobData.ip_group_q.head;
    const bool met = GlobData.battle_group_ref != kRandomGroupSet && group && group->race == race &&
                     (group->task & kTaskWaiting);
    return met ? group : nullptr;
}

} // namespace ovn
