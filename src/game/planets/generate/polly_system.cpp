// The home of the Doved, who have the Polly. Its Voice can send the flagship off to the Kalvex.

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/encounter.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/records/ship_groups.h"
#include "game/adventure/universe.h"
#include "game/battle/angles.h"
#include "game/battle/dice.h"
#include "game/planets/generate/generators.h"
#include "game/planets/generate/meetings.h"
#include "game/planets/generate/sites.h"
#include "game/planets/group_course.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "libs/graphics/fade.h"

namespace ovn {
namespace {

constexpr POINT kKalvexRendezvous = {5288, 4892};

/// Makes it the fleet being met, in the place of another if need be.
void PostKalvexAtRendezvous()
{
    QUEUE<ENCOUNTER>& queue = GlobData.encounter_q;
    // No free link means that the queue is full, so its head makes room; AllocLink() below can
    // then be dereferenced.
    if (!queue.free_list)
        EraseLink(queue, *queue.head);

    const FLEET_INFO& kalvex = *FindFleet(Race::Kalvex);
    constexpr POINT kLog = UniverseToLog(kKalvexRendezvous);
    ENCOUNTER& fleet = *AllocLink(queue);
    fleet = {.location = kKalvexRendezvous,
             .race = Race::Kalvex,
             .ship_count = 1,
             .one_shot = true,
             .ships = {{{Race::Kalvex, kalvex.crew_level, kalvex.max_crew, kalvex.max_energy}}},
             .log_x = kLog.x,
             .log_y = kLog.y};
    InsertQueue(queue, fleet, queue.head);
    // The flagship is put on the same spot as the fleet, in log units.
    GlobData.sis.log_x = kLog.x;
    GlobData.sis.log_y = kLog.y;
}

/// The flagship always arrives with a few units left.
void BurnFuelForJourney()
{
    constexpr int kLeastLeft = 5 * kFuelScale;
    // The distance is charged directly as scaled fuel, with half a unit on top. It is measured
    // from the current star, which must still be the one being left.
    const int used = Length(CurStarDescPtr->position() - kKalvexRendezvous) + kFuelScale / 2;
    DeltaSISGauges(0, -used, 0);
    const auto left = static_cast<int>(GlobData.sis.fuel);
    // The fuel is read back after the charge and raised to 5 to 9 whole units. With 2 units left
    // and a draw of 3, 5 + 3 - 2 = 6 are added, which makes 8.
    if (left < kLeastLeft)
        DeltaSISGauges(0, kLeastLeft + RandomBelow(5) * kFuelScale - left, 0);
}

void ObeyTheVoice()
{
    constexpr int kDaysInATrance = 15;
    PostKalvexAtRendezvous();
    FadeScreenAndWait(Fade::ToBlack, 2 * kOneSecond);
    // The days pass after the fade has been waited for, so the screen is already black.
    MoveGameClockDays(kDaysInATrance);
    GameActivity.set(ACTF_GO_ENCOUNTER | ACT_HYPERSPACE);
    EncounterGroup = 0;
    BurnFuelForJourney();
    DrawSISMessage();
    DrawHyperCoords(kKalvexRendezvous);
}

void CallOnDovedAndPolly()
{
    constexpr int kCompelledGuards = 10;
    // As in Meet(), the order has to come before the groups are dismissed.
    NotifyOthers(Race::Doved, GroupOrder::Return);
    DismissFlyingGroups();
    const bool dovedLive = RevealFleet(Race::Doved);
    if (dovedLive) {
        MusterShips(Race::Doved, Story.dovedCompelled ? kCompelledGuards : kEndless);
        Converse(Story.dovedCompelled ? Conversation::TalkingPet : Conversation::Doved, kMetAtHome);
    }

    // With no Doved alive nothing was mustered and the outcome is Beaten, which is why dovedLive
    // is tested separately below.
    const Outcome outcome = OutcomeOfTalk();
    if (outcome == Outcome::Interrupted)
        return;
    // The trance comes first, whatever became of the guards. Otherwise the Polly is spoken to
    // directly when no Doved live or the compelled guards are beaten; guards left standing end the
    // visit.
    if (Story.playerCompelled)
        ObeyTheVoice();
    else if (!dovedLive || (Story.dovedCompelled && outcome == Outcome::Beaten))
        InitCommunication(Conversation::TalkingPet);
    // Asks for the outcome afresh, so that loading or quitting during the second talk also leaves
    // the queues alone.
    EndMeeting();
}

void GenerateTalkingPet_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    // A visit that leads to the meeting gets no orbit. The plain ruins lie on this same planet, so
    // they can be explored once all three conditions have failed.
    if (kFirstPlanet.holds(state, world) &&
        (Story.dovedCompelled || !Story.pollyTaken || RevealFleet(Race::Doved)))
        CallOnDovedAndPolly();
    else
        OrbitWithClimate(state, world, {.weather = 0});
}

} // namespace

const GenerateFunctions generateTalkingPetFunctions = {
    .generatePlanets =
        [](auto& state) {
            RollPlanetsAndFix(state, {.type = PlanetType("telluric"), .radius = 1044});
        },
    .generateOrbital = GenerateTalkingPet_generateOrbital,
    .sites = {&kPlainRuins},
};

} // namespace ovn
