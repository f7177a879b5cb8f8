// Everything that moves or is drawn in a battle, in hyperspace, in a star system or on a planet is
// an ELEMENT of the display list. docs/battle.md tells how a frame treats them.

#pragma once

#include "game/battle/angles.h"
#include "game/battle/arena.h"
#include "game/battle/counters.h"
#include "game/battle/dice.h"
#include "game/battle/flag_set.h"
#include "game/battle/image_set.h"
#include "game/battle/velocity.h"
#include "game/state/queue.h"
#include "libs/graphics/collision.h"
#include "libs/graphics/draw.h"

namespace ovn {

struct ELEMENT;
struct IP_GROUP;
struct STARSHIP;

using ElementFlags = FlagSet<ELEMENT>;

inline constexpr ElementFlags ELEM_SHIP{0x0004};
inline constexpr ElementFlags ELEM_ENTERING{0x0008};  ///< New this frame.
inline constexpr ElementFlags ELEM_VANISHING{0x0010}; ///< Freed at the end of this frame.
inline constexpr ElementFlags ELEM_REDRAW{0x0020};    ///< Its picture or place has changed.
inline constexpr ElementFlags ELEM_NO_CONTACT{0x0040};
inline constexpr ElementFlags ELEM_HIT{0x0080};      ///< Has collided this frame.
inline constexpr ElementFlags ELEM_SKIP_KIN{0x0100}; ///< Passes through its like of one parent.
inline constexpr ElementFlags ELEM_JAMMED{0x0200};   ///< Has touched something without moving.
inline constexpr ElementFlags ELEM_TIMED{0x0400};    ///< Its life span runs down.
inline constexpr ElementFlags ELEM_PRE_DONE{0x0800};
inline constexpr ElementFlags ELEM_POST_DONE{0x1000};
inline constexpr ElementFlags ELEM_STILL{0x2000}; ///< Its velocity is not applied.
inline constexpr ElementFlags ELEM_CREW_POD{0x4000};
inline constexpr ElementFlags ELEM_BACKGROUND{0x8000}; ///< Left out of the checksum.

/// Those of a new element that touches nothing and ends by itself.
inline constexpr ElementFlags kEffectFlags = ELEM_ENTERING | ELEM_NO_CONTACT | ELEM_TIMED;

inline constexpr int kMaxElements = 150;
inline constexpr int kNeutralSide = -1;

/// From this mass on, an element is not moved by collisions and attracts lighter ones.
inline constexpr int kImmovableMass = 100;

/// A ship that is heavier than this is fleeing, or out of the fight for some other reason.
inline constexpr int kMaxShipMass = 10;

/// The life span of an element that stays until it is destroyed. With more, shots do it no harm.
inline constexpr int kNormalLife = 1;

/// A silhouette in one of these hides its element from trackers, defences and the computer.
inline constexpr COLOR kCloakColor = kBlack;
inline constexpr COLOR kOwnCloakColor{0, 24, 222}; ///< Just visible, for the human at the keys.

/// Where an element is and how it looks, at one moment.
struct STATE {
    POINT location;
    FRAME image = nullptr;            ///< Of the large size, at every zoom.
    const ImageSet* farray = nullptr; ///< Null draws `image` itself.
};

inline STATE Showing(const ImageSet& images, FrameIndex index, POINT location)
{
    return {location, images[index], &images};
}

/// Where two elements were as they touched, in pixels.
struct Contact {
    POINT own;
    POINT other;
};

using ElementFunction = void (*)(ELEMENT& element);
using CollisionFunction = void (*)(ELEMENT& element, ELEMENT& other, const Contact& contact);

struct ELEMENT : LINK<ELEMENT> {
    // Any of these may be null.
    ElementFunction preprocess = nullptr;  ///< Before it moves.
    ElementFunction postprocess = nullptr; ///< After all motion and collisions.
    CollisionFunction collision = nullptr;
    ElementFunction death = nullptr; ///< Clearing ELEM_VANISHING there keeps the element.

    STARSHIP* parent = nullptr;
    IP_GROUP* group = nullptr; ///< In a star system, the ships that it stands for.
    ELEMENT* target = nullptr; ///< May outlive an element that vanished on impact.

