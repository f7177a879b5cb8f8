/*
 * Moves values from the resource index into StartupOptions. Readers such as Integer() and Either()
 * give nothing when a key fails its type check, and Offer() stores a value only in a setting still
 * open, so whatever was set earlier wins. That makes the command line outrank the file, and makes
 * the order of offers to one setting matter. LoadConfigFile() fills the index first, then
 * TakeConfigSettings() reads it.
 */
#include "entry/config_file.h"

#include "libs/file/directories.h"
#include "libs/input/controls.h"
#include "libs/log/log.h"
#include "libs/resource/resource.h"
#include "libs/resource/settings.h"

namespace ovn {
namespace {

/// Returns whether the setting was still open and has taken the value.
template <typename T>
bool Offer(Setting<T>& setting, std::optional<T> value)
{
    if (setting.isSet || !value)
        return false;
    setting.set(*value);
    return true;
}

std::optional<int> Integer(std::string_view key)
{
    return res_IsInteger(key) ? std::optional(res_GetInteger(key)) : std::nullopt;
}

// Turns an on/off key into one of two values, and keeps "not a boolean" apart from false, so that
// such a key changes nothing.
template <typename T>
std::optional<T> Either(std::string_view key, T ifTrue, T ifFalse)
{
    if (!res_IsBoolean(key))
        return std::nullopt;
    return res_GetBoolean(key) ? ifTrue : ifFalse;
}

std::optional<bool> Boolean(std::string_view key)
{
    return Either(key, true, false);
}

// A string that names nothing in the list counts as no value, and the setting stays open without a
// message.
template <typename T, std::size_t count>
std::optional<T> Choice(std::string_view key, const Named<T> (&list)[count])
{
    return res_IsString(key) ? FindNamed(list, res_GetString(key)) : std::nullopt;
}

std::optional<float> Volume(std::string_view key)
{
    const std::optional<int> percent = Integer(key);
    return percent ? std::optional(VolumeFromPercent(*percent)) : std::nullopt;
}

void TakeDisplaySettings(StartupOptions& options)
{
    const std::optional<int> width = Integer("config.reswidth");
    const std::optional<int> height = Integer("config.resheight");
    // Half a resolution is worth nothing: both numbers must be present, or the setting stays as it
    // was.
    if (width && height)
        Offer<EXTENT>(options.resolution, EXTENT{*width, *height});
    // A true "config.alwaysgl" is offered before "config.usegl" and so settles the matter. False
    // or no value leaves it to the next key.
    if (Boolean("config.alwaysgl") == true)
        Offer<bool>(options.openGl, true);
    Offer(options.openGl, Boolean("config.usegl"));
    Offer(options.scaler, Choice("config.scaler", scalerList));
    Offer(options.fullScreen, Boolean("config.fullscreen"));
    Offer(options.scanLines, Boolean("config.scanlines"));
    Offer(options.showFps, Boolean("config.showfps"));
    Offer(options.keepAspectRatio, Boolean("config.keepaspectratio"));
}

void TakeGameSettings(StartupOptions& options)
{
    Offer(options.subtitles, Boolean("config.subtitles"));
    // True means Pc for the two text keys, but ThreeDo for the four style keys after them.
    Offer(options.menu, Either("config.textmenu", Style::Pc, Style::ThreeDo));
    Offer(options.fonts, Either("config.textgradients", Style::Pc, Style::ThreeDo));
    Offer(options.coarseScan, Either("config.iconicscan", Style::ThreeDo, Style::Pc));
    Offer(options.scrolling, Either("config.smoothscroll", Style::ThreeDo, Style::Pc));
    Offer(options.shield, Either("config.pulseshield", Style::ThreeDo, Style::Pc));
    Offer(options.intro, Either("config.3domovies", Style::ThreeDo, Style::Pc));
    Offer(options.reticles, Integer("config.reticles"));
    Offer(options.retreat, Integer("config.retreat"));
    // Taken as frames without scaling, unlike --retreat_wait with its seconds: 240 here equals 10
    // there.
    Offer(options.retreatWait, Integer("config.retreat_wait"));
    Offer(options.meleeScale, Either("config.smoothmelee", MeleeScale::Smooth, MeleeScale::Step));
}

void TakeSoundSettings(StartupOptions& options)
{
    Offer(options.threeDoMusic, Boolean("config.3domusic"));
    Offer(options.remixMusic, Boolean("config.remixmusic"));
    // Follows up only when the driver came from this key; --sound does the same for its own
    // choice.
    if (Offer(options.soundDriver, Choice("config.audiodriver", audioDriverList)))
        options.silenceSpeechWithoutSound();
    Offer(options.soundQuality, Choice("config.audioquality", audioQualityList));
    Offer(options.positionalEffects, Boolean("config.positionalsfx"));
    Offer(options.musicVolume, Volume("config.musicvol"));
    Offer(options.effectsVolume, Volume("config.sfxvol"));
    Offer(options.speechVolume, Volume("config.speechvol"));
}

void TakeKeyTemplate(int& keyTemplate, std::string_view key, const char* player)
{
    // Without an integer the present value is checked instead, and stays if valid. A number
    // outside 0 to kNumTemplates - 1 is logged and not stored.
    const int chosen = Integer(key).value_or(keyTemplate);
    if (chosen >= 0 && chosen < kNumTemplates)
        keyTemplate = chosen;
    else
        log_add(LogLevel::Error, "Illegal control template '%d' for Player %s.", chosen, player);
}

} // namespace

void LoadConfigFile(StartupOptions& options)
{
    LoadResourceIndex(configDir, "ovn.cfg", "config.");
    TakeConfigSettings(options);

    // The templates' names now live in "flight.cfg"; these must not be written back.
    for (int number = 1; number <= kNumTemplates; ++number)
        res_Remove("config.keys." + std::to_string(number) + ".name");
}

void TakeConfigSettings(StartupOptions& options)
{
    TakeDisplaySettings(options);
    TakeGameSettings(options);
    TakeSoundSettings(options);
    TakeKeyTemplate(options.playerControls[0], "config.player1control", "One");
    TakeKeyTemplate(options.playerControls[1], "config.player2control", "Two");
}

} // namespace ovn
