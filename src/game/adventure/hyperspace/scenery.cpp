/*
 * Holds the pictures and colours of hyperspace and quasispace, and converts between log units, the
 * arena and the universe. RaiseScenery swaps the ambient pictures into the battles' star field
 * slot, so StrikeScenery has to swap them back before a battle draws its stars or FreeHyperData
 * runs. In between, AmbientFrame and HyperElement read that slot, while the conversions depend on
 * the flagship's place in GlobData.sis.
 */
#include "game/adventure/hyperspace/scenery.h"

#include "game/adventure/hyperspace.h"
#include "game/adventure/universe.h"
#include "game/battle/arena.h"
#include "game/battle/space.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/graphics/color_map.h"
#include "libs/strings/string_table.h"

namespace ovn {
namespace {

constexpr COLOR kHyperspaceColor = {57, 0, 0};
constexpr COLOR kQuasispaceColor = {0, 214, 0};

struct Realm {
    ImageSet stars;
    StringTablePtr colors;
};

struct {
    ImageSet ambient; ///< Changes places with the battles' star field during a flight.
    Realm hyperspace;
    Realm quasispace;
} scenery;

const Realm& CurrentRealm()
{
    return InQuasispace() ? scenery.quasispace : scenery.hyperspace;
}

ImageSet LoadImages(std::string_view key)
{
    return {{LoadGraphicInstance(key)}};
}

} // namespace

void RaiseScenery()
{
    // StrikeScenery brings the ambient set back here, so later flights load nothing until
    // FreeHyperData has run.
    if (!scenery.ambient) {
        scenery = {
            LoadImages("graphics.ambient"),
            {LoadImages("graphics.hyperstars"), LoadStringTableInstance("colortable.hyperspace")},
            {LoadImages("graphics.quasispace"), LoadStringTableInstance("colortable.quasispace")}};
    }
    std::swap(scenery.ambient, Space.stars_in_space);
    SetContextBackGroundColor(InQuasispace() ? kQuasispaceColor : kHyperspaceColor);
    if (const StringTablePtr& colors = CurrentRealm().colors)
        SetColorMap(colors->entry(0).bytes());
}

void StrikeScenery()
{
    std::swap(scenery.ambient, Space.stars_in_space);
}

void FreeHyperData()
{
    scenery = {};
}

FRAME AmbientFrame(AmbientPicture picture)
{
    return Space.stars_in_space[picture];
}

const ImageSet& StarImages()
{
    return CurrentRealm().stars;
}

POINT FlagshipLog()
{
    return {GlobData.sis.log_x, GlobData.sis.log_y};
}

void PlaceFlagship(POINT log)
{
    GlobData.sis.log_x = log.x;
    GlobData.sis.log_y = log.y;
}

POINT LogToArena(POINT log)
{
    // A thing 40 log units right of the flagship lands 40 right of the arena's centre, before
    // wrapping at the arena's edges.
    return WrapIntoArena(log - FlagshipLog() + kArenaCenter);
}

POINT ElementToUniverse(const ELEMENT& element)
{
    return LogToUniverse(element.next.location - kArenaCenter + FlagshipLog());
}

ELEMENT HyperElement(POINT universe, FrameIndex picture, CollisionFunction collision)
{
    ELEMENT element{.collision = collision,
                    .side = kNeutralSide,
                    .flags = ELEM_TIMED | ELEM_REDRAW,
                    .life_span = 1,
                    .mass = 1,
                    .primitive = kStampPrimitive,
                    .current = Showing(StarImages(), picture, LogToArena(UniverseToLog(universe)))};
    SetUpElement(element);
    // Replaced after SetUpElement, so that the last ambient picture, and not the one on screen,
    // decides contact.
    element.intersect.stamp.frame = Space.stars_in_space[Space.stars_in_space.count() - 1];
    return element;
}

} // namespace ovn
