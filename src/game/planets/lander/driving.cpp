// The lander's motion, its gun and the losses of its crew.

#include "game/battle/angles.h"
#include "game/battle/counters.h"
#include "game/battle/dice.h"
#include "game/battle/velocity.h"
#include "game/planets/lander.h"
#include "game/planets/lander/creatures.h"
#include "game/planets/lander/landing.h"
#include "game/planets/lander/radar_box.h"

namespace ovn {
namespace {

constexpr int kTurnPause = 2;
constexpr int kWeaponPause = 15;
// In frames. At 6 surface units a frame, a shot from a standing lander reaches 72 units.
constexpr int kShotLife = 12;
constexpr int kShotSpeed = 6 * kVelocityScale;
constexpr int kShieldHoldsPercent = 95;

void Fire(PLANETSIDE_DESC& landing, bool moving)
{
    // The pause is 15 frames, or 7 with rapid fire. It is set before the test for room, so a shot
    // that finds none still costs the pause.
    landing.weaponWait = landing.upgrades & kLanderRapidFire ? kWeaponPause / 2 : kWeaponPause;
    if (!landing.hasRoom())
        return;
    Shot shot{landing.location, landing.facing, kShotLife};
    // The lander's velocity is kept while it stands still, so it is added to the shot only under
    // thrust.
    const POINT carried = moving ? GetCurrentVelocityComponents(landing.velocity) : POINT{};
    SetVelocityComponents(shot.velocity, carried + Ahead(landing.facing, kShotSpeed));
    landing.shots.push_back(shot);
    PlayLanderSound(LanderSound::Fire);
}

/// At the top or the bottom of the map the lander stalls until it is turned.
void Move(PLANETSIDE_DESC& landing)
{
    POINT target = landing.location + GetNextVelocityComponents(landing.velocity, 1);
    if (OntoSurface(target).y != target.y) {
        // Keeping the old x stops the lander from sliding along the edge. FaceLander gives it a
        // velocity again at the next turn.
        target.x = landing.location.x;
        landing.velocity = {};
    }
    landing.location = OntoSurface(target);
}

} // namespace

void FaceLander(PLANETSIDE_DESC& landing, int facing)
{
    // That makes 1.6 surface units a frame, or 2.8 with fast engines. Dividing by 10 last keeps
    // the fraction as far as integers allow.
    const int tenthsOfSpeed = (landing.upgrades & kLanderFastEngines ? 28 : 16) * kVelocityScale;
    landing.facing = NormalizeFacing(facing);
    SetVelocityComponents(landing.velocity, Ahead(facing, tenthsOfSpeed) / 10);
}

void DriveLander(PLANETSIDE_DESC& landing, LanderControls controls)
{
    // CountDown stands first so that the wait runs down without a key held too. Left wins over
    // right when both are held.
    if (CountDown(landing.turnWait) && (controls.left || controls.right)) {
        FaceLander(landing, landing.facing + (controls.left ? -1 : 1));
        landing.turnWait = kTurnPause;
    }
    if (CountDown(landing.weaponWait) && controls.fire)
        Fire(landing, controls.thrust);
    if (controls.thrust)
        Move(landing);
}

void HarmLander(PLANETSIDE_DESC& landing, Harm harm)
{
    if (landing.crew == 0)
        return;
    // The value of a Harm is the bit number of its shield among the upgrades. Unavoidable is ruled
    // out before that lookup.
    const bool guarded =
        harm != Harm::Unavoidable && (landing.upgrades & 1 << static_cast<int>(harm)) != 0;
    landing.shieldHit = guarded && RandomBelow(100) < kShieldHoldsPercent;
    landing.damageFlash = damage_tab.size();
    if (!landing.shieldHit) {
        // Seats fill from 0 upwards, so the lowered count is the number of the seat just emptied.
        DrawLanderSeat(--landing.crew, LanderPicture::EmptySeat);
        PlayLanderSound(LanderSound::CrewDies);
    }
}

bool AdvanceSurface(PLANETSIDE_DESC& landing)
{
    landing.damageFlash = std::max(landing.damageFlash - 1, 0);
    // The timer rests at -1, so it is 0 for a single frame, which marks the end of the message.
    landing.message.timer = std::max(landing.message.timer - 1, -1);
    StartHazards(landing);

    // A shot that runs out is removed one frame later, and can still hit something in its last
    // frame.
    std::erase_if(landing.shots, [](const Shot& shot) { return shot.lifeSpan == 0; });
    for (Shot& shot : landing.shots) {
        --shot.lifeSpan;
        shot.location += GetNextVelocityComponents(shot.velocity, 1);
    }
    for (SurfaceNode& node : landing.nodes.list) {
        if (node.scan != kMineralScan)
            AnimateNode(node, landing.location);
    }
    return AdvanceHazards(landing);
}

} // namespace ovn
