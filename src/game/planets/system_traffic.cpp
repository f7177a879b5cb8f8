/*
 * Turns the flagship and the alien groups into display elements, and a touch between them into an
 * encounter. DoMissions() launches the flagship first and the groups after it, an order that the
 * shuffling relies on. In each frame the flagship's preprocess function and the groups' death
 * function move the lasting records, GlobData and IP_GROUP, and work out the elements' places from
 * them. Contacts go to ip_group_collision(), which starts an encounter or makes one group give way
 * to another.
 */
#include "game/planets/system_traffic.h"

#include "game/adventure/encounter.h"
#include "game/battle/arena.h"
#include "game/battle/element.h"
#include "game/battle/velocity.h"
#include "game/battle/view.h"
#include "game/planets/group_course.h"
#include "game/planets/system_art.h"
#include "game/planets/system_layout.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"

namespace ovn {
namespace {

constexpr std::uint8_t kFramesBetweenShuffles = 42;
constexpr std::uint16_t kFramesWaitingAfterMeeting = 100;
constexpr int kGroupIcon = 1;

POINT WindowToWorld(POINT pixel)
{
    return View{}.origin() + PixelsToWorld(pixel);
}

POINT WorldPlaceOf(const IP_GROUP& group)
{
    // The zoom is that of the group's own view, which need not be the one shown.
    return WindowToWorld(locationToDisplay(group.location, ZoomOfView(group.system_location)));
}

/// So that the groups take turns at being tested first for collisions.
void ShuffleGroups(ELEMENT& flagship)
{
    if (--flagship.thrust_wait != 0)
        return;
    flagship.thrust_wait = kFramesBetweenShuffles;
    // The flagship heads the list, so its successor is the first group: A, B, C becomes B, C, A.
    // Without groups there is none to move.
    if (ELEMENT* const first = flagship.succ) {
        RemoveElement(*first);
        PutQueue(disp_q, *first);
    }
}

/// Its turn_wait holds the view that it was in a frame ago.
void flag_ship_preprocess(ELEMENT& flagship)
{
    ShuffleGroups(flagship);

    const auto view = static_cast<std::uint8_t>(ShownView(*pSolarSysState));
    const int zoom = ZoomOfView(view);
    // Both ends of the step are worked out at the present zoom. If the last frame's end were kept
    // as the start, a change of zoom would look like a flight across the window.
    flagship.current.location = WindowToWorld(locationToDisplay(GlobData.ip_location, zoom));
    GlobData.ip_location += StepAtZoom(GetCurrentVelocityComponents(GlobData.velocity), zoom);
    GlobData.ship_stamp.origin = locationToDisplay(GlobData.ip_location, zoom);
    flagship.next = {WindowToWorld(GlobData.ship_stamp.origin), GlobData.ship_stamp.frame};
    flagship.intersect.stamp.origin = WorldToPixels(flagship.current.location);

    const bool changedView = std::exchange(flagship.turn_wait, view) != view;
    // Tested before the counter falls, so a count of 3 gives three frames without contact. The
    // count stands still once an encounter is due.
    const bool escaping = Story.escapeCounter > 0 && !GameActivity.has(ACTF_GO_ENCOUNTER);
    if (escaping)
        Story.escapeCounter.add(-1);
    flagship.flags.set(ELEM_NO_CONTACT, changedView || escaping);
    flagship.flags.set(ELEM_REDRAW);
}

/// A group's element dies in every frame, and is revived here for as long as the group stays. So it
/// moves even in its first frame, when a preprocess function would not run.
void ip_group_preprocess(ELEMENT& element)
{
    IP_GROUP& group = *element.group;
    element.current.location = WorldPlaceOf(group);
    element.intersect.stamp.origin = WorldToPixels(element.current.location);

    const int viewBefore = group.system_location;
    FlyGroup(group, element.velocity, element.thrust_wait);
    if (!group.in_system)
        return;
    // Without this the element stays dead, as it does for a group that has left the system.
    element.life_span = 1;
    element.next.location = WorldPlaceOf(group);

    const bool inView = group.system_location == ShownView(*pSolarSysState);
    const bool waiting = (group.task & kTaskWaiting) != 0;
    // A waiting group flickers with its counter: it is drawn at 100 and hidden at 99.
    const bool blinkedOut = waiting && group.group_counter % 2 != 0;
    // A group that has just changed views has its start and end in different views, so it cannot
    // be touched in that frame.
    const bool solid =
        inView && !waiting && group.task != kTaskDepart && group.system_location == viewBefore;
    element.primitive.type = inView && !blinkedOut ? PrimitiveType::Stamp : PrimitiveType::None;
    element.flags.clear(ELEM_VANISHING);
    element.flags.set(ELEM_NO_CONTACT, !solid);
    element.flags.set(ELEM_REDRAW);
}

void MeetFlagship(ELEMENT& element)
{
    IP_GROUP& group = *element.group;
    EncounterGroup = group.group_number;
    group.task |= kTaskWaiting;
    group.group_counter = kFramesWaitingAfterMeeting;
    NotifyOthers(group.race, GroupOrder::Return);
    GameActivity.raise(ACTF_GO_ENCOUNTER);
}

/// The first of the two to be told stays where it was, and marks the other so that it flies on.
void GiveWay(ELEMENT& element, ELEMENT& other)
{
    // When A and B both move, A is told first, marks B and steps back. B then finds the mark,
    // clears it and keeps its step. A group that stands still is simply flown past.
    if (element.has(ELEM_HIT) || other.current.location == other.next.location)
        return element.flags.clear(ELEM_HIT);
    other.flags.set(ELEM_HIT);
    // The record has to go back as well, since the next frame works out the element's place from
    // it.
    element.group->location = element.group->last_location;
    element.next.location = element.current.location;
    element.intersect.end = WorldToPixels(element.next.location);
}

void ip_group_collision(ELEMENT& element, ELEMENT& other, const Contact&)
{
    // The first touch decides whom the flagship meets. A later one must not replace
    // EncounterGroup.
    if (GameActivity.has(ACTF_GO_ENCOUNTER))
        return;
    if (other.group)
        GiveWay(element, other);
    else
        MeetFlagship(element);
}

void LaunchFlagship(SOLARSYS_STATE& state)
{
    ELEMENT flagship = {
        .preprocess = flag_ship_preprocess,
        .flags = ELEM_ENTERING | ELEM_STILL,
        .life_span = kNormalLife,
        .hit_points = 1,
        .mass = 1,
        .turn_wait = static_cast<std::uint8_t>(ShownView(state)),
        .thrust_wait = kFramesBetweenShuffles,
        .primitive = kStampPrimitive,
        .current = {WindowToWorld(GlobData.ship_stamp.origin), GlobData.ship_stamp.frame}};
    // A preprocess function does not run in an element's first frame, so an escaping flagship
    // needs the flag from the start.
    flagship.flags.set(ELEM_NO_CONTACT, Story.escapeCounter > 0);
    AppendElement(flagship);
}

void LaunchGroup(IP_GROUP& group)
{
    ELEMENT element = {.collision = ip_group_collision,
                       .death = ip_group_preprocess,
                       .group = &group,
                       .flags = ELEM_REDRAW | ELEM_TIMED | ELEM_STILL,
                       .hit_points = 1,
                       .mass = 1,
                       .primitive = kStampPrimitive,
                       .current = {WorldPlaceOf(group), SetAbsFrameIndex(group.icon, kGroupIcon)}};
    SetUpElement(element);
    element.intersect.stamp.frame = ContactDot();
    AppendElement(element);
}

} // namespace

void DoMissions(SOLARSYS_STATE& state)
{
    LaunchFlagship(state);
    // The race is cleared as it is read, so that it is sent in chase only once for each meeting.
    if (EncounterRace != Race::None)
        NotifyOthers(std::exchange(EncounterRace, Race::None), GroupOrder::Chase);
    for (IP_GROUP& group : GlobData.ip_group_q) {
        if (group.in_system)
            LaunchGroup(group);
    }
}

} // namespace ovn
