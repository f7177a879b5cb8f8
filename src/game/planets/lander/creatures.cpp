/*
 * Holds the table of species and moves the life forms, one frame at a time. A living creature
 * chooses its way only at certain pictures of its animation and keeps its velocity in between. The
 * choice depends on its temper, on whether it is aware of the lander and on a wait counted in
 * choices. A wound clears the wait and makes the creature aware, so it reacts at its next choice.
 */
#include "game/planets/lander/creatures.h"

#include "game/battle/angles.h"
#include "game/battle/dice.h"
#include "game/battle/velocity.h"
#include "game/planets/draws.h"
#include "game/planets/lander/lander_data.h"

namespace ovn {
namespace {

using enum Temper;

// Bite chances are out of 128, so 13 bites in about one frame of contact in ten.
constexpr int kHarmless = 0;
constexpr int kNips = 6;
constexpr int kBites = 13;
constexpr int kSavages = 26;

constexpr int kRooted = 0;
constexpr int kSlow = 16;
constexpr int kBrisk = 32;
constexpr int kFast = 57;

constexpr int kSensingRange = kSpaceWindow.width;
constexpr int kPicturesPerStride = 4;

bool AtPole(const SurfaceNode& node)
{
    return node.location.y == 0 || node.location.y == kSurfaceSize.height - 1;
}

int FleeFrom(SurfaceNode& node, int threat)
{
    constexpr int kRight = kQuarterCircle;
    constexpr int kLeft = 3 * kQuarterCircle;
    if (AtPole(node)) {
        // It cannot go on, so it veers off the edge or runs along it.
        if (threat % kHalfCircle != 0) {
            // This mirrors the threat from top to bottom. The creature still flees sideways from
            // it, but the up or down part of its way is reversed and leads off the edge.
            threat = kHalfCircle - threat;
        } else {
            // A threat straight above or below has no sideways part, so the way comes from a level
            // course it already has, or from a draw.
            threat = node.velocity.travel_angle;
            if (threat != kRight && threat != kLeft)
                threat = Draw().odd() ? kRight : kLeft;
        }
        // ChooseWay clears the wait at a pole, so this holds the new way for five choices only
        // once the creature is off the edge.
        node.wanderWait = 5;
    }
    return threat + kHalfCircle;
}

int Wander(SurfaceNode& node)
{
    const int draw = Draw().low();
    // One draw gives both the wait and the angle. A draw of 2048 means a wait of 2 + 10 = 12
    // choices.
    node.wanderWait = (draw >> 10) + 10;
    return NormalizeAngle(draw);
}

void ChooseWay(SurfaceNode& node, const Creature& creature, POINT toLander)
{
    if (Length(toLander) >= kSensingRange) {
        node.aware = false;
    } else if (!node.aware && RandomBelow(100) < creature.noticeChance) {
        node.aware = true;
        node.wanderWait = 0;
    }
    // A creature at the edge chooses anew at once, and does not push against it until its wait is
    // over.
    if (AtPole(node))
        node.wanderWait = 0;

    int angle = node.velocity.travel_angle;
    if (node.wanderWait > 0)
        --node.wanderWait;
    else if (!node.aware || creature.temper == Ignores)
        angle = Wander(node);
    else
        angle = creature.temper == Flees ? FleeFrom(node, ARCTAN(toLander)) : ARCTAN(toLander);
    // The velocity is set even when the way is kept, which returns a creature that was knocked
    // back to its own speed.
    SetVelocityComponents(node.velocity, Polar(angle, creature.speed));
}

} // namespace

// Nodes find their species by position, through `data.type`, so the order of the rows matters. The
// columns follow the fields of Creature.
constexpr std::array<Creature, 26> CreatureData = {{
    {kHarmless, kRooted, 5, Hunts, 1, 1},  // Knob cactus
    {kHarmless, kRooted, 5, Hunts, 1, 6},  // Lantern reed
    {kNips, kRooted, 5, Hunts, 1, 3},      // Snap purse
    {kBites, kRooted, 5, Hunts, 3, 5},     // Whip thorn
    {kHarmless, kRooted, 5, Hunts, 10, 2}, // Boulder loaf
    {kHarmless, kSlow, 5, Ignores, 2, 1},  // Dust bunny
    {kHarmless, kSlow, 10, Flees, 5, 8},   // Silver snail
    {kNips, kSlow, 5, Hunts, 2, 2},        // Pincushion
    {kBites, kSlow, 5, Ignores, 8, 3},     // Bolster worm
    {kSavages, kSlow, 10, Hunts, 15, 10},  // Mangler
    {kNips, kBrisk, 10, Hunts, 3, 3},      // Peg hopper
    {kHarmless, kBrisk, 10, Flees, 1, 2},  // Duster bird
    {kNips, kBrisk, 5, Ignores, 2, 2},     // Bobbin
    {kBites, kBrisk, 15, Hunts, 6, 4},     // Scissor crab
    {kSavages, kBrisk, 5, Ignores, 12, 9}, // Walking stove
    {kNips, kFast, 15, Hunts, 1, 3},       // Tack fly
    {kHarmless, kFast, 15, Flees, 1, 1},   // Soap bubble
    {kBites, kFast, 5, Hunts, 8, 7},       // Scrub beetle
    {kNips, kFast, 15, Flees, 2, 15},      // Gilt moth
    {kNips, kFast, 5, Flees, 1, 1},        // Button mouse
    {kNips, kSlow, 5, Ignores, 2, 6},      // Jelly mould
    {kNips, kSlow, 15, Flees, 2, 4},       // Stilt wader
    {kNips, kRooted, 5, Hunts, 5, 8},      // Candelabra
    {kSavages, kRooted, 5, Hunts, 1, 1},   // Lodger
    {kHarmless, kSlow, 5, Ignores, 1, 0},  // Sweeper
    {kSavages, kFast, 15, Hunts, 15, 15},  // Hearthrug
}};

void AnimateNode(SurfaceNode& node, POINT lander)
{
    // A killed creature slides on until its flash ends. Then the capsule stops and shows its first
    // picture.
    if (node.flash > 0 && --node.flash == 0 && node.hitPoints == 0) {
        node.velocity = {};
        node.animation.frame = SetAbsFrameIndex(node.animation.frame, 0);
        PlayLanderSound(LanderSound::CreatureCanned);
    }

    // The animation advances first, whatever the hit points, so capsules and energy sources are
    // animated too.
    if (node.animation.advance() && node.hitPoints > 0 &&
        node.animation.index() % kPicturesPerStride == 0) {
        const Creature& creature = CreatureData.at(node.data.type);
        if (creature.speed != kRooted)
            ChooseWay(node, creature, SurfaceWay(node.location, lander));
    }
    node.location = OntoSurface(node.location + GetNextVelocityComponents(node.velocity, 1));
}

void WoundCreature(SurfaceNode& node, int facing, FRAME capsule)
{
    constexpr int kKnockBack = 32;
    // ShootNode makes sure that there are hit points left. At 0 already, this would go negative
    // and never leave a capsule.
    if (--node.hitPoints == 0) {
        node.animation.frame = capsule;
    } else if (CreatureData.at(node.data.type).speed != kRooted) {
        // Rooted species are spared the push. AnimateNode never chooses a way for them, so nothing
        // would stop their drift.
        DeltaVelocityComponents(node.velocity, Ahead(facing, kKnockBack));
        node.wanderWait = 0;
        node.aware = true;
    }
    node.flash = damage_tab.size();
    PlayLanderSound(LanderSound::CreatureHit);
}

} // namespace ovn
