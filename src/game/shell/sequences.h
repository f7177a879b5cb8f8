// The title, the introduction, the ending and the ship presentations, each framed by its fades.

#pragma once

#include "libs/sound/music.h"
#include "libs/time/clock.h"

#include <functional>

namespace ovn {

/// Shows the title picture for a few seconds. `meanwhile` runs while it fades in, and is told when
/// the fade ends.
void SplashScreen(const std::function<void(TimeCount fadeEnd)>& meanwhile = {});

void Introduction();
void Victory();

/// Presents a ship of the master list, then brings back the screen. Music, if given, is stopped
/// for the presentation and started again after it.
void DoShipSpin(int shipIndex, Music* music);

} // namespace ovn
