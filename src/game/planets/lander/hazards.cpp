// Earthquakes, lightning and lava, which all break out within sight of the lander.

#include "game/battle/angles.h"
#include "game/battle/dice.h"
#include "game/planets/draws.h"
#include "game/planets/lander/lander_data.h"
#include "game/planets/lander/landing.h"
#include "game/shell/menu_keys.h"

namespace ovn {
namespace {

constexpr int kQuakePause = 2;
constexpr int kQuakeSoundPicture = 13;
constexpr int kLavaSpreadPicture = 5;
constexpr int kLavaSpreadPercent = 90;
constexpr int kLavaStep = 4;
constexpr int kHomingPercent = 25;
constexpr int kStrikePercent = 10;
constexpr int kUnusedBoltPictures = 7;

/// A place in a box around the lander. Here the map wraps from top to bottom too.
POINT NearLander(const PLANETSIDE_DESC& landing, EXTENT box, POINT draws)
{
    // The remainder picks a place in the box, and half the box is taken off to centre it. In a box
    // 300 wide, a draw of 310 gives 10 - 150 = -140 from the lander.
    return {
        Wrapped(landing.location.x + draws.x % box.width - box.width / 2, kSurfaceSize.width),
        Wrapped(landing.location.y + draws.y % box.height - box.height / 2, kSurfaceSize.height)};
}

/// A quake or a lava spot, which plays its pictures once. Null when there is no room.
Hazard* AddGroundDisaster(PLANETSIDE_DESC& landing, Harm kind)
{
    constexpr EXTENT kBox = {kSurfaceView.width * 3 / 4, kSurfaceView.height * 3 / 4};
    if (!landing.hasRoom())
        return nullptr;

    const bool quake = kind == Harm::Quake;
    const DRAWABLE& frames = quake ? LanderFrames.quake : LanderFrames.lava;
    const int pause = quake ? kQuakePause : 0;
    const Draw place;
    return &landing.hazards.emplace_back(Hazard{
        .kind = kind,
        .location = NearLander(landing, kBox, {place.low(), place.high()}),
        .animation = {frames.first(), pause},
        .lifeSpan = frames.count() * (pause + 1) - 1,
        .direction = quake ? 0 : RandomBelow(kFacingCount),
    });
}

void AddLightning(PLANETSIDE_DESC& landing)
{
    constexpr EXTENT kBox = {kSurfaceView.width - 12, kSurfaceView.height - 12};
    if (!landing.hasRoom())
        return;

    const bool homing = RandomBelow(100) < kHomingPercent;
    const Draw draw;
    landing.hazards.push_back({
        .kind = Harm::Lightning,
        .location = NearLander(landing, kBox, {draw.byte(0), draw.byte(1)}),
        .animation = {LanderFrames.lightning.first()},
        .lifeSpan = 11 + draw.high() % 10,
        .homing = homing,
    });
}

/// Returns whether it strikes.
bool Flicker(Hazard& bolt, const PLANETSIDE_DESC& landing)
{
    // A homing bolt follows the lander in each frame, and only such a bolt can strike.
    if (bolt.homing)
        bolt.location = landing.location;
    const bool strikes =
        bolt.homing && landing.crew > 0 && !landing.inTransit && RandomBelow(100) < kStrikePercent;
    // The last seven pictures are left out of the choice. The lower bound of 1 keeps the draw
    // valid if there are no more than seven.
    const int shapes = std::max(LanderFrames.lightning.count() - kUnusedBoltPictures, 1);
    bolt.animation.frame = LanderFrames.lightning[RandomBelow(shapes)];
    return strikes;
}

void Spread(const Hazard& lava, PLANETSIDE_DESC& landing)
{
    // Each spot gets one chance to spread, at its sixth picture. At 90 in 100 a flow has ten spots
    // on average, as long as there is room.
    if (RandomBelow(100) >= kLavaSpreadPercent)
        return;
    if (Hazard* next = AddGroundDisaster(landing, Harm::Lava)) {
        // This replaces the random place that AddGroundDisaster chose. The new spot lies 4 units
        // on, and its direction turns by one facing at most, so the flow winds.
        next->location = OntoSurface(lava.location + Ahead(lava.direction, kLavaStep));
        next->direction = NormalizeFacing(lava.direction + RandomBelow(3) - 1);
    }
}

} // namespace

HazardLevels HazardLevelsOf(const PLANETARY_ANALYSIS& analysis)
{
    // The levels are chances in 256 for each frame, as StartHazards compares them with a random
    // byte. Tectonics and weather must lie between 0 and 7, or `at` throws.
    constexpr std::array kQuakes = {0, 0, 3, 6, 12, 24, 48, 96};
    constexpr std::array kLightning = {0, 0, 3, 6, 9, 18, 36, 72};
    constexpr std::array kLavaFrom = {100, 150, 250, 350, 550, 800};
    constexpr std::array kLava = {0, 3, 6, 12, 36, 72, 144};
    return {.quake = kQuakes.at(analysis.tectonics),
            .lightning = kLightning.at(analysis.weather),
            .lava = kLava.at(std::ranges::upper_bound(kLavaFrom, analysis.temperature) -
                             kLavaFrom.begin())};
}

void StartHazards(PLANETSIDE_DESC& landing)
{
    // Each kind has its own byte of the one draw, so several can break out in the same frame. At
    // 35 frames a second, a level of 3 means one about every two and a half seconds.
    const Draw draw;
    if (draw.byte(2) < landing.hazardLevels.lava) {
        AddGroundDisaster(landing, Harm::Lava);
        PlayLanderSound(LanderSound::Lava);
    }
    if (draw.byte(1) < landing.hazardLevels.quake)
        AddGroundDisaster(landing, Harm::Quake);
    if (draw.byte(0) < landing.hazardLevels.lightning) {
        AddLightning(landing);
        PlayLanderSound(LanderSound::Lightning);
    }
}

bool AdvanceHazards(PLANETSIDE_DESC& landing)
{
    // Hazards are removed at the start of the frame after their last, so they are still drawn and
    // can still harm at a life span of 0.
    std::erase_if(landing.hazards, [](const Hazard& hazard) { return hazard.lifeSpan <= 0; });

    bool struck = false;
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows on the way.
    for (std::size_t i = 0; i < landing.hazards.size(); ++i) {
        Hazard& hazard = landing.hazards[i];
        --hazard.lifeSpan;
        if (hazard.kind == Harm::Lightning) {
            // Flicker runs for each bolt, even after one has struck, because `|=` does not cut the
            // call short. Several strikes in a frame count as one.
            struck |= Flicker(hazard, landing);
        } else if (hazard.animation.advance()) {
            // A quake sounds only when it reaches this picture, while lava and lightning sound as
            // they start.
            if (hazard.kind == Harm::Quake && hazard.animation.index() == kQuakeSoundPicture)
                PlayLanderSound(LanderSound::Quake);
            if (hazard.kind == Harm::Lava && hazard.animation.index() == kLavaSpreadPicture)
                Spread(hazard, landing);
        }
    }
    return struck;
}

} // namespace ovn
