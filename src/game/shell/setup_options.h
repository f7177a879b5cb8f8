// The settings as the setup menu shows them, and their way to and from the running game and its
// configuration files.

#pragma once

#include <array>
#include <cstddef>

namespace ovn {

/// An array with one value for each enumerator before `Key::Count`.
template <class Key, class Value>
struct SetupArray : std::array<Value, static_cast<std::size_t>(Key::Count)> {
    Value& operator[](Key key) { return this->at(static_cast<std::size_t>(key)); }
    const Value& operator[](Key key) const { return this->at(static_cast<std::size_t>(key)); }
};

// Both are in the order of "text.setupmenu".

enum class SetupChoice {
    Resolution,
    UseOpenGl,
    Scaler,
    ScanLines,
    MenuStyle,
    FontStyle,
    ScanStyle,
    ScrollStyle,
    Subtitles,
    AlternativeMusic,
    FullScreen,
    VideoSet,
    ShowFps,
    SmoothZoom,
    PositionalEffects,
    AudioDriver,
    AudioQuality,
    ShieldStyle,
    Player1Template,
    Player2Template,
    EditedTemplate,
    RemixMusic,
    Reticles,
    Retreat,
    Count,
};

enum class SetupSlider { MusicVolume, EffectsVolume, SpeechVolume, RetreatWait, Count };

/// The last option of the resolution, which stands for any size that is not among the others.
inline constexpr int kCustomResolution = 4;

/// Volumes are in percent, and the retreat wait in seconds.
inline constexpr int kSliderMaximum = 100;
inline constexpr int kSliderStep = 5;

struct SETUP_OPTIONS {
    /// The number of each choice's option.
    SetupArray<SetupChoice, int> choices{};
    SetupArray<SetupSlider, int> sliders{};
};

int OptionCount(SetupChoice choice);

/// A setting that is out of range is given as the nearest one that the menu can show.
SETUP_OPTIONS GetGlobalOptions();

/// Applies what can change while the game runs, and saves everything.
void SetGlobalOptions(const SETUP_OPTIONS& options);

} // namespace ovn
