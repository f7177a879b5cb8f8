/*
 * Small building blocks for element callbacks. Pictures are changed in `next` and marked with
 * ELEM_REDRAW, by which contacts.cpp knows to renew the collision image. The death functions work
 * by undoing the vanishing that has just been set.
 */
#include "game/battle/effects.h"

namespace ovn {

void ShowFrame(ELEMENT& element, FrameIndex index)
{
    element.next.image = SetAbsFrameIndex(element.next.image, index);
    element.flags.set(ELEM_REDRAW);
}

void StepFrame(ELEMENT& element, int step)
{
    // Counts from the current image, so calling this twice in a frame does not step twice.
    element.next.image = SetRelFrameIndex(element.current.image, step);
    element.flags.set(ELEM_REDRAW);
}

void CycleFrames(ELEMENT& element, int first, int last)
{
    const int index = GetFrameIndex(element.current.image);
    // With frames 2 to 5, 4 leads to 5 and 5 back to 2.
    ShowFrame(element, index < last ? index + 1 : first);
}

void ShowImages(ELEMENT& element, const ImageSet& images, FrameIndex index)
{
    element.next = Showing(images, index, element.next.location);
    element.flags.set(ELEM_REDRAW);
}

void animation_preprocess(ELEMENT& element)
{
    // `turn_wait` is the running count and `thrust_wait` the pause it restarts from: a pause of 2
    // gives a new picture every third frame.
    if (EveryPause(element.turn_wait, element.thrust_wait))
        StepFrame(element);
}

ELEMENT Animation(const STATE& start, int frameCount, int side)
{
    return {.preprocess = animation_preprocess,
            .side = side,
            .flags = kEffectFlags,
            .life_span = ToWord(frameCount),
            .primitive = kStampPrimitive,
            .current = start};
}

void Revive(ELEMENT& element, int life)
{
    element.life_span = ToWord(life);
    // Without this FinishElements would erase the element in this same frame, whatever its life.
    element.flags.clear(ELEM_VANISHING);
}

void FadeThrough(ELEMENT& element, std::span<const COLOR> colors)
{
    // With three colours the first two deaths show the second and third, and the third death
    // returns without reviving, so the element goes.
    if (++element.color_cycle >= colors.size())
        return;
    element.primitive.color = colors[element.color_cycle];
    element.flags.set(ELEM_REDRAW);
    Revive(element);
}

ELEMENT* LeaveTrail(STARSHIP* parent, const STATE& state, const PRIMITIVE& look,
                    ElementFunction fade)
{
    // ELEM_PRE_DONE keeps the puff from living in this frame. Nothing will then copy `current` to
    // `next`, so both are given.
    return PrependElement({.death = fade,
                           .parent = parent,
                           .side = kNeutralSide,
                           .flags = kEffectFlags | ELEM_PRE_DONE,
                           .thrust_wait = 1,
                           .primitive = look,
                           .current = state,
                           .next = state});
}

ELEMENT* StartTimer(ELEMENT& source, ElementFunction action, int delay)
{
    const STATE place{source.next.location};
    return AppendElement({.death = action,
                          .parent = source.parent,
                          .target = &source,
                          .side = source.side,
                          .flags = kEffectFlags,
                          .life_span = ToWord(delay),
                          .current = place,
                          .next = place});
}

} // namespace ovn
