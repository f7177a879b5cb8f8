/*
 * Runs an element's life and movement for one frame, then looks along the display list for what
 * its path crosses. PreProcess leaves the path in `intersect`, from the current place to the next,
 * and Meeting compares two such paths. Before a contact counts, both elements are searched for an
 * earlier one, so ProcessCollisions and Meeting call each other. ELEM_PRE_DONE keeps an element
 * that such a search reaches early from living twice in a frame, and ELEM_HIT marks one that has
 * been stopped.
 */
#include "game/battle/contacts.h"

#include "game/battle/physics.h"
#include "game/battle/weapons.h"

namespace ovn {
namespace {

/// What DrawablesIntersect gives for two that touch before either has moved.
constexpr int kAtStart = 1;

void Die(ELEMENT& element)
{
    if (element.parent)
        Untarget(element);
    // Set before the callback, because a death function may clear it again through Revive to keep
    // the element.
    element.flags.set(ELEM_VANISHING);
    if (element.death)
        element.death(element);
}

void AimIntersect(ELEMENT& element)
{
    element.intersect.end = WorldToPixels(element.next.location);
}

void Live(ELEMENT& element)
{
    const bool entering = element.has(ELEM_ENTERING);
    if (entering)
        SetUpElement(element);

    // Apart from ships, an element does not run its preprocess in the frame it enters, so it is
    // first seen just as it was made.
    if (element.preprocess && (!entering || element.isShip())) {
        element.preprocess(element);
        if (element.has(ELEM_REDRAW) && element.isSolid())
            element.intersect.stamp.frame = CollisionImage(element.next);
    }

    if (!element.has(ELEM_STILL)) {
        const POINT step = GetNextVelocityComponents(element.velocity, 1);
        element.next.location += step;
        if (step != POINT{})
            element.flags.set(ELEM_REDRAW);
    }
    if (element.isSolid())
        AimIntersect(element);

    // A life that reaches 0 here still lasts out this frame. PreProcess calls Die at the start of
    // the next one.
    if (element.has(ELEM_TIMED) && element.life_span > 0)
        --element.life_span;
}

bool EitherTimed(const ELEMENT& a, const ELEMENT& b)
{
    return (a.flags | b.flags).has(ELEM_TIMED);
}

/// A shot is harmless, and safe, in the frame in which it leaves its gun.
bool MayCollide(const ELEMENT& element, const ELEMENT& other)
{
    constexpr auto justLaunched = [](const ELEMENT& e) {
        // Live has already aged the shot by now: one made with a life of 2 stands at 1 and may hit
        // at once, while one made with 3 has to wait a frame.
        return e.has(ELEM_ENTERING) && e.life_span > 1;
    };
    return &other != &element && CanTouch(element, other) &&
           !(EitherTimed(element, other) && (justLaunched(element) || justLaunched(other)));
}

bool ChangedImage(const ELEMENT& element)
{
    return element.next.image != element.current.image;
}

/// Takes back first a turn, and at the next call a change of form, that has pushed an element into
/// another.
void UndoImageChange(ELEMENT& element)
{
    const FRAME unturned = SetEquFrameIndex(element.next.image, element.current.image);
    if (unturned != element.next.image) {
        element.next.image = unturned;
    } else if (ChangedImage(element)) {
        element.next.image = element.current.image;
        element.next.farray = element.current.farray;
        element.life_span = std::min<std::uint16_t>(element.life_span, kNormalLife);
    }
    RefreshIntersect(element);
    if (element.isShip())
        element.parent->facing = GetFrameIndex(element.next.image);
}

bool TouchesWhereItEnds(ELEMENT& element, const ELEMENT& other)
{
    const POINT end = WorldToPixels(other.next.location);
    // The other is taken as standing at the end of its path, and the limit lets only an overlap at
    // the outset count.
    INTERSECT_CONTROL standing{.end = end, .stamp = {end, other.intersect.stamp.frame}};
    return DrawablesIntersect(element.intersect, standing, kAtStart) != 0;
}

/// Nothing can be placed inside something else.
void DestroyIfEntering(ELEMENT& element)
{
    if (!element.has(ELEM_ENTERING))
        return;
    do_damage(element, element.hit_points);
    element.flags.set(ELEM_HIT);
    Die(element);
}

void StopAt(ELEMENT& element, POINT contact)
{
    element.next.location = PixelsToWorld(contact);
    // With both ends of the path at the contact, later tests in this frame find the element
    // standing there.
    element.intersect.stamp.origin = element.intersect.end = contact;
}

void RunCollisionFunctions(ELEMENT& first, ELEMENT& second, const Contact& contact)
{
    if (first.collision)
        first.collision(first, second, contact);
    if (second.collision)
        second.collision(second, first, {contact.other, contact.own});
}

/// The meeting of the element being tested with one other. Each step returns whether the element
/// has been stopped.
class Meeting {
public:
    Meeting(ELEMENT& element, ELEMENT& other, Sweep sweep)
        : element_(element), other_(other), sweep_(sweep)
    {
    }

