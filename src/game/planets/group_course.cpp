/*
 * Flies the ship groups of a system frame by frame. fly() counts down a waiting group, or else
 * settles a goal view, an aim within the present view, a course and the arrival, in that order,
 * since each step uses what the one before has set. Between frames the state lives in the group,
 * its velocity and its courseWait. The fields group_counter and orbit_position change their
 * meaning with what the group is doing, so a change to either must respect both uses.
 */
#include "game/planets/group_course.h"

#include "game/battle/angles.h"
#include "game/battle/dice.h"
#include "game/battle/velocity.h"
#include "game/planets/draws.h"
#include "game/planets/solar_system.h"
#include "game/planets/system_layout.h"
#include "game/planets/system_view.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

// Cuts off flags such as kTaskWaiting and kTaskHeedless, so that task codes can be compared.
constexpr std::uint8_t kTaskCodeMask = 3;
constexpr int kNoDestination = 0;

/// In the order of Race.
constexpr std::array<int, kRaceCount> kCruisingSpeeds = {80,  54, 48, 80, 80, 70, 96, 80,
                                                         56,  60, 42, 60, 80, 40, 50, 54,
                                                         120, 36, 60, 80, 72, 60, 60, 180};
constexpr int kCirclingSpeed = 60;
constexpr int kGuardingSpeed = 30;
constexpr int kInnerRing = 2400;

// Values of a course's wait.
constexpr std::uint8_t kCruisingWait = 5;
constexpr std::uint8_t kCircling = 255; ///< Never counts down, and corrects in every frame.

int TaskCode(const IP_GROUP& group)
{
    return group.task & kTaskCodeMask;
}

/// Up to four laps, counted in points of the circle.
std::uint16_t DrawStay()
{
    // A draw of 3 gives 48 points, which is three laps of sixteen; a draw of 0 gives no full lap.
    return static_cast<std::uint16_t>(RandomBelow(5) * kFacingCount);
}

void RestartStay(IP_GROUP& group)
{
    group.group_counter = TaskCode(group) == kTaskWander ? DrawStay() : 0;
}

int SightRange(const IP_GROUP& group)
{
    if (group.system_location == kOuterView)
        return 1200;
    return group.race == Race::Drone ? 19200 : 9600;
}

/// One group's flight in one frame.
class GroupFlight {
public:
    GroupFlight(IP_GROUP& group, VELOCITY_DESC& velocity, std::uint8_t& courseWait)
        : group_(group), velocity_(velocity), courseWait_(courseWait)
    {
    }

    void fly()
    {
        group_.last_location = group_.location;
        // While the group waits, group_counter holds frames; afterwards it holds the points left
        // of its stay. The frame that reaches 0 already flies.
        if (isWaiting() && --group_.group_counter == 0) {
            group_.task &= static_cast<std::uint8_t>(~kTaskWaiting);
            RestartStay(group_);
        }
        if (!isWaiting()) {
            goalView_ = group_.destination;
            if (!(group_.task & kTaskHeedless))
                watchForFlagship();
            const POINT aim = chooseAim();
            const int heading = ARCTAN(aim - group_.location);
            setCourse(heading);
            arrive(aim, heading);
        }
        // After stopAt() the velocity is zero, so the group rests exactly on the point it was
        // given. circle() relies on this.
        group_.location += step();
    }

private:
    [[nodiscard]] bool isWaiting() const { return (group_.task & kTaskWaiting) != 0; }
    [[nodiscard]] bool isInnerView() const { return group_.system_location != kOuterView; }
    [[nodiscard]] int zoom() const { return ZoomOfView(group_.system_location); }

    [[nodiscard]] bool isGuarding() const
    {
        return TaskCode(group_) == kTaskGuard && group_.destination != kNoDestination;
    }

    [[nodiscard]] POINT step() const
    {
        return StepAtZoom(GetCurrentVelocityComponents(velocity_), zoom());
    }

