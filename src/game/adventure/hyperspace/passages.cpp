/*
 * Takes the flagship into and out of a flight, through stars, portals and meetings with fleets. A
 * collision that leads away calls Depart, which swaps the ship's hooks for an animation, and at
 * the animation's end EndFlight sets the next activity or the new place. On arrival the same
 * pictures run backwards until FinishArrival gives the hooks back. CurStarDescPtr and
 * GS_QUASI_STATE remember the star or portal that the flagship rests in, and the death functions
 * clear them once it has flown clear.
 */
#include "game/adventure/hyperspace/passages.h"

#include "game/adventure/hyperspace.h"
#include "game/adventure/hyperspace/roaming_fleets.h"
#include "game/adventure/hyperspace/scenery.h"
#include "game/adventure/star_lookup.h"
#include "game/adventure/universe.h"
#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/starship.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"

namespace ovn {
namespace {

/// The flagship's pictures after its facings show it dwindling.
constexpr int kFirstDwindlingFrame = kFacingCount;

/// No two stars are as near to each other as this.
constexpr int kStarTolerance = 5;

// Indexed by a star's place in QuasispaceStars(). The star at kVideziHome has no entry, since it
// leads to an encounter, so it has to be the last star in that list.
constexpr std::array<POINT, kQuasispaceStarCount - 1> kExits = {{{4091, 7748},
                                                                 {3184, 4906},
                                                                 {9211, 6104},
                                                                 {5673, 1207},
                                                                 {1910, 926},
                                                                 {8607, 151},
                                                                 {50, 1647},
                                                                 {6117, 4131},
                                                                 {5658, 9712},
                                                                 {2302, 3988},
                                                                 {112, 9409},
                                                                 {7752, 8906},
                                                                 {368, 6332},
                                                                 {9735, 3153},
                                                                 {5850, 6213}}};

const STAR_DESC* StarAt(POINT universe)
{
    return FindStar(nullptr, universe, kStarTolerance, kStarTolerance);
}

void EmergeAt(POINT universe, QuasiState space)
{
    PlaceFlagship(UniverseToLog(universe));
    GS_QUASI_STATE.set(space);
}

void EnterQuasispaceStar()
{
    GlobData.autopilot = kNowhere;
    CurStarDescPtr = StarAt(FlagshipPosition());
    if (!CurStarDescPtr)
        return;
    if (CurStarDescPtr->position() == kVideziHome)
        return GameActivity.raise(ACTF_GO_ENCOUNTER);
    // The star's place in the array is its index into kExits, so the two have to keep the same
    // order.
    const auto exit = static_cast<int>(CurStarDescPtr - QuasispaceStars().data());
    EmergeAt(QuasispaceExit(exit), QuasiState::Hyperspace);
}

void EnterStar()
{
    GlobData.ip_planet = GlobData.in_orbit = 0;
    if (InQuasispace())
        return EnterQuasispaceStar();
    GameActivity.raise(ACTF_GO_SOLAR_SYSTEM);
    Story.escapeCounter.clear();
}

/// The flagship comes out resting in the portal at the far side, so that it is not taken straight
/// back. Through the pocket door while the monthly portal is shut, there is none to rest in.
void PassThroughPortal()
{
    GlobData.autopilot = kNowhere;
    if (InQuasispace())
        return EmergeAt(kPortalInHyperspace, QuasiState::HyperspaceInPortal);
    GS_SPAWNED_PORTAL.clear();
    EmergeAt(kPortalInQuasispace,
             GS_PORTAL_COUNTER == 0 ? QuasiState::Quasispace : QuasiState::QuasispaceInPortal);
}

void EndFlight(Departure departure)
{
    ReleaseFleets();
    // With this flag gone, hyper_collision starts no second departure and hyper_death leaves
    // CurStarDescPtr alone.
    GameActivity.clear(ACTF_BATTLE_ON);
    if (departure == Departure::ToFleet) {
        // Only a meeting keeps the facing, since the flight resumes from the same place
        // afterwards. A star or portal sets it to 0 instead.
        SaveSisHyperState();
        return GameActivity.raise(ACTF_GO_ENCOUNTER);
    }
    GlobData.ship_facing = 0;
    GS_OZEVARI_CALL.clear();
    if (departure == Departure::ToStar)
        EnterStar();
    else
        PassThroughPortal();
}

void unhyper_transition(ELEMENT& flagship)
{
    // The pictures run upward: through the remaining facings until the last wraps to 0, then from
    // 0 to the first dwindling one and on to the end. Every departure thus dwindles from the same
    // facing.
    const int shown = GetFrameIndex(flagship.current.image);
    if (shown == 0) {
        ShowFrame(flagship, kFirstDwindlingFrame);
    } else if (shown < kFirstDwindlingFrame) {
        ShowFrame(flagship, NormalizeFacing(shown + 1));
    } else if (shown + 1 < GetFrameCount(flagship.current.image)) {
        ShowFrame(flagship, shown + 1);
    } else {
        // Depart has put the departure in turn_wait, which is free for this while the ship's own
        // hooks are detached.
        EndFlight(static_cast<Departure>(flagship.turn_wait));
        flagship.velocity = {};
        // Keeps the flagship from being drawn in what remains of the flight.
        flagship.primitive.type = PrimitiveType::None;
    }
}

/// ELEM_JAMMED marks the flagship as having only just come.
void FinishArrival(ELEMENT& flagship)
{
    flagship.preprocess = ship_preprocess;
    flagship.postprocess = ship_postprocess;
    flagship.flags.clear(ELEM_NO_CONTACT);
    flagship.flags.set(ELEM_JAMMED);
    flagship.current = flagship.next;
    SetUpElement(flagship);
}

void Arrive(ELEMENT& flagship)
{
    const int shown = GetFrameIndex(flagship.current.image);
    // The departure in reverse. For a ship at facing 3 the dwindling pictures count down, then
    // come facing 0, the highest facing, and so on down to 3, where the arrival ends.
    const int next = shown > kFirstDwindlingFrame    ? shown - 1
                     : shown == kFirstDwindlingFrame ? 0
                                                     : NormalizeFacing(shown - 1);
    ShowFrame(flagship, next);
    if (next == flagship.parent->facing)
        FinishArrival(flagship);
}

// Clearing the ship's hooks leaves the player without control, and ELEM_NO_CONTACT keeps stars and
// portals from catching the flagship halfway. FinishArrival undoes both.
void TakeControl(ELEMENT& flagship, ElementFunction animation)
{
    flagship.flags.set(ELEM_NO_CONTACT);
    flagship.preprocess = animation;
    flagship.postprocess = nullptr;
}

/// While it dwindles away or takes shape the flagship touches nothing, yet it has not moved off.
bool IsFlagshipOutOfReach()
{
    const STARSHIP* flagship = race_q[0].head;
    return flagship && flagship->ship_element && flagship->ship_element->has(ELEM_NO_CONTACT);
}

bool IsIdle(const ELEMENT& flagship)
{
    return !IsMoving(flagship.velocity) &&
           !flagship.parent->holds(kTurning | kThrust | kWeapon | kUseSpecial);
}

} // namespace

bool hyper_transition(ELEMENT& flagship)
{
    if (LastActivity & ACTF_LOAD) {
        // A loaded game goes on where it was saved, without an arrival. The flag is cleared here
        // so that the next flight plays one, and not earlier, because LoadHyperspace reads it to
        // choose what to redraw.
        LastActivity &= static_cast<ActivityWord>(~ACTF_LOAD);
        FinishArrival(flagship);
        return false;
    }
    TakeControl(flagship, Arrive);
    // Starts at the smallest picture, from which Arrive counts down.
    ShowFrame(flagship, GetFrameCount(flagship.current.image) - 1);
    return true;
}

void Depart(ELEMENT& flagship, const ELEMENT& goal, Departure departure)
{
    TakeControl(flagship, unhyper_transition);
    flagship.turn_wait = static_cast<std::uint8_t>(departure);

    // From facing f it takes NormalizeFacing(-f) steps to reach 0, and then one for each dwindling
    // picture. The way to the goal divided by that sum lets the flagship reach it as it vanishes:
    // 400 units in 20 steps are 20 a frame. The floor of 1 guards the division.
    const int turning = NormalizeFacing(-flagship.parent->facing);
    const int dwindling = GetFrameCount(flagship.current.image) - kFirstDwindlingFrame;
    const POINT way = goal.next.location - flagship.next.location;
    SetVelocityComponents(flagship.velocity,
                          way * kVelocityScale / std::max(turning + dwindling, 1));
}

POINT QuasispaceExit(int index)
{
    return kExits.at(index);
}

bool IsRestingInPortal()
{
    return GS_QUASI_STATE == QuasiState::HyperspaceInPortal ||
           GS_QUASI_STATE == QuasiState::QuasispaceInPortal;
}

void hyper_collision(ELEMENT& star, ELEMENT& other, const Contact&)
{
    if (!other.isShip() || GS_SPAWNED_PORTAL != 0)
        return;
    // The element does not say which star it shows, so the star is found again by its place.
    const STAR_DESC* touched = StarAt(ElementToUniverse(star));
    if (!touched)
        return;

    // The flagship stays out of a star that it has just left, that it appears upon, or that it
    // touches while idle. Making the star current and jamming it means that the flagship has to
    // fly clear before the star can take it in.
    if (touched == CurStarDescPtr || other.has(ELEM_ENTERING) || IsIdle(other)) {
        CurStarDescPtr = touched;
        star.flags.set(ELEM_HIT | ELEM_JAMMED);
        return;
    }
    // An autopilot set for another place carries the flagship across stars on its way, while the
    // star that is its goal still takes it in.
    const bool passingBy =
        GlobData.autopilot != kNowhere && GlobData.autopilot != touched->position();
    if (passingBy || !GameActivity.has(ACTF_BATTLE_ON))
        return;
    CurStarDescPtr = touched;
    star.flags.set(ELEM_HIT);
    Depart(other, star, Departure::ToStar);
}

void hyper_death(ELEMENT& star)
{
    // ELEM_JAMMED is set by a touch that keeps the star current. Without it the flagship is clear,
    // and the star can be entered again.
    if (!star.has(ELEM_JAMMED) && GameActivity.has(ACTF_BATTLE_ON))
        CurStarDescPtr = nullptr;
}

/// Whatever touches a portal goes through it, unless it rests there, having come out of it.
void videzi_space_collision(ELEMENT& portal, ELEMENT& other, const Contact&)
{
    if (!other.isShip())
        return;
    // Set even when nobody departs, because videzi_space_death takes a portal without ELEM_JAMMED
    // for one that the flagship has left.
    portal.flags.set(ELEM_HIT | ELEM_JAMMED);
    if (!IsRestingInPortal())
        Depart(other, portal, Departure::ToPortal);
}

/// The rest is over once the flagship is clear of the portal, or the portal has shut. A meeting
/// does not end it: the flagship comes back to the place where it was met.
void videzi_space_death(ELEMENT& portal)
{
    const bool left = !portal.has(ELEM_JAMMED) && !IsFlagshipOutOfReach();
    // Only the resting part of the state is dropped: the flagship stays in the same space, and the
    // next touch of a portal takes it through.
    if (left || GS_PORTAL_COUNTER == 0)
        GS_QUASI_STATE.set(InQuasispace() ? QuasiState::Quasispace : QuasiState::Hyperspace);
}

} // namespace ovn
