// What happens when the lander, or one of its shots, touches something.

#include "game/battle/dice.h"
#include "game/planets/generator_table.h"
#include "game/planets/lander.h"
#include "game/planets/lander/creatures.h"
#include "game/planets/lander/landing.h"
#include "game/planets/lander/radar_box.h"
#include "game/state/story.h"
#include "libs/graphics/collision.h"

namespace ovn {
namespace {

// The chance for each frame in which the lander stands in a quake or in lava.
constexpr int kGroundHarmPercent = 25;

/// The stamp's origin and `location` are points of the surface.
bool Touches(const STAMP& stamp, POINT location, FRAME frame)
{
    if (!frame)
        return false;
    // Both pictures are placed relative to the first, and each ends where it starts, so this tests
    // two pictures at rest.
    const POINT way = SurfaceWay(stamp.origin, location);
    INTERSECT_CONTROL first{.stamp = {{}, stamp.frame}};
    INTERSECT_CONTROL second{.end = way, .stamp = {way, frame}};
    return DrawablesIntersect(first, second, 1) != 0;
}

bool Touches(const STAMP& stamp, const SurfaceNode& node)
{
    // Taken nodes stay in the list until the end of CheckObjectCollision, so they have to be
    // passed over here.
    return !node.taken && Touches(stamp, node.location, node.animation.frame);
}

bool Touches(const STAMP& stamp, const Hazard& hazard)
{
    // Lightning does its harm through the result of AdvanceHazards instead, and it does not stop
    // shots.
    return hazard.kind != Harm::Lightning &&
           Touches(stamp, hazard.location, hazard.animation.frame);
}

/// A node that the star system refuses is offered again on every frame of contact.
void TakeNode(SurfaceNode& node)
{
    SOLARSYS_STATE& state = *pSolarSysState;
    const GraphicsUnlock unlocked;
    if (!callPickupForScanType(state, *state.currentWorld, node.number, node.scan))
        return;
    setNodeRetrieved(state.worldInfo, node.scan, node.number);
    Story.scanRecordsChanged.set();
    // The node is marked and not erased, because the callers are still looping over the list.
    node.taken = true;
}

/// Returns how much of `amount` has found room.
int FillLanderHold(int& held, int limit, int amount, LanderPicture gauge, int unitsPerLine = 1)
{
    // With 60 held, a limit of 64 and an amount of 10, 4 are loaded. A full hold gives 0 and the
    // other sound.
    const int loaded = std::min(amount, limit - held);
    PlayLanderSound(loaded > 0 ? LanderSound::Pickup : LanderSound::HoldFull);
    DrawGaugeLines(gauge, held / unitsPerLine, (held + loaded) / unitsPerLine);
    held += loaded;
    return loaded;
}

/// What does not fit is lost with the rest of the deposit.
void LoadDeposit(PLANETSIDE_DESC& landing, SurfaceNode& node)
{
    const int loaded = FillLanderHold(landing.mineralAmount, landing.mineralLimit, node.data.amount,
                                      LanderPicture::MineralGaugeLine,
                                      landing.upgrades & kLanderDoubleHold ? 2 : 1);
    if (loaded == 0)
        return;
    landing.cargo[ElementClass(node.data.type)] += loaded;
    landing.message = {PickupMessage::kFrames, node.location, loaded, node.data.type};
    TakeNode(node);
}

void MeetCreature(PLANETSIDE_DESC& landing, SurfaceNode& node)
{
    const Creature& creature = CreatureData.at(node.data.type);
    // No hit points means that it is already a capsule, which can be loaded and no longer bites.
    // If the hold is full the capsule stays on the ground.
    if (node.hitPoints == 0) {
        if (FillLanderHold(landing.bioAmount, kBioLimit, creature.bioValue,
                           LanderPicture::BioGaugeLine) > 0)
            TakeNode(node);
    } else if (RandomBelow(128) < creature.biteChance) {
        PlayLanderSound(LanderSound::Bite);
        HarmLander(landing, Harm::Bite);
    }
}

void ShootNode(PLANETSIDE_DESC& landing, SurfaceNode& node, int facing)
{
    // Energy sources withstand shots. Mineral deposits are taken without being loaded, so shooting
    // one wastes it, and a capsule merely stops the shot.
    if (node.scan == kEnergyScan)
        return;
    if (node.scan == kMineralScan || CreatureData.at(node.data.type).bioValue == 0)
        TakeNode(node);
    else if (node.hitPoints > 0)
        WoundCreature(node, facing, landing.nodes.lifeCan.first());
}

bool InPlay(const PLANETSIDE_DESC& landing)
{
    // A pickup callback can kill the crew or order the takeoff in the middle of a pass, so the
    // loops ask this again for each contact.
    return landing.crew > 0 && !landing.inTransit;
}

void CheckShot(PLANETSIDE_DESC& landing, Shot& shot)
{
    const STAMP stamp{shot.location, LanderFrame(LanderPicture::Shot, shot.facing)};
    for (SurfaceNode& node : landing.nodes.list) {
        if (InPlay(landing) && Touches(stamp, node)) {
            // The loop goes on after a hit, so one shot can hit several overlapping nodes in a
            // frame. AdvanceSurface removes the spent shot in the next frame.
            shot.lifeSpan = 0;
            ShootNode(landing, node, shot.facing);
        }
    }
    if (std::ranges::any_of(landing.hazards,
                            [&](const Hazard& each) { return Touches(stamp, each); }))
        shot.lifeSpan = 0;
}

} // namespace

void CheckObjectCollision(PLANETSIDE_DESC& landing)
{
    // Shots are settled before the lander's own contacts, so a deposit that is shot in this frame
    // can no longer be loaded.
    for (Shot& shot : landing.shots)
        CheckShot(landing, shot);

    const STAMP lander{landing.location, LanderFrame(LanderPicture::Lander, landing.facing)};
    for (SurfaceNode& node : landing.nodes.list) {
        if (!InPlay(landing) || !Touches(lander, node))
            continue;
        if (node.scan == kMineralScan)
            LoadDeposit(landing, node);
        else if (node.scan == kLifeScan)
            MeetCreature(landing, node);
        else
            TakeNode(node);
    }
    for (const Hazard& hazard : landing.hazards) {
        if (InPlay(landing) && Touches(lander, hazard) && RandomBelow(100) < kGroundHarmPercent)
            HarmLander(landing, hazard.kind);
    }
    // Erasing once, after both passes, keeps the node references in the loops above valid.
    std::erase_if(landing.nodes.list, [](const SurfaceNode& node) { return node.taken; });
}

} // namespace ovn
