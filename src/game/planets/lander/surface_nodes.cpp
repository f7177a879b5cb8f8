/*
 * Turns the generated nodes of a world into objects on its surface, with the geometry and
 * animation they need there. Generation goes through life, energy and minerals, skips what has
 * been retrieved, scales map locations up to the surface and gives each remaining node its
 * picture. Life forms also get hit points and load their species' graphics into the same result
 * that holds the node list. The position helpers treat the surface as a band that joins at its
 * sides.
 */
#include "game/planets/lander/surface_nodes.h"

#include "game/adventure/flagship/pictures.h"
#include "game/battle/dice.h"
#include "game/planets/generator_table.h"
#include "game/planets/lander/creatures.h"
#include "game/shell/menu_keys.h"

namespace ovn {
namespace {

constexpr int kNodePause = 4;

/// The node's first frame in MiscDataFrame.
int FirstPicture(const SurfaceNode& node)
{
    // Minerals have five frames to a class, so class 2 starts at 8 + 5 * 2 = 18.
    constexpr int kEnergyDots = 0;
    constexpr int kLifeDots = 4;
    constexpr int kMinerals = 8;
    constexpr int kFramesPerClass = 5;
    if (node.scan == kMineralScan)
        return kMinerals + kFramesPerClass * ElementClass(node.data.type);
    return node.scan == kEnergyScan ? kEnergyDots : kLifeDots;
}

void BringToLife(SurfaceNode& node, SurfaceNodes& nodes)
{
    const int species = node.data.type;
    if (!nodes.lifeCan)
        nodes.lifeCan = LoadGraphicInstance("graphics.lifecan");
    // Looking up the species makes an empty entry the first time, so later members of a herd share
    // the drawable loaded here.
    DRAWABLE& frames = nodes.lifeForms[species];
    if (!frames)
        frames = LoadGraphicInstance("graphics.life." + std::to_string(species));

    const Creature& creature = CreatureData.at(species);
    // Creatures that move start at a fresh random place, while those with speed 0 stay where the
    // map shows them.
    if (creature.speed != 0)
        node.location = GenerateRandomLocation() * kSurfaceScale;
    node.hitPoints = creature.hitPoints;
    // A random first frame keeps a herd from moving in step. The bound is held at 1 or more in
    // case there are no frames.
    node.animation = {frames[RandomBelow(std::max(frames.count(), 1))], kNodePause};
}

} // namespace

POINT OntoSurface(POINT point)
{
    return {Wrapped(point.x, kSurfaceSize.width), std::clamp(point.y, 0, kSurfaceSize.height - 1)};
}

POINT SurfaceWay(POINT from, POINT to)
{
    constexpr int kHalf = kSurfaceSize.width / 2;
    // Shifting by half the width before wrapping, and back after, brings x into the range from
    // -half to just under half. If the width were 1000, going from 990 to 10 would give 20 rather
    // than -980.
    return {Wrapped(to.x - from.x + kHalf, kSurfaceSize.width) - kHalf, to.y - from.y};
}

bool Animation::advance()
{
    // The count is tested before it drops, so a pause of 4 shows a new picture on every fifth
    // call, and a pause of 0 on every call.
    if (wait-- > 0)
        return false;
    wait = pause;
    frame = IncFrameIndex(frame);
    return true;
}

FRAME ScanDot(const SurfaceNode& node, int growth)
{
    // A deposit's dot stops growing at its size class plus one, so class 0 stops at the second
    // frame; other nodes use all four.
    const int fullGrown = node.scan == kMineralScan ? node.data.sizeClass + 1 : 3;
    return MiscDataFrame[FirstPicture(node) + std::min(growth, fullGrown)];
}

SurfaceNodes GeneratePlanetSide(SOLARSYS_STATE& state)
{
    SurfaceNodes nodes;
    if (state.currentWorld->shielded())
        return nodes;

    // The list's front is drawn on top, so this order puts life over energy sources, and those
    // over minerals.
    for (const ScanType scan : {kLifeScan, kEnergyScan, kMineralScan}) {
        const NodeList generated = callGenerateForScanType(state, *state.currentWorld, scan);
        for (int number = static_cast<int>(generated.size()) - 1; number >= 0; --number) {
            // The number is both the index in the generated list and the bit in the mask, so taken
            // nodes are skipped without renumbering the rest.
            if (isNodeRetrieved(state.worldInfo, scan, number))
                continue;
            const NODE& data = generated[number];
            SurfaceNode node{scan, number, data, data.location * kSurfaceScale};
            // A mineral lies on the surface as the frame after its full-grown dot: size class 1
            // has its dot at offset 2 and its surface picture at 3.
            if (scan == kLifeScan)
                BringToLife(node, nodes);
            else if (scan == kEnergyScan)
                node.animation = {state.worldInfo.energyNodeFrames.first(), kNodePause};
            else
                node.animation = {IncFrameIndex(ScanDot(node))};
            nodes.list.push_back(node);
        }
    }
    return nodes;
}

} // namespace ovn
