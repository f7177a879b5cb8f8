// The shipyard's picture: the flagship's blueprint, and twelve bays with their doors and power
// lines.

#pragma once

#include "game/state/fleets.h"
#include "libs/time/clock.h"

#include <span>

namespace ovn {

// In the space window.
RECT BayRect(int bay);
RECT CrewStrip(int bay);
RECT BlueprintRect();

/// Writes the escort's crew at the foot of its bay.
void ShowShipCrew(const SHIP_FRAGMENT& escort);

enum class Doors { Open, Close };

class Hangar {
public:
    /// With all doors shut, in the current context.
    void draw();

    /// Slides the doors of the ships' bays. Any key cuts it short.
    void ShowCombatShip(std::span<const SHIP_FRAGMENT* const> ships, Doors doors);

    /// Takes the next step when it is due.
    void animatePowerLines();

    /// Shows the race's ship and its price in the menu box, and flashes that.
    void DrawRaceStrings(Race race) const;

private:
    void drawBay(const SHIP_FRAGMENT& ship, int doorGap) const;

    DRAWABLE pictures_ = LoadGraphicInstance("graphics.shipyard");
    StringTablePtr colorMaps_ = LoadStringTableInstance("colortable.hangar");
    int nextColorMap_ = 0;
    TimeCount nextPulse_ = 0;
};

} // namespace ovn