    bool resolve(int timeLimit)
    {
        // Goes round again only after an image change was undone. Two rounds of undoing at most
        // give both elements their current images back, and an overlap that remains then goes to
        // crushNewcomers.
        for (;;) {
            const int time = DrawablesIntersect(element_.intersect, other_.intersect, timeLimit);
            if (time == 0)
                return false;
            if (time > kAtStart || EitherTimed(element_, other_))
                return strike(time);

            // Two lasting things that overlap from the start.
            if (element_.has(ELEM_HIT) && !TouchesWhereItEnds(element_, other_)) {
                resumeCourses();
                return false;
            }
            if (!ChangedImage(element_) && !ChangedImage(other_))
                return crushNewcomers();
            UndoImageChange(element_);
            UndoImageChange(other_);
        }
    }

private:
    void resumeCourses()
    {
        AimIntersect(element_);
        AimIntersect(other_);
    }

    bool crushNewcomers()
    {
        DestroyIfEntering(other_);
        // Read before the element is destroyed, since its death function may change the flags. If
        // neither of the two is entering, both carry on along their paths through each other.
        const bool entering = element_.has(ELEM_ENTERING);
        DestroyIfEntering(element_);
        resumeCourses();
        return entering;
    }

    // Looks for a contact of either element that comes before this one. For a contact at time 9
    // both searches get a limit of 8, so the limit shrinks with each nested search. The element
    // has already been tested against what precedes `other_`, so its search starts behind it. An
    // entering `other_` is tested from the head of the list.
    bool eitherStopsBefore(int time)
    {
        const bool otherWasHit = other_.has(ELEM_HIT);
        if (!element_.has(ELEM_HIT) && ProcessCollisions(other_.succ, element_, time - 1, sweep_))
            return true;
        ELEMENT* const start = other_.has(ELEM_ENTERING) ? disp_q.head : element_.succ;
        return !otherWasHit && ProcessCollisions(start, other_, time - 1, sweep_);
    }

    bool strike(int time)
    {
        // The intersection test has left the points of contact in the two `end` fields. They are
        // saved here, before resumeCourses points both paths back at the full move.
        const Contact contact{element_.intersect.end, other_.intersect.end};
        resumeCourses();
        // An earlier contact cancels this one. The caller then goes on down the list and reports
        // from ELEM_HIT whether the element was stopped.
        if (time > kAtStart && eitherStopsBefore(time))
            return false;

        const bool wasHit = element_.has(ELEM_HIT);
        const bool otherWasHit = other_.has(ELEM_HIT);
        // Noted before the collision functions run, as they may change the flags.
        const bool bounces = !EitherTimed(element_, other_);
        // A ship's collision function runs before that of whatever it meets, so the roles and the
        // contact points are swapped if the ship is `other_`.
        if (other_.isShip())
            RunCollisionFunctions(other_, element_, {contact.other, contact.own});
        else
            RunCollisionFunctions(element_, other_, contact);

        if (other_.has(ELEM_HIT) && !otherWasHit)
            StopAt(other_, contact.other);
        if (!element_.has(ELEM_HIT)) {
            // A collision function may have left the element no longer solid. Marking it as hit
            // ends its search.
            element_.flags.set(ELEM_HIT, !element_.isSolid());
        } else if (!wasHit) {
            StopAt(element_, contact.own);
            if (bounces)
                bounce();
            return true;
        }
        return element_.has(ELEM_HIT);
    }

    // The new courses may cross elements that were already passed over, so both are tested against
    // the whole list again, for the full time.
    void bounce()
    {
        collide(element_, other_);
        ProcessCollisions(disp_q.head, element_, kMaxCollisionTime, sweep_);
        ProcessCollisions(disp_q.head, other_, kMaxCollisionTime, sweep_);
    }

    ELEMENT& element_;
    ELEMENT& other_;
    Sweep sweep_;
};

} // namespace

void PreProcess(ELEMENT& element, Sweep sweep)
{
    if (element.has(ELEM_PRE_DONE))
        return;
    if (element.life_span == 0)
        Die(element);
    if (!element.has(ELEM_VANISHING))
        Live(element);

    element.flags.clear(ELEM_HIT);
    element.flags.set(ELEM_PRE_DONE);
    // A latecomer was placed beside things that had been scrolled, so it must not be scrolled
    // again.
    element.flags.set(ELEM_POST_DONE, sweep == Sweep::Late);
}

bool ProcessCollisions(ELEMENT* start, ELEMENT& element, int timeLimit, Sweep sweep)
{
    for (ELEMENT* next = start; next;) {
        ELEMENT& other = *next;
        // PostProcess has cleared ELEM_PRE_DONE on these, so without this check a late sweep would
        // make them live a second time in the frame.
        const bool finished = sweep == Sweep::Late && other.has(ELEM_POST_DONE);
        if (!finished)
            PreProcess(other, sweep);
        // Read after PreProcess, so that an element which a callback has just inserted behind this
        // one is met too.
        next = other.succ;
        if (MayCollide(element, other) && Meeting(element, other, sweep).resolve(timeLimit))
            return true;
    }
    return element.has(ELEM_HIT);
}

} // namespace ovn
