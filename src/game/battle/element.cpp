/*
 * Makes, links and removes the elements of disp_q, and answers questions about their pictures,
 * contacts and distances. A new element is allocated, filled and only then linked in. Removal
 * unlinks it before its slot is freed.
 */
#include "game/battle/element.h"

#include "game/shell/sounds.h"

namespace ovn {

bool ELEMENT::isHidden() const
{
    if (primitive.type == PrimitiveType::FilledStamp)
        return primitive.color == kCloakColor || primitive.color == kOwnCloakColor;
    return primitive.type == PrimitiveType::None;
}

// Gives null when no slot is free. The element is not in the list yet, so the caller must insert
// it or hand it back to FreeElement.
ELEMENT* AllocElement(const ELEMENT& value)
{
    ELEMENT* element = AllocLink(disp_q);
    if (element)
        *element = value;
    return element;
}

ELEMENT* InsertElement(const ELEMENT& value, ELEMENT* before)
{
    ELEMENT* element = AllocElement(value);
    if (element)
        InsertQueue(disp_q, *element, before);
    return element;
}

ELEMENT* AppendElement(const ELEMENT& value)
{
    return InsertElement(value, nullptr);
}

// In an empty list the head is null, which makes this the same as appending.
ELEMENT* PrependElement(const ELEMENT& value)
{
    return InsertElement(value, disp_q.head);
}

void FreeElement(ELEMENT* element)
{
    if (element)
        FreeLink(disp_q, *element);
}

void RemoveElement(ELEMENT& element)
{
    // Done while the element still exists, since its slot may later be given to another one.
    if (optStereoSFX)
        RemoveSoundsForObject(&element);
    RemoveQueue(disp_q, element);
}

void EraseElement(ELEMENT& element)
{
    RemoveElement(element);
    FreeElement(&element);
}

void Vanish(ELEMENT& element)
{
    element.hit_points = 0;
    element.life_span = 0;
    // Without a death function nothing can revive the element or leave something in its place.
    element.death = nullptr;
    element.flags.set(ELEM_VANISHING | ELEM_NO_CONTACT);
}

void SetUpElement(ELEMENT& element)
{
    // Overwrites `next`, so the maker of an entering element has to put its place and picture in
    // `current`.
    element.next = element.current;
    if (element.isSolid())
        RefreshIntersect(element);
}

void RefreshIntersect(ELEMENT& element)
{
    element.intersect.stamp = {WorldToPixels(element.current.location),
                               CollisionImage(element.next)};
    element.intersect.end = WorldToPixels(element.next.location);
}

FRAME CollisionImage(const STATE& state)
{
    // Depends on the state alone and not on the picture chosen for the view, which may differ
    // between peers.
    return state.farray ? (*state.farray)[GetFrameIndex(state.image)] : state.image;
}

void Untarget(const ELEMENT& element)
{
    for (ELEMENT& tracker : disp_q) {
        if (tracker.target == &element)
            tracker.target = nullptr;
    }
}

bool CanTouch(const ELEMENT& element, const ELEMENT& other)
{
    // Holds only the flags that both have: an element already hit can still be met by one that is
    // not. The solidity of `element` itself is left to the caller.
    const ElementFlags shared = element.flags & other.flags;
    return other.isSolid() && !shared.has(ELEM_HIT) &&
           !(shared.has(ELEM_SKIP_KIN) && element.parent == other.parent) &&
           (element.mass != 0 || other.mass != 0);
}

POINT WayBetween(const ELEMENT& from, const ELEMENT& to)
{
    // `from` alone decides whether both places are taken after or before this frame's move, so the
    // two are never mixed.
    return ShortestWay(from.has(ELEM_PRE_DONE) ? to.next.location - from.next.location
                                               : to.current.location - from.current.location);
}

} // namespace ovn
