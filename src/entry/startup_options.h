// The settings with which the program starts. The command line wins over the configuration file,
// and that over the defaults.

#pragma once

#include "game/shell/options.h"
#include "libs/graphics/backend/display.h"

#include <optional>
#include <string_view>

namespace ovn {

/// A default, until somebody chooses.
template <typename T>
struct Setting {
    T value{};
    bool isSet = false;

    void set(T chosen) { *this = {chosen, true}; }
};

struct StartupOptions {
    std::optional<std::string> logFile;
    std::optional<std::string> configDir;
    std::optional<std::string> contentDir;
    std::optional<std::string> addonDir;
    std::vector<std::string> addons;
    bool safeMode = false;

    Setting<bool> openGl{false};
    Setting<EXTENT> resolution{VideoMode().size};
    Setting<bool> fullScreen{false};
    Setting<bool> scanLines{false};
    Setting<Scaler> scaler{Scaler::Nearest};
    Setting<bool> showFps{false};
    Setting<bool> keepAspectRatio{false};
    std::optional<float> gamma;
    Setting<ScalePlatform> scalePlatform{ScalePlatform::Detect};

    Setting<AudioDriver> soundDriver{AudioDriver::MixSdl};
    Setting<AudioQuality> soundQuality{AudioQuality::Medium};
    Setting<bool> threeDoMusic{true};
    Setting<bool> remixMusic{false};
    Setting<bool> subtitles{true};
    Setting<bool> positionalEffects{false};
    Setting<float> musicVolume{1.0F};
    Setting<float> effectsVolume{1.0F};
    Setting<float> speechVolume{1.0F};

    Setting<Style> coarseScan{Style::Pc};
    Setting<Style> menu{Style::Pc};
    Setting<Style> fonts{Style::Pc};
    Setting<Style> intro{Style::Pc};
    Setting<Style> shield{Style::Pc};
    Setting<Style> scrolling{Style::Pc};
    Setting<MeleeScale> meleeScale{MeleeScale::Smooth};

    Setting<int> reticles{1};
    Setting<int> retreat{kRetreatNever};
    Setting<int> retreatWait{kDefaultRetreatWait};
    std::array<int, 2> playerControls = kDefaultPlayerControls;
    NetplayOptions netplay;

    /// Call this when the driver has been chosen: without a device, speech is silent.
    void silenceSpeechWithoutSound();
};

/// Copies the settings into the globals that the rest of the program reads.
void ApplyOptions(const StartupOptions& options);

VideoMode VideoModeOf(const StartupOptions& options);

/// A percentage as a volume from 0 to 1.
float VolumeFromPercent(int percent);

// The names by which the command line and the configuration file give a choice.

template <typename T>
struct Named {
    std::string_view name;
    T value;
};

template <typename T, std::size_t count>
std::optional<T> FindNamed(const Named<T> (&list)[count], std::string_view name)
{
    for (const Named<T>& entry : list) {
        if (entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}

inline constexpr Named<Scaler> scalerList[] = {
    {"bilinear", Scaler::Bilinear}, {"biadapt", Scaler::BiAdapt}, {"biadv", Scaler::BiAdaptAdv},
    {"triscan", Scaler::TriScan},   {"hq", Scaler::Hq},           {"none", Scaler::Nearest},
    {"no", Scaler::Nearest},
};

inline constexpr Named<AudioQuality> audioQualityList[] = {
    {"low", AudioQuality::Low},
    {"medium", AudioQuality::Medium},
    {"high", AudioQuality::High},
};

inline constexpr Named<AudioDriver> audioDriverList[] = {
    {"openal", AudioDriver::OpenAl},
    {"mixsdl", AudioDriver::MixSdl},
    {"none", AudioDriver::NoSound},
    {"nosound", AudioDriver::NoSound},
};

} // namespace ovn
