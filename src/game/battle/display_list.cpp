/*
 * Runs a battle frame in two passes over disp_q. MoveAndCollide moves everything and shows the
 * ships to the camera, which then settles on one view for the frame. FinishElements scrolls,
 * erases or completes each element by that view and gathers what is visible in `display.drawList`.
 * Drawing comes last and may be skipped, but both passes run in full regardless, so the battle's
 * course does not hang on what is shown.
 */
#include "game/battle/display_list.h"

#include "game/adventure/hyperspace.h"
#include "game/battle/battle.h"
#include "game/battle/contacts.h"
#include "game/battle/star_field.h"
#include "game/shell/options.h"
#include "game/shell/sounds.h"
#include "game/state/activity.h"

namespace ovn {
namespace {

struct {
    Camera camera;
    std::vector<const ELEMENT*> drawList;
    int framesUntilDrawn = 1;
} display;

bool CanBeStopped(const ELEMENT& element)
{
    return element.isSolid() && !element.has(ELEM_HIT);
}

bool HasStarField()
{
    return InCombat() || GameActivity.is(ACT_HYPERSPACE);
}

/// Each element is tested against those after it, so that every pair is tested once.
void MoveAndCollide()
{
    for (ELEMENT* next = disp_q.head; next;) {
        ELEMENT& element = *next;
        PreProcess(element, Sweep::Main);
        // Read after PreProcess, so that elements which its callbacks add behind this one are
        // still reached. Those put in front of it are left to CatchUp.
        next = element.succ;
        if (CanBeStopped(element))
            ProcessCollisions(next, element, kMaxCollisionTime, Sweep::Main);
        if (element.isShip())
            display.camera.watch(element.next.location);
    }
}

void CatchUp(ELEMENT& first)
{
    for (ELEMENT* element = &first; element; element = element->succ) {
        PreProcess(*element, Sweep::Late);
        // The search starts at the head because the elements there were finished before this one
        // existed and have not been tested against it.
        if (CanBeStopped(*element))
            ProcessCollisions(disp_q.head, *element, kMaxCollisionTime, Sweep::Late);
    }
}

void ChoosePicture(ELEMENT& element, const View& view)
{
    const ImageSet* images = element.next.farray;
    if (!images) {
        element.primitive.frame = element.next.image;
        return;
    }
    const int index = GetFrameIndex(element.next.image);
    const int size = view.imageSize();
    // The frame shown before is kept, so that the mipmap is set again only when the picture or the
    // zoom has changed.
    const FRAME shown = std::exchange(element.primitive.frame, images->inSize(size, index));

    const bool blendsSizes = optMeleeScale == MeleeScale::Smooth && view.imageScale() != kUnitScale;
    if (blendsSizes && (view.zoomed || shown != element.primitive.frame)) {
        // A higher size number means a smaller picture: size 1 is blended with size 2. If there is
        // no other picture to blend with, the same frame comes back and is left alone.
        const FRAME smaller = images->inSize(size + 1, index);
        if (smaller != element.primitive.frame)
            SetFrameMipmap(element.primitive.frame, smaller);
    }
}

/// Scrolls and wraps in every frame, not only when the view changes: the view differs between
/// peers.
void Place(ELEMENT& element, POINT scroll, const View& view)
{
    PRIMITIVE& primitive = element.primitive;
    if (primitive.type == PrimitiveType::Line) {
        const POINT start = WrapIntoArena(element.current.location + scroll);
        // The end moves by as much as the start and is not wrapped itself, or a line across the
        // edge would be drawn right through the arena. In an arena 1000 wide, a line from 990 to
        // 1010 scrolled by 20 runs from 10 to 30.
        element.next.location += start - element.current.location;
        primitive.origin = view.toWindow(start);
        primitive.end = view.toWindow(element.next.location);
        return;
    }
    element.next.location = WrapIntoArena(element.next.location + scroll);
    primitive.origin = view.toWindow(element.next.location);
    ChoosePicture(element, view);
}

void PostProcess(ELEMENT& element, const View& view)
{
    Place(element, element.has(ELEM_POST_DONE) ? POINT{} : view.scroll, view);
    if (element.postprocess)
        element.postprocess(element);

    // Comes after the callback, so that what it changes in `next` is carried into the coming
    // frame.
    element.current = element.next;
    if (element.isSolid())
        element.intersect.stamp.origin = element.intersect.end =
            WorldToPixels(element.current.location);
    element.flags.clear(ELEM_ENTERING | ELEM_REDRAW | ELEM_PRE_DONE);
    element.flags.set(ELEM_POST_DONE);
    if (element.primitive.type != PrimitiveType::None)
        display.drawList.push_back(&element);
}

void FinishElements(const View& view)
{
    for (ELEMENT* next = disp_q.head; next;) {
        ELEMENT& element = *next;
        // Without the mark the element was made after the main sweep had passed its place. It and
        // those behind it must live and collide before any of them is finished.
        if (!element.has(ELEM_PRE_DONE))
            CatchUp(element);
        else
            element.flags.clear(element.has(ELEM_HIT) ? ELEM_HIT : ELEM_JAMMED);

        if (element.has(ELEM_VANISHING)) {
            next = element.succ;
            EraseElement(element);
        } else {
            PostProcess(element, view);
            next = element.succ;
        }
    }
}

bool IsFrameDue()
{
    // With `draw_every` at 3, the count starts at 1, so the first frame is drawn, the next two are
    // skipped and the fourth is drawn.
    if (nth_frame.draw_every == 0 || --display.framesUntilDrawn > 0)
        return false;
    display.framesUntilDrawn = nth_frame.draw_every;
    return true;
}

void Draw(const View& view, ClearFirst clear)
{
    if (clear == ClearFirst::Yes)
        ClearDrawable();
    if (HasStarField())
        DrawGalaxy();
    const ScaleGuard scale(view.imageScale());
    for (const ELEMENT* element : display.drawList)
        DrawPrimitive(element->primitive);
}

} // namespace

void InitDisplayList()
{
    ReinitQueue(disp_q);
    display = {};
    // Has to follow the reset, which replaces the vector.
    display.drawList.reserve(kMaxElements);
}

void RedrawQueue(ClearFirst clear)
{
    SetContext(StatusContext);
    MoveAndCollide();

    View view = display.camera.settle();
    // MoveSIS may alter the scroll, so it is asked before the stars and the elements are moved by
    // it.
    if (GameActivity.is(ACT_HYPERSPACE) && view.scroll != POINT{})
        view.scroll = MoveSIS(view.scroll);
    if (HasStarField())
        MoveGalaxy(view);

    FinishElements(view);
    if (optStereoSFX)
        UpdateSoundPositions();

    SetContext(SpaceContext);
    if (!GameActivity.is(ACT_MELEE) && GameActivity.has(ACTF_ABORT | ACTF_LOAD))
        MuteFrameSounds();
    else if (IsFrameDue())
        Draw(view, clear);
    FlushSounds();
    // Emptied even if nothing was drawn, as the elements pointed to may be erased in the next
    // frame.
    display.drawList.clear();
}

} // namespace ovn
