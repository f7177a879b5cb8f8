// The record of one landing, and the rules of its frames.

#pragma once

#include "game/planets/lander/surface_nodes.h"
#include "game/state/flagship.h"

#include <deque>

namespace ovn {

inline constexpr int kLanderSeats = 12;
inline constexpr int kBioLimit = 50;

/// What the lander sees, with itself in the middle.
inline constexpr EXTENT kSurfaceView = {kScreenWidth - 78, kScreenHeight - 93};

/// In the order of the lander's shields.
enum class Harm { Bite, Quake, Lightning, Lava, Unavoidable };

/// Each is the chance in 256 that one starts in a frame.
struct HazardLevels {
    int quake = 0;
    int lightning = 0;
    int lava = 0;

    bool operator==(const HazardLevels&) const = default;
};

struct Hazard {
    Harm kind{};
    POINT location;
    Animation animation;
    int lifeSpan = 0;
    int direction = 0;   ///< The facing in which lava spreads.
    bool homing = false; ///< Lightning that follows the lander.
};

struct Shot {
    POINT location;
    int facing = 0;
    int lifeSpan = 0;
    VELOCITY_DESC velocity{};
};

/// Names the last deposit taken, where it lay.
struct PickupMessage {
    static constexpr int kFrames = 32;

    int timer = -1; ///< Counts down before each frame; shown down to 0, and -1 when there is none.
    POINT location;
    int amount = 0;
    int element = 0;

    [[nodiscard]] bool shown() const { return timer >= 0; }

    /// It warms from red to white, and cools again at the end.
    [[nodiscard]] COLOR color() const;
};

struct PLANETSIDE_DESC {
    SurfaceNodes& nodes;
    HazardLevels hazardLevels{};
    int upgrades = 0;
    int mineralLimit = 0;

    bool inTransit = true; ///< Descending or taking off, when nothing can touch the lander.
    POINT location{};
    int facing = 0;
    VELOCITY_DESC velocity{}; ///< While it thrusts.
    std::uint8_t turnWait = 0;
    std::uint8_t weaponWait = 0;

    int crew = 0;
    int damageFlash = 0; ///< Frames left.
    bool shieldHit = false;
    int wreckAge = 0; ///< Frames since it began to explode.

    int mineralAmount = 0;
    int bioAmount = 0;
    std::array<int, kElementClassCount> cargo{};
    PickupMessage message{};

    std::vector<Shot> shots{};
    std::deque<Hazard> hazards{}; ///< Lava adds to them while they are gone through.

    /// The surface holds only so many things at once, which keeps lava within bounds.
    [[nodiscard]] bool hasRoom() const
    {
        return nodes.list.size() + shots.size() + hazards.size() < 150;
    }
};

/// Null outside a landing.
inline PLANETSIDE_DESC* planetSideDesc = nullptr;

// Driving.

struct LanderControls {
    bool left = false;
    bool right = false;
    bool thrust = false;
    bool fire = false;
};

/// Turns, fires and moves.
void DriveLander(PLANETSIDE_DESC& landing, LanderControls controls);
void FaceLander(PLANETSIDE_DESC& landing, int facing);

/// Costs one of the crew, unless a shield holds.
void HarmLander(PLANETSIDE_DESC& landing, Harm harm);

/// Moves everything but the lander on by a frame. Returns whether lightning has struck it.
bool AdvanceSurface(PLANETSIDE_DESC& landing);

// Hazards.

HazardLevels HazardLevelsOf(const PLANETARY_ANALYSIS& analysis);
void StartHazards(PLANETSIDE_DESC& landing);

/// Returns whether lightning has struck the lander.
bool AdvanceHazards(PLANETSIDE_DESC& landing);

// Collecting.

/// Deals with all that the shots and the lander touch. A context must be current.
void CheckObjectCollision(PLANETSIDE_DESC& landing);

// Drawing.

/// In the planet window, with the lander so far above the ground.
void DrawSurfaceView(const PLANETSIDE_DESC& landing, int height);

/// The ground alone.
void DrawGround(POINT center);

} // namespace ovn
