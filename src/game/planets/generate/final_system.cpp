// The system of the Va-Zuder, which sixteen battle groups guard.

#include "game/adventure/encounter.h"
#include "game/adventure/records/ship_groups.h"
#include "game/battle/angles.h"
#include "game/planets/generate/generators.h"
#include "game/planets/generate/meetings.h"
#include "game/planets/group_course.h"
#include "game/planets/solar_system.h"
#include "game/planets/system_layout.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

/// Each group's place on the ring. The leading race's groups come first.
constexpr std::array<std::uint8_t, 16> kGuardPosts = {1,  2,  3,  5,  6, 7, 9, 10,
                                                      11, 13, 14, 15, 0, 4, 8, 12};
// Groups 1 to 12 fill the posts that are not multiples of four, and groups 13 to 16 take 0, 4, 8
// and 12, so every fourth post belongs to the other race.
constexpr int kLeadingGroups = 12;

Race LeadingRace()
{
    return Story.clearanceBegun ? Race::DudoVi : Race::Kalvex;
}

/// Brings every group up to strength.
void RecordGuards()
{
    const Race other = LeadingRace() == Race::Kalvex ? Race::DudoVi : Race::Kalvex;
    for (int group = 1; group <= std::ssize(kGuardPosts); ++group) {
        // The ships are mustered only for groups 1 and 13. The groups in between are written from
        // the same queue.
        if (group == 1 || group == kLeadingGroups + 1) {
            ReinitQueue(GlobData.npc_ship_q);
            MusterShips(group == 1 ? LeadingRace() : other, kMaxNpcShips);
        }
        // The first group ever written creates the set, and its number is stored at once so that
        // the next group joins it. Later calls find that number and overwrite the same set.
        const std::uint32_t set = Story.vaZuderGuardGroups.get();
        Story.vaZuderGuardGroups.set(PutGroupInfo(set == 0 ? kNewGroupSet : set, group));
    }
    ReinitQueue(GlobData.npc_ship_q);
    GlobData.battle_group_ref = Story.vaZuderGuardGroups.get();
}

void GenerateVaZuder_initNpcs(SOLARSYS_STATE&)
{
    if (Story.guardsDismissed)
        return DismissFlyingGroups();
    // The guards have to be recorded before GetGroupInfo can read them into ip_group_q, where they
    // are given their posts.
    RecordGuards();
    GetGroupInfo(GlobData.battle_group_ref, kAllGroups);
    for (IP_GROUP& group : GlobData.ip_group_q) {
        group.task = kTaskGuard | kTaskHeedless;
        group.system_location = kOuterView;
        group.destination = static_cast<std::uint8_t>(kVaZuderPlace.planet + 1);
        group.group_counter = 0;
        // Group numbers start at 1: group 13 reads entry 12 and stands at post 0.
        group.orbit_position = kGuardPosts.at(group.group_number - 1);
        group.location =
            planetOuterLocation(kVaZuderPlace.planet) + Ahead(group.orbit_position, kGuardRing);
    }
}

void TurnFlagshipBack(SOLARSYS_STATE& state)
{
    constexpr int kDistance = 3000;
    const POINT planet = planetOuterLocation(kVaZuderPlace.planet);
    // Keeps the flagship's bearing from the planet and changes only its distance, so a ship 500
    // away is put 3000 away on the same side. The display position is derived from the new
    // location and must follow it.
    GlobData.ip_location = planet + Polar(ARCTAN(GlobData.ip_location - planet), kDistance);
    GlobData.ship_stamp.origin = locationToDisplay(GlobData.ip_location, state.sun.radius);
}

/// A guard that has been met leaves no gap to slip through.
void GenerateVaZuder_reinitNpcs(SOLARSYS_STATE& state)
{
    GetGroupInfo(kRandomGroupSet, kFlyingGroups);
    EncounterGroup = 0;
    EncounterRace = Race::None;

    bool metGuard = false;
    for (IP_GROUP& group : GlobData.ip_group_q) {
        if (Story.guardsDismissed) {
            SendAway(group);
        } else if (group.task & kTaskWaiting) {
            group.task &= static_cast<std::uint8_t>(~kTaskWaiting);
            group.group_counter = 0;
            metGuard = true;
        }
    }
    if (metGuard)
        TurnFlagshipBack(state);
}

void MusterLastGuards()
{
    constexpr int kPairsThatStay = 3;
    if (!Story.guardsDismissed)
        return MusterShips(LeadingRace(), kEndless);
    // Once the guards are dismissed, six ships remain, alternating between the two races.
    for (int pair = 0; pair < kPairsThatStay; ++pair) {
        MusterShips(Race::Kalvex, 1);
        MusterShips(Race::DudoVi, 1);
    }
}

void CallFinalBattle()
{
    EncounterGroup = 0;
    EncounterRace = Race::None;
    GameActivity.set(ACTF_GO_ENCOUNTER | ACT_FINAL_BATTLE);
    // The tests run in this order, so the fleet is revealed even when no escort bay is free, but
    // the rebels call only if one is.
    if (Story.rorarOnStrike && RevealFleet(Race::Rorar) && FreeEscortBays() > 0)
        InitCommunication(Conversation::RorarRebels);
}

void GenerateVaZuder_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    if (!kVaZuderPlace.holds(state, world))
        return GenerateDefault_generateOrbital(state, world);
    DismissFlyingGroups();
    MusterLastGuards();
    // Set before the talk and cleared here only if the guards are left standing.
    Story.fightingVaZuderGuards.set();
    Converse(Conversation::Kalvex, kMetAtHome);

    const Outcome outcome = EndMeeting();
    if (outcome == Outcome::Standing)
        Story.fightingVaZuderGuards.clear();
    else if (outcome == Outcome::Beaten)
        CallFinalBattle();
}

} // namespace

const GenerateFunctions generateVaZuderFunctions = {
    .initNpcs = GenerateVaZuder_initNpcs,
    .reinitNpcs = GenerateVaZuder_reinitNpcs,
    .generatePlanets =
        [](auto& state) {
            GenerateDefault_generatePlanets(state);
            // Provides the moon that generateMoons replaces with kVaZuderBody.
            state.planets[kVaZuderPlace.planet].moonCount = 1;
        },
    .generateMoons =
        [](auto& state, auto& planet) {
            RollMoonsAndFix(state, planet, kVaZuderPlace,
                            {.type = kVaZuderBody, .radius = MoonOrbit(2)});
        },
    .generateOrbital = GenerateVaZuder_generateOrbital,
};

} // namespace ovn