    [[nodiscard]] bool isOutOfWindow() const
    {
        return !kSystemWindow.contains(locationToDisplay(group_.location, zoom()));
    }

    void stop()
    {
        // A wait of 0 lets setCourse() choose a new course in this same frame, at cruising speed.
        velocity_ = {};
        courseWait_ = 0;
    }

    void watchForFlagship()
    {
        const int flagshipView = ShownView(*pSolarSysState);
        if (group_.destination == kNoDestination && TaskCode(group_) != kTaskFlee) {
            goalView_ = flagshipView;
            // Just the circling value is above kCruisingWait, so this breaks off a circle when a
            // chase begins.
            if (courseWait_ > kCruisingWait)
                stop();
        } else if (group_.system_location == flagshipView &&
                   Length(GlobData.ip_location - group_.location) < SightRange(group_)) {
            stop();
            // The order also reaches this group itself, so its destination is already cleared when
            // chooseAim() looks at it.
            NotifyOthers(group_.race, GroupOrder::Chase);
            goalView_ = flagshipView;
        }
    }

    POINT chooseAim()
    {
        // Twice the location lies on the same line from the centre, so flying there leads out of
        // the view.
        const POINT outward = group_.location * 2;
        if (TaskCode(group_) == kTaskFlee)
            return outward;
        if (isGuarding()) {
            if (!isInnerView())
                return circle(planetOuterLocation(goalView_ - 1), kGuardRing);
            goalView_ = kOuterView;
        }
        const bool chasing = group_.destination == kNoDestination;
        if (group_.system_location == goalView_)
            return chasing ? GlobData.ip_location : circle({}, kInnerRing);
        if (isInnerView())
            return outward;
        return chasing ? pSolarSysState->sun.location : planetOuterLocation(goalView_ - 1);
    }

    /// The next of a ring's sixteen points.
    POINT circle(POINT center, int radius)
    {
        // Computed anew at each call, because orbit_position may move on in between.
        const auto nextPoint = [&] { return center + Ahead(group_.orbit_position + 1, radius); };
        // Exact comparison works because arrive() has set the group down on the aim itself.
        if (group_.location == nextPoint()) {
            group_.orbit_position =
                static_cast<std::uint8_t>(NormalizeFacing(group_.orbit_position + 1));
            courseWait_ = kCircling;
            if (group_.group_counter != 0)
                --group_.group_counter;
            else if (TaskCode(group_) == kTaskWander)
                moveOn();
        }
        return nextPoint();
    }

    void moveOn()
    {
        // With 8 planets a draw of 17 gives 17 % 8 + 1 = 2. If that is the present planet, the
        // group circles on and draws again at the next point.
        const int planet = Draw().low() % SystemPlanetCount() + 1;
        if (planet == goalView_)
            return;
        courseWait_ = 0;
        goalView_ = group_.destination = static_cast<std::uint8_t>(planet);
    }

    void setCourse(int heading)
    {
        // A course set with a wait of 5 is held for five frames and corrected in the sixth.
        if (courseWait_ != 0 && courseWait_ != kCircling) {
            --courseWait_;
            return;
        }
        if (IsMoving(velocity_) && velocity_.travel_angle == heading)
            return;
        int speed = TaskCode(group_) == kTaskGuard ? kGuardingSpeed : kCirclingSpeed;
        // The slower speeds are thus for groups on a circle with a destination; a chase goes at
        // cruising speed even then.
        if (courseWait_ == 0 || group_.destination == kNoDestination) {
            speed = kCruisingSpeeds.at(static_cast<int>(group_.race));
            courseWait_ = kCruisingWait;
        }
        SetVelocityComponents(velocity_, Polar(heading, speed));
    }

