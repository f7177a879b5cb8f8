// What a piece of music is made of, for those inside the sound and video libraries.

#pragma once

#include "libs/sound/sound_source.h"

namespace ovn {

struct Music {
    /// A second and a half at the highest rate, so that a slow moment never starves the device.
    static constexpr std::size_t kBufferCount = 64;

    explicit Music(std::unique_ptr<SoundDecoder> opened) : decoder(std::move(opened))
    {
        sample.decoder = decoder.get();
    }

    std::unique_ptr<SoundDecoder> decoder;
    ZEB_SoundSample sample{kBufferCount}; ///< Goes first, and so stops before its decoder goes.
};

} // namespace ovn
