// What sets the mixer going: a sound device, or a task that stands in for one.

#pragma once

#include "libs/sound/mixer.h"

#include <optional>

namespace ovn {

struct audio_Driver {
    /// Says what the mixer is to produce. Nothing, with a line in the log, on failure.
    std::optional<MixerConfig> (*open)(AudioQuality quality);

    /// From now on the driver calls the mixer.
    void (*start)();

    void (*close)();
};

extern const audio_Driver mixSDL_Driver;
extern const audio_Driver noSound_Driver;

} // namespace ovn
