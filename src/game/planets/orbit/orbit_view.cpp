/*
 * Draws the orbit screen and animates its sphere. Whole-screen changes go through one cross-fade,
 * which ends by keeping a copy of the space window; the zoom restores the background from that
 * copy as the sphere moves. Afterwards the sphere is redrawn in place whenever its turn falls due,
 * while the map strip is redrawn separately. All but the approach screen, the border and the
 * background copies need CurrentOrbit to be filled.
 */
#include "game/planets/orbit/orbit_view.h"

#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/pictures.h"
#include "game/planets/orbit.h"
#include "game/planets/system_art.h"
#include "game/shell/kernel.h"
#include "game/state/glob_data.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/fade.h"
#include "libs/math/random.h"

#include <cmath>

namespace ovn {
namespace {

constexpr POINT kSphereCenter = {kPlanetWindow.width / 2, (kScreenHeight - 102) / 2};
// As many steps as the map has columns take about 12 seconds together.
constexpr TimeCount kRotationStep = 12 * kOneSecond / kMapSize.width;

void DrawPlanetSphere(POINT center)
{
    const PlanetSphere& sphere = CurrentOrbit->surface.sphere;
    const BatchGuard batch;
    DrawStamp({center, sphere.globeFrame()});
    if (sphere.haloFrame())
        DrawStamp({center, sphere.haloFrame()});
}

// The old screen is noted as the source before anything is drawn, and drawContents comes last so
// that it lies over stars and border. The inner block closes the batch before the background is
// kept, so the copy shows the finished screen.
template <typename Contents>
void FadeToOrbitScreen(Contents drawContents)
{
    const ContextGuard context(SpaceContext);
    {
        const BatchGuard batch;
        SetTransitionSource();
        DrawSISFrame();
        DrawSISMessage();
        DrawSISTitle(GlobData.sis.planet_name);
        DrawStarBackGround();
        DrawPlanetSurfaceBorder();
        drawContents();
        ScreenTransition(kSpaceWindow);
    }
    KeepOrbitBackground();
}

} // namespace

void DrawOrbitalDisplay()
{
    FadeToOrbitScreen([] {
        DrawPlanetSphere(kSphereCenter);
        DrawPlanet();
    });
}

void DrawOrbitApproach()
{
    // Runs before LoadPlanet has filled CurrentOrbit, so nothing here may touch the sphere or the
    // map. The strip is given in screen coordinates, hence the subtraction of the space window's
    // corner.
    FadeToOrbitScreen([] {
        DrawStamp({kMapStrip.corner() - kSpaceWindow.corner(),
                   LoadGraphicInstance("graphics.orbitenter").first()});
    });
}

void KeepOrbitBackground()
{
    const ContextGuard context(SpaceContext);
    LoadIntoExtraScreen(kSpaceWindow);
}

void RepairBackRect(RECT area)
{
    area = area.movedBy(GetContextClipRect().corner());
    // Starts the copy on an even row without moving its bottom edge: y 51 with height 10 becomes y
    // 50 with height 11.
    const int oddRow = area.y & 1;
    DrawFromExtraScreen({area.x, area.y - oddRow, area.width, area.height + oddRow});
}

void RedrawPlanetWindow()
{
    const ContextGuard context(PlanetContext());
    const BatchGuard batch;
    DrawStarBackGround();
    DrawPlanetSphere(kSphereCenter);
}

void DrawPlanetSurfaceBorder()
{
    constexpr RECT kBar = {kPlanetWindow.x - 1, kPlanetWindow.bottom(), kPlanetWindow.width + 2,
                           kMapBorder};
    constexpr RECT kBevel = kMapStrip.grownBy(1);

    const ContextGuard context(ScreenContext);
    const BatchGuard batch;
    DrawFilledRectangle({kBar.x, kBar.y + 1, kBar.width, kBar.height - 2}, kPanelGrey);
    DrawFilledRectangle({kBar.x + 1, kBar.y, kBar.width - 1, 1}, kPanelShade);
    DrawFilledRectangle({kBevel.right() - 1, kBevel.y, 1, kBevel.height}, kPanelShade);
    DrawFilledRectangle({kBevel.x, kBevel.y, 1, kBevel.height}, kPanelLight);
    // Drawn after the shaded right edge, so the light line takes the upper right corner.
    DrawFilledRectangle({kBevel.x, kBevel.y, kBevel.width, 1}, kPanelLight);
}

void ZoomInPlanetSphere()
{
    constexpr int kLastStep = 28;
    constexpr TimeCount kStepTime = kOneSecond / 24;
    constexpr POINT kSwing = {kSpaceWindow.width * 6 / 10, kPlanetWindow.height * 6 / 10};

    const std::uint32_t corner = ZEB_Random();
    // Two random bits choose the corner the sphere comes from: 1 gives left and below, 2 gives
    // right and above.
    const POINT swing = {corner & 1 ? -kSwing.x : kSwing.x, corner & 2 ? -kSwing.y : kSwing.y};
    PlanetSphere& sphere = CurrentOrbit->surface.sphere;
    const RECT bounds = GetFrameRect(sphere.haloFrame() ? sphere.haloFrame() : sphere.globeFrame());

    POINT center = kSphereCenter;
    for (int step = 0; step <= kLastStep; ++step) {
        const TimeCount start = GetTimeCounter();
        // Grows fast and then slows: 0.134 at step 0, about 0.77 at step 14 and 0.99 at step 27.
        // The curve would end just short of 1, so the last step is set to exactly 1, which also
        // brings the offset to 0.
        const double scale = step == kLastStep ? 1 : 1.134 - std::exp(-2.0 * step / kLastStep);
        const auto remaining = [&](int way) {
            return static_cast<int>(std::lround((1 - scale) * way));
        };
        {
            const ContextGuard context(PlanetContext());
            const BatchGuard batch;
            // Wipes the sphere at its previous centre, so this must come before the centre moves.
            // The bounds are those of the unscaled frame and leave room for the smaller sizes.
            RepairBackRect(bounds.movedBy(center));
            center = kSphereCenter + POINT{remaining(swing.x), remaining(swing.y)};
            const ScaleModeGuard smooth(ScaleMode::Bilinear);
            const ScaleGuard zoom(static_cast<int>(std::lround(scale * kUnitScale)));
            DrawPlanetSphere(center);
        }
        sphere.prepareNextRotationFrame();
        SleepThreadUntil(start + kStepTime);
    }
}

void RotatePlanetSphere()
{
    const ContextGuard context(PlanetContext());
    // Counted from now and not from the missed deadline, so a late call causes no burst of turns
    // to catch up.
    CurrentOrbit->nextRotation = GetTimeCounter() + kRotationStep;
    DrawPlanetSphere(kSphereCenter);
    CurrentOrbit->surface.sphere.prepareNextRotationFrame();
}

void RotatePlanetSphereWhenDue()
{
    if (GetTimeCounter() >= CurrentOrbit->nextRotation)
        RotatePlanetSphere();
}

void DrawPlanet()
{
    const ContextGuard context(ScanContext());
    DrawStamp({{}, CurrentOrbit->surface.planetFrame.first()});
}

void RedrawSurfaceScan(std::optional<POINT> marker)
{
    const ContextGuard context(ScanContext());
    const BatchGuard batch;
    DrawPlanet();
    for (const SurfaceNode& node : CurrentOrbit->nodes.list) {
        if (node.revealed)
            DrawStamp({node.mapLocation(), ScanDot(node)});
    }
    // Surface coordinates are four times as fine as the map's: {100, 40} is marked at {25, 10}.
    // Drawn last, the marker lies over the node dots.
    if (marker)
        DrawStamp({*marker / kSurfaceScale, LandingMarker()});
}

FRAME LandingMarker()
{
    constexpr int kFrame = 105;
    return MiscDataFrame[kFrame];
}

} // namespace ovn
