/*
 * Aims shots, picks targets and turns elements into animations of a given length, for the designs'
 * weapon code to share.
 */
#include "game/ships/armament.h"

#include "game/battle/effects.h"

namespace ovn {

ELEMENT* ForwardShot(const ELEMENT& ship, MISSILE_INIT missile)
{
    // Overwrites whatever the caller put in these two fields.
    missile.facing = missile.image_index = ship.parent->facing;
    return initialize_missile(ship, missile);
}

bool IsHostileTo(const ELEMENT& ship, const ELEMENT& other)
{
    return other.side != ship.side && other.side != kNeutralSide && CanTouch(ship, other) &&
           !other.isHidden();
}

bool HasJustFired(const ELEMENT& ship, PrimitiveType type)
{
    // Looks only at the tail of the queue, so it must be called before anything else is appended
    // behind the shot.
    const ELEMENT& last = *disp_q.tail;
    return ship.parent->holds(kWeapon) && &last != &ship && last.parent == ship.parent &&
           last.has(ELEM_ENTERING) && last.primitive.type == type;
}

void RestyleBlast(ELEMENT* blast, const ImageSet& images, int first, int frameCount)
{
    if (!blast)
        return;
    blast->current = Showing(images, first, blast->current.location);
    blast->life_span = ToWord(frameCount);
    blast->preprocess = animation_preprocess;
}

void PlayOut(ELEMENT& element, int frameCount)
{
    Revive(element, frameCount);
    element.flags.set(ELEM_TIMED | ELEM_NO_CONTACT | ELEM_REDRAW);
    element.turn_wait = element.thrust_wait = 0;
    element.preprocess = animation_preprocess;
    // Without its old callbacks the element cannot die a second time through the same handler.
    element.postprocess = element.death = nullptr;
    element.collision = nullptr;
}

void SlowControls(Characteristics& characteristics)
{
    // Stops at 255, because a byte would wrap to 0 and end the wait altogether.
    for (std::uint8_t* wait : {&characteristics.turn_wait, &characteristics.thrust_wait})
        *wait = ToByte(std::min(*wait + 1, UINT8_MAX));
}

} // namespace ovn
