/*
 * Carries the settings between the running game, the numbers that the setup menu works with, and
 * the configuration file. GetGlobalOptions turns the video mode and the game's variables into
 * option numbers and slider values. SetGlobalOptions goes the other way: it changes the video
 * mode, then the variables, and saves last, because Save reads several values back from the game
 * and not from its argument. The tables of switches and volumes serve reading, applying and saving
 * alike. Choices that wait for the next start are remembered in lastSaved, which the next reading
 * prefers to the game's own values.
 */
#include "game/shell/setup_options.h"

#include "game/shell/options.h"
#include "libs/file/directories.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/draw_queue.h"
#include "libs/input/key_config.h"
#include "libs/resource/resource.h"
#include "libs/resource/settings.h"
#include "libs/sound/effects.h"
#include "libs/sound/music.h"
#include "libs/video/video_player.h"

namespace ovn {

namespace {

using enum SetupSlider;
using Choice = SetupChoice;

// Converts between the seconds of the slider and the frames of opt_retreat_wait: 10 seconds are
// 240 frames.
constexpr int kBattleFramesPerSecond = 24;

// The position in this table is the option number. Its size must be kCustomResolution, because
// IndexOf gives the table's size for a video mode that is not listed, and that number then selects
// the custom option.
constexpr std::array<EXTENT, kCustomResolution> kResolutions = {
    {{320, 240}, {640, 480}, {800, 600}, {1024, 768}}};

/// The plain driver can show only the resolutions before this one.
constexpr int kFirstOpenGlResolution = 2;

// What the configuration file calls each option.
constexpr std::array kScalerNames = {"no", "bilinear", "biadapt", "biadv", "triscan", "hq"};
// In the order of kAudioDrivers, since one option number stands for a place in both.
constexpr std::array kAudioDriverNames = {"none", "mixsdl", "openal"};
// In the order of the values of soundflags, which is cast straight to the option number.
constexpr std::array kAudioQualityNames = {"low", "medium", "high"};

constexpr std::array kAudioDrivers = {AudioDriver::NoSound, AudioDriver::MixSdl,
                                      AudioDriver::OpenAl};

/// An on-off setting. A style is a choice between Style::Pc and Style::ThreeDo, in that order.
struct SwitchSetting {
    Choice choice;
    const char* key;
    // Null for a setting that is saved straight from its option, and then whenTrue is not used.
    Style* style = nullptr;
    Style whenTrue = Style::ThreeDo; ///< The style for which the key is true.
};

// Save puts the keys into the resource index in a fixed order, that of the tables below among the
// rest. The file lists them in the order of the index's hash table, which for keys that share a
// bucket is the order of their arrival.

constexpr std::array<SwitchSetting, 12> kSwitchSettings = {{
    {Choice::Subtitles, "config.subtitles"},
    {Choice::MenuStyle, "config.textmenu", &optWhichMenu, Style::Pc},
    {Choice::FontStyle, "config.textgradients", &optWhichFonts, Style::Pc},
    {Choice::ScanStyle, "config.iconicscan", &optWhichCoarseScan},
    {Choice::ScrollStyle, "config.smoothscroll", &optSmoothScroll},
    {Choice::AlternativeMusic, "config.3domusic"},
    {Choice::RemixMusic, "config.remixmusic"},
    {Choice::VideoSet, "config.3domovies", &optWhichIntro},
    {Choice::ShowFps, "config.showfps"},
    {Choice::SmoothZoom, "config.smoothmelee"},
    {Choice::PositionalEffects, "config.positionalsfx"},
    {Choice::ShieldStyle, "config.pulseshield", &optWhichShield},
}};

struct ChoiceKey {
    Choice choice;
    const char* key;
};

// Saved as the option number itself and not as true or false.
constexpr std::array<ChoiceKey, 4> kIntegerKeys = {{
    {Choice::Player1Template, "config.player1control"},
    {Choice::Player2Template, "config.player2control"},
    {Choice::Reticles, "config.reticles"},
    {Choice::Retreat, "config.retreat"},
}};

struct VolumeSetting {
    SetupSlider slider;
    // A reference, so that writing through the table changes the game's own scale.
    std::atomic<float>& scale;
    const char* key;
};

constexpr std::array<VolumeSetting, 3> kVolumeSettings = {{
    {MusicVolume, musicVolumeScale, "config.musicvol"},
    {EffectsVolume, sfxVolumeScale, "config.sfxvol"},
    {SpeechVolume, speechVolumeScale, "config.speechvol"},
}};

/// These take effect at the next start.
constexpr std::array kDeferredChoices = {Choice::ShowFps,           Choice::AlternativeMusic,
                                         Choice::RemixMusic,        Choice::AudioDriver,
                                         Choice::PositionalEffects, Choice::AudioQuality};

/// Kept so that a second visit to the menu does not undo the deferred choices of the first.
std::optional<SETUP_OPTIONS> lastSaved;

// A value that is not in the table gives the table's size, one past the last index.
template <class Table, class Value>
int IndexOf(const Table& table, const Value& value)
{
    return static_cast<int>(std::ranges::find(table, value) - table.begin());
}

// An option outside the table makes `at` throw, and so does a negative one, which the cast turns
// into a huge index.
template <class Table>
auto Pick(const Table& table, int option)
{
    return table.at(static_cast<std::size_t>(option));
}

void ReadVideoMode(SetupArray<Choice, int>& choices)
{
    const VideoMode mode = ZEB_GetVideoMode();
    const int resolution = IndexOf(kResolutions, mode.size);
    choices[Choice::Resolution] = resolution;
    // A stored key wins. Without one, OpenGL counts as the player's wish only at a size that does
    // not call for it anyway: 640 by 480 with OpenGL gives true, 800 by 600 gives false.
    choices[Choice::UseOpenGl] =
        res_IsBoolean("config.alwaysgl")
            ? res_GetBoolean("config.alwaysgl")
            : mode.driver == GraphicsDriver::OpenGl && resolution < kFirstOpenGlResolution;
    // Scaler and kScalerNames must keep the same order, since Save picks the name by this number.
    choices[Choice::Scaler] = static_cast<int>(mode.flags.scaler);
    choices[Choice::ScanLines] = mode.flags.scanLines;
    choices[Choice::FullScreen] = mode.flags.fullScreen;
    choices[Choice::ShowFps] = mode.flags.showFps;
}

// Starts from the mode in effect, so showFps, which waits for the next start, is not touched. The
// custom option leaves size and driver alone as well. 1024 by 768 is option 3, which is not below
// kFirstOpenGlResolution, so it gets OpenGL even if the player has left that off.
VideoMode ChosenVideoMode(const SetupArray<Choice, int>& choices)
{
    VideoMode mode = ZEB_GetVideoMode();
    if (const int resolution = choices[Choice::Resolution]; resolution != kCustomResolution) {
        const bool openGl = choices[Choice::UseOpenGl] != 0 || resolution >= kFirstOpenGlResolution;
        mode.size = Pick(kResolutions, resolution);
        mode.driver = openGl ? GraphicsDriver::OpenGl : GraphicsDriver::PlainSdl;
    }
    mode.flags.scaler = static_cast<Scaler>(choices[Choice::Scaler]);
    mode.flags.scanLines = choices[Choice::ScanLines] != 0;
    mode.flags.fullScreen = choices[Choice::FullScreen] != 0;
    return mode;
}

void ApplyVideoMode(const VideoMode& mode)
{
    // An unchanged mode spares the display and the video player a restart.
    if (mode == ZEB_GetVideoMode())
        return;
    // The order counts: queued drawing is flushed while the old mode still stands, and the video
    // player is closed before the change and opened again after it.
    FlushGraphics();
    UninitVideoPlayer();
    ZEB_DrawScreen_ReinitVideo(mode);
    FlushGraphics();
    InitVideoPlayer();
}

void ApplyToGame(const SETUP_OPTIONS& options)
{
    const auto& [choices, sliders] = options;
    for (const SwitchSetting& setting : kSwitchSettings) {
        // Option 0 is Pc and option 1 is ThreeDo, whatever the key in the file says. The sense of
        // the key matters only in Save.
        if (setting.style)
            *setting.style = choices[setting.choice] != 0 ? Style::ThreeDo : Style::Pc;
    }
    optSubtitles = choices[Choice::Subtitles] != 0;
    optMeleeScale = choices[Choice::SmoothZoom] != 0 ? MeleeScale::Smooth : MeleeScale::Step;
    opt_reticles = choices[Choice::Reticles];
    opt_retreat = choices[Choice::Retreat];
    opt_retreat_wait = sliders[RetreatWait] * kBattleFramesPerSecond;
    PlayerControls = {choices[Choice::Player1Template], choices[Choice::Player2Template]};

    // The cast makes this a division of floats, so 70 gives 0.7. Between integers every value
    // below 100 would give 0.
    for (const VolumeSetting& volume : kVolumeSettings)
        volume.scale = static_cast<float>(sliders[volume.slider]) / kSliderMaximum;
    // The music is set again to the volume it already has, now that its scale may have changed.
    // Effects and speech take their scales as their volumes.
    SetMusicVolume(GetMusicVolume());
    SetSFXVolume(sfxVolumeScale);
    SetSpeechVolume(speechVolumeScale);
}

/// Styles, the retreat wait and the video mode are saved as they are in effect. So a mode that the
/// display has refused does not keep the game from starting next time.
void Save(const SETUP_OPTIONS& options)
{
    const auto& [choices, sliders] = options;
    const VideoMode mode = ZEB_GetVideoMode();
    res_PutInteger("config.reswidth", mode.size.width);
    res_PutInteger("config.resheight", mode.size.height);
    // The first of these keys keeps the player's wish and the second what is in effect, so they
    // can differ. At 800 by 600 with the wish off they are false and true.
    res_PutBoolean("config.alwaysgl", choices[Choice::UseOpenGl] != 0);
    res_PutBoolean("config.usegl", mode.driver == GraphicsDriver::OpenGl);
    res_PutString("config.scaler", Pick(kScalerNames, choices[Choice::Scaler]));
    res_PutBoolean("config.scanlines", choices[Choice::ScanLines] != 0);
    res_PutBoolean("config.fullscreen", choices[Choice::FullScreen] != 0);
    for (const SwitchSetting& setting : kSwitchSettings) {
        // Some keys are true for Pc and others for ThreeDo, hence the comparison with whenTrue.
        // With both styles at Pc, "config.textmenu" is true and "config.iconicscan" is false.
        const bool isOn =
            setting.style ? *setting.style == setting.whenTrue : choices[setting.choice] != 0;
        res_PutBoolean(setting.key, isOn);
    }
    for (const auto& [choice, key] : kIntegerKeys)
        res_PutInteger(key, choices[choice]);
    // Stored in battle frames, unlike the volumes below, which are stored in percent.
    res_PutInteger("config.retreat_wait", opt_retreat_wait);
    res_PutString("config.audiodriver", Pick(kAudioDriverNames, choices[Choice::AudioDriver]));
    res_PutString("config.audioquality", Pick(kAudioQualityNames, choices[Choice::AudioQuality]));
    for (const VolumeSetting& volume : kVolumeSettings)
        res_PutInteger(volume.key, sliders[volume.slider]);

    // Written only after all the keys above have been put into the index.
    SaveResourceIndex(configDir, "ovn.cfg", "config.", true);
    SaveKeyConfiguration();
    lastSaved = options;
}

} // namespace

int OptionCount(SetupChoice choice)
{
    switch (choice) {
    case Choice::Resolution:
        // One more than the listed sizes, for the custom option.
        return kCustomResolution + 1;
    case Choice::Scaler:
        return kScalerNames.size();
    case Choice::AudioDriver:
        return kAudioDriverNames.size();
    case Choice::AudioQuality:
        return kAudioQualityNames.size();
    case Choice::Player1Template:
    case Choice::Player2Template:
    case Choice::EditedTemplate:
        return kNumTemplates;
    case Choice::Retreat:
        // The options run from 0 up to and including kRetreatUnlimited.
        return kRetreatUnlimited + 1;
    default:
        return 2;
    }
}

SETUP_OPTIONS GetGlobalOptions()
{
    SETUP_OPTIONS options;
    auto& [choices, sliders] = options;
    // A value above the range becomes the last option and a negative one the first, so the number
    // can be used as an index into the choice's options.
    const auto showNearest = [&options](Choice choice, int value) {
        options.choices[choice] = std::clamp(value, 0, OptionCount(choice) - 1);
    };

    ReadVideoMode(choices);
    for (const SwitchSetting& setting : kSwitchSettings) {
        if (setting.style)
            choices[setting.choice] = *setting.style == Style::ThreeDo;
    }
    choices[Choice::Subtitles] = optSubtitles;
    choices[Choice::SmoothZoom] = optMeleeScale != MeleeScale::Step;
    choices[Choice::Reticles] = opt_reticles != 0;
    showNearest(Choice::Retreat, opt_retreat);
    showNearest(Choice::Player1Template, PlayerControls[0]);
    showNearest(Choice::Player2Template, PlayerControls[1]);

    choices[Choice::AlternativeMusic] = opt3doMusic;
    choices[Choice::RemixMusic] = optRemixMusic;
    choices[Choice::PositionalEffects] = optStereoSFX;
    choices[Choice::AudioDriver] = IndexOf(kAudioDrivers, snddriver);
    choices[Choice::AudioQuality] = static_cast<int>(soundflags);
    // After a save the game still runs with the old values of these, so the saved choices replace
    // what was just read. Before the first save the game's own values stand.
    if (lastSaved) {
        for (const Choice choice : kDeferredChoices)
            choices[choice] = lastSaved->choices[choice];
    }

    for (const VolumeSetting& volume : kVolumeSettings) {
        // Rounds to the nearest step of 5: 68 percent gives (68 + 2) / 5 = 14 steps, which is 70,
        // and 67 percent gives 13 steps, which is 65.
        const int percent = static_cast<int>(volume.scale * kSliderMaximum);
        sliders[volume.slider] = (percent + kSliderStep / 2) / kSliderStep * kSliderStep;
    }
    // Only whole seconds are kept: 250 frames show as 10 seconds and become 240 frames when the
    // options are applied.
    sliders[RetreatWait] = opt_retreat_wait / kBattleFramesPerSecond;
    // Done after the conversions, so a scale above 1 or a very long wait ends at 100, and a
    // negative value at 0.
    for (int& value : sliders)
        value = std::clamp(value, 0, kSliderMaximum);
    return options;
}

void SetGlobalOptions(const SETUP_OPTIONS& options)
{
    ApplyVideoMode(ChosenVideoMode(options.choices));
    ApplyToGame(options);
    Save(options);
}

} // namespace ovn
