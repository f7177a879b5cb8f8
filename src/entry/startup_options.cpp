/*
 * Turns the finished StartupOptions into what the program runs on: ApplyOptions copies settings
 * into globals, and VideoModeOf bundles the display settings into one value. Neither looks at
 * isSet, so a default and a chosen value count alike. Whatever changes a setting,
 * silenceSpeechWithoutSound included, has to run before ApplyOptions, which copies the values only
 * once.
 */
#include "entry/startup_options.h"

#include "libs/sound/effects.h"

#include <algorithm>

namespace ovn {

void StartupOptions::silenceSpeechWithoutSound()
{
    // Overrides a speech volume that was chosen explicitly, too, and leaves isSet as it was.
    if (soundDriver.value == AudioDriver::NoSound)
        speechVolume.value = 0.0F;
}

void ApplyOptions(const StartupOptions& options)
{
    force_platform = options.scalePlatform.value;

    snddriver = options.soundDriver.value;
    soundflags = options.soundQuality.value;
    opt3doMusic = options.threeDoMusic.value;
    optRemixMusic = options.remixMusic.value;
    optSubtitles = options.subtitles.value;
    optStereoSFX = options.positionalEffects.value;
    musicVolumeScale = options.musicVolume.value;
    sfxVolumeScale = options.effectsVolume.value;
    speechVolumeScale = options.speechVolume.value;

    optWhichCoarseScan = options.coarseScan.value;
    optWhichMenu = options.menu.value;
    optWhichFonts = options.fonts.value;
    optWhichIntro = options.intro.value;
    optWhichShield = options.shield.value;
    optSmoothScroll = options.scrolling.value;
    optMeleeScale = options.meleeScale.value;

    opt_reticles = options.reticles.value;
    opt_retreat = options.retreat.value;
    opt_retreat_wait = options.retreatWait.value;
    PlayerControls = options.playerControls;
    optAddons = options.addons;
    netplayOptions = options.netplay;
}

VideoMode VideoModeOf(const StartupOptions& options)
{
    return {
        .driver = options.openGl.value ? GraphicsDriver::OpenGl : GraphicsDriver::PlainSdl,
        .flags = {.fullScreen = options.fullScreen.value,
                  .showFps = options.showFps.value,
                  .scanLines = options.scanLines.value,
                  .keepAspectRatio = options.keepAspectRatio.value,
                  .scaler = options.scaler.value},
        .size = options.resolution.value,
    };
}

float VolumeFromPercent(int percent)
{
    // Clamped first, so 150 gives 1.0 and -5 gives 0.0. The division is in floating point: 50
    // gives 0.5, where integers would give 0.
    return static_cast<float>(std::clamp(percent, 0, 100)) / 100.0F;
}

} // namespace ovn