    int side = 0; ///< Not always 0, 1 or kNeutralSide, so never an index.
    ElementFlags flags;
    bool obstacle = false; ///< Nothing may teleport onto it.
    bool teleporting = false;

    // These are checksummed, and each has several uses.
    std::uint16_t life_span = 0;  ///< At 0 it dies.
    std::uint16_t hit_points = 0; ///< A ship's crew.
    std::uint8_t mass = 0;        ///< A shot's damage.
    std::uint8_t turn_wait = 0;   ///< Frames until it turns, steers or shows its next picture.
    std::uint8_t thrust_wait = 0; ///< A shot's blast offset; an animation's pause between pictures.
    std::uint8_t color_cycle = 0;

    VELOCITY_DESC velocity;
    PRIMITIVE primitive; ///< Its type and colour are the element's; the frame sets the rest.
    STATE current;       ///< As last shown.
    STATE next;          ///< As it becomes this frame.
    INTERSECT_CONTROL intersect;

    /// Whether any of `mask` is set.
    [[nodiscard]] bool has(ElementFlags mask) const { return flags.has(mask); }
    [[nodiscard]] bool isShip() const { return has(ELEM_SHIP); }
    [[nodiscard]] bool isSolid() const { return !has(ELEM_VANISHING | ELEM_NO_CONTACT); }
    /// As heavy as a planet, and as indestructible.
    [[nodiscard]] bool isPlanet() const { return mass > kImmovableMass; }
    /// Not drawn, or cloaked.
    [[nodiscard]] bool isHidden() const;
    [[nodiscard]] int travelFacing() const { return AngleToFacing(velocity.travel_angle); }
};

inline constexpr PRIMITIVE kStampPrimitive{.type = PrimitiveType::Stamp};

constexpr PRIMITIVE PointPrimitive(COLOR color)
{
    return {.type = PrimitiveType::Point, .color = color};
}

constexpr PRIMITIVE SilhouettePrimitive(COLOR color)
{
    return {.type = PrimitiveType::FilledStamp, .color = color};
}

/// The display list, in the order of processing and drawing.
inline QUEUE<ELEMENT> disp_q{kMaxElements};

// Making and removing elements. When the pool is used up the result is null, and the caller does
// without.

/// A copy of `value` that is not linked yet.
ELEMENT* AllocElement(const ELEMENT& value = {});

/// Links a copy of `value` in front of `before`, or at the tail when that is null.
ELEMENT* InsertElement(const ELEMENT& value, ELEMENT* before);
ELEMENT* AppendElement(const ELEMENT& value);
ELEMENT* PrependElement(const ELEMENT& value);

/// For an element that is not linked, or null.
void FreeElement(ELEMENT* element);

/// Unlinks without freeing.
void RemoveElement(ELEMENT& element);

/// Unlinks and frees out of turn. Safe only for an element that the frame has not reached, such as
/// a blast just made; any other is given ELEM_VANISHING.
void EraseElement(ELEMENT& element);

/// Ends an element this frame, with no hit points left and without running its death function.
void Vanish(ELEMENT& element);

/// Makes `next` and the collision record agree with `current`.
void SetUpElement(ELEMENT& element);

/// Makes the collision record run from the current location to the next, with the next picture.
void RefreshIntersect(ELEMENT& element);

/// The large frame that has the number of the state's image.
FRAME CollisionImage(const STATE& state);

/// Makes everything that tracks `element` let go.
void Untarget(const ELEMENT& element);

/// Whether `other` is solid and nothing about the pair rules a collision out.
bool CanTouch(const ELEMENT& element, const ELEMENT& other);

/// The shortest way between two elements: as they will be when `from` has moved already this frame,
/// else as they were.
POINT WayBetween(const ELEMENT& from, const ELEMENT& to);

/// The first element that `matches`, from the head of the list; null when there is none.
template <typename Predicate>
ELEMENT* FindElement(Predicate matches)
{
    for (ELEMENT& element : disp_q) {
        if (matches(element))
            return &element;
    }
    return nullptr;
}

/// The same from the tail.
template <typename Predicate>
ELEMENT* FindLastElement(Predicate matches)
{
    ELEMENT* element = disp_q.tail;
    while (element && !matches(*element))
        element = element->pred;
    return element;
}

} // namespace ovn
