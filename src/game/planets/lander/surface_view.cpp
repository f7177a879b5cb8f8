// The planet window while the lander is down.

#include "game/planets/lander/lander_data.h"
#include "game/planets/lander/landing.h"
#include "game/planets/orbit/orbit_view.h"
#include "game/shell/game_text.h"
#include "libs/graphics/draw.h"

namespace ovn {
namespace {

constexpr POINT kViewCenter = {kSurfaceView.width / 2, kSurfaceView.height / 2};
constexpr int kFramesPerBlast = 3;
constexpr int kBlastPictures = 9;

POINT InView(const PLANETSIDE_DESC& landing, POINT location)
{
    // Taking the shorter way round keeps things just across the map's seam close to the lander in
    // the view.
    return kViewCenter + SurfaceWay(landing.location, location);
}

void DrawHazards(const PLANETSIDE_DESC& landing, Harm kind)
{
    for (const Hazard& hazard : landing.hazards) {
        // One kind is drawn per call so that the caller can put lava and quakes beneath the nodes
        // and lightning above them.
        if (hazard.kind != kind)
            continue;
        const STAMP stamp{InView(landing, hazard.location), hazard.animation.frame};
        if (kind == Harm::Lava)
            DrawStamp(stamp);
        else
            DrawFilledStamp(stamp, kWhite);
    }
}

void DrawNodes(const PLANETSIDE_DESC& landing)
{
    // Going backwards leaves the first entry of the list on top.
    for (auto node = landing.nodes.list.rbegin(); node != landing.nodes.list.rend(); ++node) {
        const STAMP stamp{InView(landing, node->location), node->animation.frame};
        // The flash count is itself the index here, so it may be 6 at most; DrawLander subtracts
        // one and so can take 7.
        if (node->flash > 0)
            DrawFilledStamp(stamp, damage_tab.at(node->flash));
        else if (stamp.frame)
            DrawStamp(stamp);
    }
}

void DrawExplosion(int age)
{
    // Each picture lasts three frames, but the last is held for six: ages 24 to 26 give picture 8,
    // and 27 to 29 give 9, which is cut back to 8. From age 30 nothing is drawn.
    const int picture = age / kFramesPerBlast;
    if (age > 0 && picture <= kBlastPictures)
        DrawStamp({kViewCenter,
                   LanderFrame(LanderPicture::Explosion, std::min(picture, kBlastPictures - 1))});
}

void DrawLander(const PLANETSIDE_DESC& landing, int height)
{
    const STAMP lander{kViewCenter - POINT{0, height},
                       LanderFrame(LanderPicture::Lander, landing.facing)};
    // In flight a black copy serves as the shadow, as far to the left as the lander is high, so
    // the two meet at touchdown. It goes first so that the lander covers it where they overlap.
    if (height != 0)
        DrawFilledStamp({lander.origin - POINT{height, 0}, lander.frame}, kBlack);

    // Unshielded harm paints the whole lander in the flash colour in place of its picture. If a
    // shield held, the white shield goes beneath the normal picture, and is gone one frame before
    // the count runs out.
    const int flash = landing.damageFlash;
    if (flash > 0 && !landing.shieldHit)
        return DrawFilledStamp(lander, damage_tab.at(flash - 1));
    if (flash > 1)
        DrawFilledStamp({lander.origin, LanderFrames.shield[landing.facing]}, kWhite);
    DrawStamp(lander);
}

void DrawPickupMessage(const PLANETSIDE_DESC& landing)
{
    constexpr int kLeading = 7;
    const PickupMessage& message = landing.message;
    // The lines below are views into this string, so it has to outlive the loop.
    const std::string amount = std::to_string(message.amount);
    const std::string_view name = GameString(GameText::ElementHydrogen, message.element);
    // The name is split at its first space to keep the lines short; a name without one goes whole
    // on the second line.
    const std::size_t space = name.find(' ');

    const FontGuard font(TinyFont);
    POINT baseline = InView(landing, message.location);
    for (const std::string_view line : {std::string_view(amount), name.substr(0, space),
                                        space == name.npos ? "" : name.substr(space + 1)}) {
        // Outlined: without, its reds are lost on most grounds and its white on pale ones.
        font_DrawTracedText({baseline, line, Align::Center}, message.color(), kBlack);
        baseline.y += kLeading;
    }
}

} // namespace

COLOR PickupMessage::color() const
{
    constexpr std::array<COLOR, 5> kRamp = {
        {{255, 24, 0}, {255, 82, 0}, {255, 140, 0}, {255, 255, 0}, kWhite}};
    // The smallest of the three picks the colour: the time left, the time gone, and the end of the
    // ramp. Timer 31 gives index 0, 23 gives 4, 8 still gives 4, and 7 falls to 3.
    return kRamp.at(std::min({timer / 2, (kFrames - 1 - timer) / 2, 4}));
}

void DrawGround(POINT center)
{
    const ContextGuard context(PlanetContext());
    ClearDrawable();
    // Three copies, one map width apart, fill the window even when the lander is near a side edge,
    // where a single copy would leave a gap.
    for (const int turn : {-kSurfaceSize.width, 0, kSurfaceSize.width})
        DrawStamp({kViewCenter - center + POINT{turn, 0}, CurrentOrbit->surface.landerMap.first()});
}

// Paints from the ground up, so the order of the calls decides what covers what. The batch keeps
// the half-drawn layers from showing.
void DrawSurfaceView(const PLANETSIDE_DESC& landing, int height)
{
    const ContextGuard context(PlanetContext());
    const BatchGuard batch;
    DrawGround(landing.location);
    DrawHazards(landing, Harm::Lava);
    DrawHazards(landing, Harm::Quake);
    DrawNodes(landing);
    for (const Shot& shot : landing.shots)
        DrawStamp({InView(landing, shot.location), LanderFrame(LanderPicture::Shot, shot.facing)});
    DrawHazards(landing, Harm::Lightning);
    DrawExplosion(landing.wreckAge);
    // The lander stays over the first blasts and vanishes when the wreck's age reaches 6, leaving
    // the explosion alone.
    if (landing.wreckAge < 2 * kFramesPerBlast)
        DrawLander(landing, height);
    if (landing.message.shown())
        DrawPickupMessage(landing);
    RedrawSurfaceScan(landing.location);
}

} // namespace ovn