    void arrive(POINT aim, int heading)
    {
        // The aim counts as reached when this frame's step would meet or pass it. It has to follow
        // setCourse(), whose velocity it measures.
        const bool reachesAim = LengthSquared(aim - group_.location) <= LengthSquared(step());
        const bool inGoalView = group_.system_location == goalView_;
        const bool circling =
            isInnerView() ? inGoalView && goalView_ == group_.destination : isGuarding();
        if (circling) {
            if (reachesAim)
                stopAt(group_.system_location, aim);
        } else if (inGoalView) {
            if (!isInnerView() && TaskCode(group_) == kTaskFlee && isOutOfWindow())
                group_.in_system = false;
        } else if (isInnerView()) {
            // A group that leaves a planet's view comes out at that planet in the outer view.
            if (isOutOfWindow())
                stopAt(kOuterView, planetOuterLocation(group_.system_location - 1));
        } else if (reachesAim) {
            enterGoalView(heading);
        }
    }

    /// It comes in just outside the window, and keeps its heading.
    void enterGoalView(int heading)
    {
        // Skipped in a chase, where orbit_position keeps the destination put off and must survive.
        // Otherwise the circle starts on the side from which the group comes.
        if (group_.destination == goalView_) {
            group_.orbit_position = static_cast<std::uint8_t>(AngleToFacing(heading + kHalfCircle));
            group_.group_counter = DrawStay();
        }
        // Nine sixteenths is just over half: in a window 320 wide, 180 from the middle is 20 past
        // the edge.
        const POINT behind = {Polar(heading, kSystemWindow.width * 9 / 16).x,
                              Polar(heading, kSystemWindow.height * 9 / 16).y};
        stopAt(goalView_, displayToLocation(kSpaceCenter - behind, kWidestZoom));
    }

    void stopAt(int view, POINT location)
    {
        stop();
        group_.system_location = static_cast<std::uint8_t>(view);
        group_.location = location;
    }

    IP_GROUP& group_;
    VELOCITY_DESC& velocity_;
    std::uint8_t& courseWait_;
    int goalView_ = kOuterView;
};

} // namespace

// While a group gives chase, its orbit_position keeps the destination that it has put off.
void NotifyOthers(Race race, GroupOrder order)
{
    for (IP_GROUP& group : GlobData.ip_group_q) {
        if (group.race != race)
            continue;
        if (order == GroupOrder::Chase) {
            group.task &= static_cast<std::uint8_t>(~kTaskHeedless);
            group.orbit_position = std::exchange(group.destination, kNoDestination);
            continue;
        }
        group.task |= kTaskHeedless;
        // A group that was not chasing keeps its destination. For the others the stored one comes
        // back, and orbit_position gets a random point of the ring.
        if (group.destination == kNoDestination)
            group.destination = std::exchange(group.orbit_position, RandomBelow(kFacingCount));
        // The counter of a waiting group still holds frames; fly() starts its stay when they have
        // run out.
        if (!(group.task & kTaskWaiting))
            RestartStay(group);
    }
}

void SendAway(IP_GROUP& group)
{
    // The waiting mark is kept, so a group just met sits out its wait before it leaves.
    group.task = static_cast<std::uint8_t>((group.task & kTaskWaiting) | kTaskDepart);
    group.destination = kNoDestination;
}

void FlyGroup(IP_GROUP& group, VELOCITY_DESC& velocity, std::uint8_t& courseWait)
{
    GroupFlight(group, velocity, courseWait).fly();
}

int ZoomOfView(int view)
{
    return view == kOuterView ? pSolarSysState->sun.radius : kWidestZoom;
}

POINT StepAtZoom(POINT velocity, int zoom)
{
    // A velocity of 12 gives a step of 12 at the widest zoom, 3 at the narrowest and 6 between.
    // Shifting rounds down, so -3 halved becomes -2.
    const int shift = zoom == kWidestZoom ? 0 : zoom == kNarrowestZoom ? 2 : 1;
    return {velocity.x >> shift, velocity.y >> shift};
}

} // namespace ovn
