// The nodes of the orbited world as things that lie, or walk about, on its surface. They last from
// one landing to the next.

#pragma once

#include "game/planets/orbit/terrain.h"
#include "game/planets/system_state.h"
#include "game/state/velocity_desc.h"

#include <map>

namespace ovn {

/// Wrapped from side to side, and stopped at the top and the bottom.
POINT OntoSurface(POINT point);

/// The shorter way round.
POINT SurfaceWay(POINT from, POINT to);

/// Steps through a drawable's frames, for ever.
struct Animation {
    FRAME frame = nullptr;
    int pause = 0; ///< Frames between two pictures.
    int wait = pause;

    /// Whether there is a new picture.
    bool advance();
    [[nodiscard]] int index() const { return GetFrameIndex(frame); }
};

/// The colours through which whatever is hurt flashes, from the last entry to the first.
inline constexpr std::array<COLOR, 7> damage_tab = {{kWhite,
                                                     {222, 0, 0},
                                                     {255, 57, 0},
                                                     {255, 115, 0},
                                                     {255, 173, 0},
                                                     {255, 231, 0},
                                                     {255, 255, 82}}};

struct SurfaceNode {
    ScanType scan{};
    int number = 0; ///< Its bit in the retrieved masks.
    NODE data;
    POINT location; ///< On the surface.
    Animation animation{};
    bool revealed = false;
    bool taken = false;

    // Of a life form.
    int hitPoints = 0; ///< None left once it is stunned.
    int flash = 0;     ///< Frames left as a silhouette.
    bool aware = false;
    int wanderWait = 0;
    VELOCITY_DESC velocity{};

    [[nodiscard]] POINT mapLocation() const { return location / kSurfaceScale; }
};

struct SurfaceNodes {
    std::vector<SurfaceNode> list; ///< The first is drawn on top.
    DRAWABLE lifeCan;
    std::map<int, DRAWABLE> lifeForms; ///< By species.
};

/// The current world's nodes that have not been taken.
SurfaceNodes GeneratePlanetSide(SOLARSYS_STATE& state);

/// The node's dot on the flat map, which grows as the scan passes over it.
FRAME ScanDot(const SurfaceNode& node, int growth = 3);

} // namespace ovn
