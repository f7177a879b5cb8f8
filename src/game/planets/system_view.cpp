/*
 * Draws a star system in two stages, so that the ships can move without the scenery being composed
 * again. DrawSystem() has PlaceBodies() give the bodies their images, and ComposeView() paint
 * these with the orbits into SolarSysFrame. DrawSystemFrame() then copies that picture to the
 * window and adds the ships, and can be called alone until the view or its zoom changes. The sun's
 * radius holds the zoom that the outer view is scaled by.
 */
#include "game/planets/system_view.h"

#include "game/adventure/flagship/messages.h"
#include "game/adventure/star_lookup.h"
#include "game/battle/angles.h"
#include "game/battle/display_list.h"
#include "game/planets/oval.h"
#include "game/planets/system_art.h"
#include "game/planets/system_layout.h"
#include "game/shell/kernel.h"
#include "game/state/glob_data.h"
#include "libs/graphics/color_map.h"
#include "libs/graphics/fade.h"

#include <algorithm>
#include <numeric>

namespace ovn {
namespace {

/// How wide an orbit shows whose radius is the zoom. Ships are placed at half this scale.
constexpr int kOrbitUnit = kSpaceCenter.x - 8;

// How many sizes larger than in the widest view a world is drawn.
constexpr int kMoonEnlargement = 2;
constexpr int kCenterEnlargement = 3;

constexpr int kDottedOrbit = 1;

DRAWABLE SolarSysFrame;

/// A radius of `radius` location units shows as `across` pixels to the side and `up` to the top.
struct OrbitScale {
    int across;
    int up;
    int radius;
};

/// Seen at a slant: the sun is nearer to the top of an orbit than to its foot.
constexpr OrbitScale PlanetScale(int zoom)
{
    return {.across = kOrbitUnit, .up = kOrbitUnit / 4, .radius = zoom};
}

// One location unit is a pixel to the side and half a pixel up, so a moon's orbit of radius 35 is
// an ellipse 70 wide and 35 high with the planet in its middle.
constexpr OrbitScale kMoonScale = {.across = 2, .up = 1, .radius = 2};

RECT GetPlanetOrbitRect(const PLANET_DESC& body, OrbitScale scale)
{
    // The ellipse is half as high as it is wide. A planet's orbit whose radius is the zoom reaches
    // kOrbitUnit to each side, a quarter of that above the sun and three quarters below.
    const int width = 2 * scale.across * body.radius / scale.radius;
    const POINT reach = POINT{scale.across, scale.up} * body.radius / scale.radius;
    return MakeRect(kSpaceCenter - reach, {width, width / 2});
}

/// A huge ellipse that passes through the middle of the window.
RECT InnerOrbitRect(const PLANET_DESC& planet)
{
    constexpr EXTENT kSize = {8 * kOrbitUnit, 4 * kOrbitUnit};
    // Measuring from the corner of the orbit's square gives 0 to twice the radius on each axis. A
    // planet at (radius, 0) yields (2 * radius, radius), which puts the middle of the ellipse's
    // right edge at the middle of the window.
    const POINT fromCorner = planet.location + POINT{planet.radius, planet.radius};
    const POINT reach = {fromCorner.x * kSize.width / 2, fromCorner.y * kSize.height / 2};
    return MakeRect(kSpaceCenter - reach / planet.radius, kSize);
}

POINT PlaceOnOrbit(const PLANET_DESC& body, OrbitScale scale)
{
    // The offset counts from the middle of the ellipse, which for a planet lies below the sun.
    // Half of `across` is the ellipse's reach up and down.
    const POINT offset = {body.location.x * scale.across, body.location.y * (scale.across / 2)};
    return GetPlanetOrbitRect(body, scale).center() + offset / scale.radius;
}

/// Lit from the sun, from which it lies at `fromSun`.
FRAME PictureOf(const PLANET_DESC& body, int enlargement, POINT fromSun)
{
    if (!body.isWorld())
        return SpaceJunkFrame[body.type == kStarbaseBody ? SystemPicture::Starbase
                                                         : SystemPicture::VaZuder];
    const int size = static_cast<int>(body.typeData().size) + enlargement;
    return OrbitalFrame[size * kFacingCount + FacingOf(fromSun)];
}

int PlanetEnlargement(int zoom)
{
    return zoom == kNarrowestZoom ? 2 : zoom == 2 * kNarrowestZoom ? 1 : 0;
}

// From the widest zoom to the narrowest the sun grows by 0, 1, 2 and 2 sizes, and the planets by
// 0, 0, 1 and 2.
int SunEnlargement(int zoom)
{
    return zoom == kWidestZoom ? 0 : zoom == kWidestZoom / 2 ? 1 : 2;
}

template <typename Color>
void InstallColors(const StringTablePtr& table, Color color)
{
    if (table)
        SetColorMap(table->entry(static_cast<int>(color)).bytes());
}

void DrawBody(const PLANET_DESC& body, const STAMP& image)
{
    if (body.isWorld())
        InstallColors(OrbitalCMap, body.typeData().color);
    DrawStamp(image);
}

void DrawInnerView(const PLANET_DESC& planet, std::span<const PLANET_DESC> moons)
{
    DrawOval(InnerOrbitRect(planet), kDottedOrbit, planet.color);
    for (const PLANET_DESC& moon : moons)
        DrawOval(GetPlanetOrbitRect(moon, kMoonScale), kDottedOrbit, moon.color);

    // The planet's own image origin is its place in the outer view, so only the frame is taken
    // from it.
    DrawBody(planet,
             {kSpaceCenter, planet.shielded() ? SpaceJunkFrame[SystemPicture::ShieldedPlanet]
                                              : planet.image.frame});
    for (const PLANET_DESC& moon : moons)
        DrawBody(moon, moon.image);
}

void DrawOuterView(const PLANET_DESC& sun, std::span<const PLANET_DESC> planets)
{
    for (const PLANET_DESC& planet : planets)
        DrawOval(GetPlanetOrbitRect(planet, PlanetScale(sun.radius)), kDottedOrbit, planet.color);

    for (const int entry : DrawingOrder(planets)) {
        if (entry != kSunEntry) {
            DrawBody(planets[entry], planets[entry].image);
            continue;
        }
        InstallColors(SunCMap, CurStarDescPtr->color);
        DrawStamp({kSpaceCenter, SunFrame[sun.type + SunEnlargement(sun.radius)]});
    }
}

void ComposeView(SOLARSYS_STATE& state)
{
    // Made on first use, and again after FreeSystemView() has released it.
    if (!SolarSysFrame)
        SolarSysFrame = CreateDrawable(kSpaceWindow.extent());
    const ContextGuard context(OffScreenContext);
    const TargetGuard target(SolarSysFrame.first());
    const ClipGuard clip(std::nullopt);
    DrawStarBackGround();
    if (const PLANET_DESC* planet = InnerPlanet(state))
        DrawInnerView(*planet, ShownMoons(state));
    else
        DrawOuterView(state.sun, PlanetsOf(state));
}

} // namespace

std::vector<int> DrawingOrder(std::span<const PLANET_DESC> planets)
{
    std::vector<int> order(planets.size() + 1);
    std::iota(order.begin(), order.end(), kSunEntry);
    const auto height = [&](int entry) {
        return entry == kSunEntry ? 0 : planets[entry].location.y;
    };
    // Keep this exact exchange order. Planets at heights 5, 5 and -3 come out as 2, sun, 1, 0,
    // where a stable sort would put 0 before 1.
    for (auto first = order.begin(); first != order.end(); ++first) {
        for (auto other = order.end() - 1; other != first; --other) {
            if (height(*other) < height(*first))
                std::iter_swap(first, other);
        }
    }
    return order;
}

RECT ZoomInArea(int zoom)
{
    // An empty area means that the view zooms in no further. It also ends the loop in
    // FindRadius(), since it contains no point.
    if (zoom <= kNarrowestZoom)
        return {};
    return MakeRect(kSpaceCenter - POINT{kOrbitUnit, kOrbitUnit / 4} / 2,
                    {kOrbitUnit, kOrbitUnit / 2});
}

int FindRadius(POINT location, int from)
{
    // A ship at the sun is inside the area at 8192, 4096 and 2048, so the result is 1024. `from`
    // must be at least twice the narrowest zoom, or the result falls below that.
    int zoom = from / 2;
    while (ZoomInArea(zoom).contains(locationToDisplay(location, zoom)))
        zoom /= 2;
    return zoom;
}

void PlaceBodies(SOLARSYS_STATE& state)
{
    const int zoom = state.sun.radius;
    for (PLANET_DESC& planet : PlanetsOf(state)) {
        const int enlargement =
            &planet == InnerPlanet(state) ? kCenterEnlargement : PlanetEnlargement(zoom);
        planet.image = {PlaceOnOrbit(planet, PlanetScale(zoom)),
                        PictureOf(planet, enlargement, planet.location)};
    }
    // A moon's location is relative to its planet, so the light on it is taken from the planet's
    // place.
    for (PLANET_DESC& moon : ShownMoons(state))
        moon.image = {PlaceOnOrbit(moon, kMoonScale),
                      PictureOf(moon, kMoonEnlargement, moon.parent->location)};
}

void DrawSystem(SOLARSYS_STATE& state)
{
    PlaceBodies(state);
    ComposeView(state);
    if (InnerPlanet(state))
        DrawSISTitle(GlobData.sis.planet_name);
    else
        DrawHyperCoords(CurStarDescPtr->position());
    DrawSystemFrame();
}

void DrawSystemFrame()
{
    // The full picture covers the ships of the last frame, so the queue is drawn without clearing
    // first.
    DrawStamp({{}, SolarSysFrame.first()});
    RedrawQueue(ClearFirst::No);
}

void FreeSystemView()
{
    SolarSysFrame.reset();
}

void TransitionSystemIn(const RECT& area)
{
    const ContextGuard context(SpaceContext);
    // The old picture has to be captured before DrawSystem() draws over it. pSolarSysState must
    // not be null here.
    SetTransitionSource(area);
    const BatchGuard batch;
    DrawSystem(*pSolarSysState);
    ScreenTransition(area);
}

} // namespace ovn
