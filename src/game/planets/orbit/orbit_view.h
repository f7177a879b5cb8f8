// The orbit screen: the turning sphere in the planet window, and the flat map in a strip below.
// Every routine takes the graphics lock itself.

#pragma once

#include "game/planets/lander/surface_nodes.h"
#include "game/planets/orbit/planet_surface.h"
#include "libs/time/clock.h"

namespace ovn {

inline constexpr int kMapBorder = 5;

// On the screen.
inline constexpr RECT kPlanetWindow = {kSpaceWindow.x, kSpaceWindow.y, kSpaceWindow.width,
                                       kSpaceWindow.height - kMapSize.height - kMapBorder};
inline constexpr RECT kMapStrip =
    MakeRect({kSpaceWindow.x, kSpaceWindow.bottom() - kMapSize.height}, kMapSize);

struct Orbit {
    PlanetSurface surface;
    SurfaceNodes nodes;
    OwnedContext planetContext;
    OwnedContext scanContext;
    TimeCount nextRotation = 0;
};

/// From LoadPlanet to FreePlanet.
inline std::optional<Orbit> CurrentOrbit;

inline CONTEXT PlanetContext()
{
    return CurrentOrbit->planetContext;
}

inline CONTEXT ScanContext()
{
    return CurrentOrbit->scanContext;
}

/// Cross-fades to the whole screen.
void DrawOrbitalDisplay();

/// The same before there is an orbit, with a notice in place of the map.
void DrawOrbitApproach();

/// Keeps the space window as it is now, for RepairBackRect.
void KeepOrbitBackground();

/// Stars and the sphere.
void RedrawPlanetWindow();
void DrawPlanetSurfaceBorder();

void ZoomInPlanetSphere();

/// Draws the sphere and turns it by a step.
void RotatePlanetSphere();
void RotatePlanetSphereWhenDue();

/// The flat map alone.
void DrawPlanet();

/// The flat map with the nodes that scans have revealed, and a marker at a point of the surface.
void RedrawSurfaceScan(std::optional<POINT> marker = std::nullopt);

/// The landing cursor, which also marks the lander.
FRAME LandingMarker();

} // namespace ovn
