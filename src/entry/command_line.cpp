/*
 * Turns the program's arguments into a CommandLine. OptionsThatFill() builds a table that pairs an
 * option's spelling with an Action writing into the result. OptionScanner passes that table on to
 * getopt_long and translates a returned code back into a place in the table, and
 * ParseCommandLine() runs the Action found there with an Argument holding the option's text.
 * Actions and Arguments keep references to the one CommandLine being filled, so it has to outlive
 * them. Failures go through SaveError(), and the loop stops once an error is present.
 */
#include "entry/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>

namespace ovn {
namespace {

constexpr int kBattleFramesPerSecond = 24;

constexpr Named<MeleeScale> meleeScaleList[] = {
    {"smooth", MeleeScale::Smooth}, {"3do", MeleeScale::Smooth},        {"step", MeleeScale::Step},
    {"pc", MeleeScale::Step},       {"bilinear", MeleeScale::Bilinear},
};

constexpr Named<Style> choiceList[] = {{"pc", Style::Pc}, {"3do", Style::ThreeDo}};

constexpr Named<ScalePlatform> accelList[] = {
    {"mmx", ScalePlatform::Mmx},         {"sse", ScalePlatform::Sse},
    {"3dnow", ScalePlatform::ThreeDNow}, {"none", ScalePlatform::Portable},
    {"detect", ScalePlatform::Detect},
};

constexpr Named<int> reticlesList[] = {{"0", 0},     {"no", 0},      {"none", 0},
                                       {"false", 0}, {"disable", 0}, {"1", 1},
                                       {"yes", 1},   {"true", 1},    {"enable", 1}};

constexpr Named<int> retreatList[] = {
    {"none", kRetreatNever}, {"once", kRetreatOnce}, {"unlimited", kRetreatUnlimited}};

// Holds a number too big for an int at the nearest limit instead of letting the cast wrap:
// 3000000000 becomes 2147483647.
int Saturate(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Adds to an earlier message on a new line rather than replacing it, so one failing option can
// leave two messages, as ChoiceOrNumber() does.
void SaveError(CommandLine& result, const std::string& text)
{
    result.error = result.error ? *result.error + "\n" + text : text;
}

/// The argument of one option. A conversion that fails gives nothing, and saves the reason.
class Argument {
public:
    // getopt_long leaves a null text for an option without an argument; it becomes an empty string
    // here.
    Argument(CommandLine& result, const char* text) : result_(result), text_(text ? text : "") {}

    [[nodiscard]] const std::string& text() const { return text_; }
    void fail(const std::string& reason) const { SaveError(result_, reason); }

    void failAsUnknownName(const std::string& label) const
    {
        fail("Invalid argument '" + text_ + "' to option " + label + ".");
    }

    // strtoll leaves `end` at the first character it could not use, and isAllNumber() judges by
    // that: "12" gives 12, while "12a" fails on the 'a'.
    [[nodiscard]] std::optional<int> integer(const std::string& label) const
    {
        char* end = nullptr;
        const int value = Saturate(std::strtoll(text_.c_str(), &end, 10));
        return isAllNumber(end, label) ? std::optional(value) : std::nullopt;
    }

    [[nodiscard]] std::optional<float> real(const std::string& label) const
    {
        char* end = nullptr;
        const float value = std::strtof(text_.c_str(), &end);
        return isAllNumber(end, label) ? std::optional(value) : std::nullopt;
    }

private:
    // `numberEnd` must point into text_. Empty text is tested first, because there the end pointer
    // also rests on the closing null and would look like a complete number. The result is whether
    // the CommandLine has no error at all, which matches this conversion because
    // ParseCommandLine() runs no option after an error.
    bool isAllNumber(const char* numberEnd, const std::string& label) const
    {
        if (text_.empty())
            fail("Error: Invalid value for '" + label + "'.");
        else if (*numberEnd != '\0')
            fail("Error: Junk characters in argument '" + label + "'.");
        return !result_.error;
    }

    CommandLine& result_;
    std::string text_;
};

/// What an option does: the first form takes no argument.
struct Action {
    // A lambda picks its constructor by its signature, since a std::function converts only from
    // something callable with its parameters. The wrapper drops the argument, so that `run` is
    // called the same way for both forms.
    Action(std::function<void()> plain) : run([plain](const Argument&) { plain(); }) {}
    Action(std::function<void(const Argument&)> withArgument)
        : run(std::move(withArgument)), takesArgument(true)
    {
    }

    std::function<void(const Argument&)> run;
    bool takesArgument = false;
};

struct Option {
    const char* name;
    char letter; ///< 0 for none.
    Action action;
};

template <typename T>
Action Assign(T& target, T value)
{
    return {[&target, value] { target = value; }};
}

Action Switch(Setting<bool>& setting, bool value)
{
    return Assign(setting, {value, true});
}

template <typename Target>
Action Text(Target& target)
{
    return {[&target](const Argument& argument) { target = argument.text(); }};
}

template <typename T, std::size_t count>
Action Choice(Setting<T>& setting, const Named<T> (&list)[count], const char* label)
{
    return {[&setting, &list, label](const Argument& argument) {
        if (const std::optional<T> value = FindNamed(list, argument.text()))
            setting.set(*value);
        else
            argument.failAsUnknownName(label);
    }};
}

// Names are tried first and a number second: for --reticles, "yes" gives 1 and "3" gives 3. Text
// that is neither leaves two messages, the one from integer() and then the unknown name.
template <std::size_t count>
Action ChoiceOrNumber(Setting<int>& setting, const Named<int> (&list)[count], const char* label)
{
    return {[&setting, &list, label](const Argument& argument) {
        const std::optional<int> named = FindNamed(list, argument.text());
        if (const std::optional<int> value = named ? named : argument.integer(label))
            setting.set(*value);
        else
            argument.failAsUnknownName(label);
    }};
}

Action Volume(Setting<float>& setting, const char* label)
{
    return {[&setting, label](const Argument& argument) {
        if (const std::optional<int> percent = argument.integer(label))
            setting.set(VolumeFromPercent(*percent));
    }};
}

Action Resolution(Setting<EXTENT>& setting)
{
    return {[&setting](const Argument& argument) {
        const char* const text = argument.text().c_str();
        char* cross = nullptr;
        char* end = nullptr;
        // For "1024x768" the first number ends at the 'x' with 1024, and the second starts behind
        // it and gives 768. A number without digits leaves its end pointer at its start, so "x768"
        // and "1024x" are refused.
        const int width = Saturate(std::strtoll(text, &cross, 10));
        const bool hasWidth = cross != text && *cross == 'x';
        const int height = hasWidth ? Saturate(std::strtoll(cross + 1, &end, 10)) : 0;
        if (hasWidth && end != cross + 1)
            setting.set({width, height});
        else
            argument.fail("Error: invalid argument specified as resolution.");
    }};
}

Action Gamma(std::optional<float>& gamma)
{
    return {[&gamma](const Argument& argument) { gamma = argument.real("gamma correction"); }};
}

Action SoundDriver(StartupOptions& options)
{
    return {[&options](const Argument& argument) {
        Choice(options.soundDriver, audioDriverList, "--sound").run(argument);
        options.silenceSpeechWithoutSound();
    }};
}

Action Addon(std::vector<std::string>& addons)
{
    return {[&addons](const Argument& argument) { addons.push_back(argument.text()); }};
}

// Seconds become frames: 10 gives 240. The product is formed as a long long and then held within
// int, so a huge wait ends at INT_MAX instead of overflowing.
Action RetreatWait(Setting<int>& frames)
{
    return {[&frames](const Argument& argument) {
        if (const std::optional<int> seconds = argument.integer("--retreat_wait"))
            frames.set(Saturate(static_cast<long long>(*seconds) * kBattleFramesPerSecond));
    }};
}

// Naming a host turns the server role off for that peer; --netport1 or --netport2 alone leaves it
// as it was.
Action NetHost(NetplayPeerOptions& peer)
{
    return {[&peer](const Argument& argument) {
        peer.host = argument.text();
        peer.isServer = false;
    }};
}

// Accepts 0 up to and including kMaxInputDelay. An unreadable number returns early, since
// integer() has saved its message already.
Action NetDelay(int& inputDelay)
{
    return {[&inputDelay](const Argument& argument) {
        const std::optional<int> frames = argument.integer("network input delay");
        if (!frames)
            return;
        if (*frames < 0 || *frames > NetplayOptions::kMaxInputDelay)
            argument.fail("Network input delay is absurdly large.");
        else
            inputDelay = *frames;
    }};
}

// The Actions refer to parts of `result`, so it must stay in place while the table is used.
// Options that write the same target take effect in the order typed: after "-f -w" fullScreen is
// false, and after "-h -v" runMode is Version.
std::vector<Option> OptionsThatFill(CommandLine& result)
{
    StartupOptions& o = result.options;
    return {
        {"res", 'r', Resolution(o.resolution)},
        {"fullscreen", 'f', Switch(o.fullScreen, true)},
        {"opengl", 'o', Switch(o.openGl, true)},
        {"scale", 'c', Choice(o.scaler, scalerList, "--scale or -c")},
        {"meleezoom", 'b', Choice(o.meleeScale, meleeScaleList, "--meleezoom or -b")},
        {"scanlines", 's', Switch(o.scanLines, true)},
        {"fps", 'p', Switch(o.showFps, true)},
        {"configdir", 'C', Text(o.configDir)},
        {"contentdir", 'n', Text(o.contentDir)},
        {"help", 'h', Assign(result.runMode, RunMode::Usage)},
        {"musicvol", 'M', Volume(o.musicVolume, "music volume")},
        {"sfxvol", 'S', Volume(o.effectsVolume, "sfx volume")},
        {"speechvol", 'T', Volume(o.speechVolume, "speech volume")},
        {"audioquality", 'q', Choice(o.soundQuality, audioQualityList, "--audioquality or -q")},
        {"nosubtitles", 'u', Switch(o.subtitles, false)},
        {"gamma", 'g', Gamma(o.gamma)},
        {"logfile", 'l', Text(o.logFile)},
        {"intro", 'i', Choice(o.intro, choiceList, "--intro or -i")},
        {"version", 'v', Assign(result.runMode, RunMode::Version)},
        {"windowed", 'w', Switch(o.fullScreen, false)},
        {"nogl", 'x', Switch(o.openGl, false)},
        {"keepaspectratio", 'k', Switch(o.keepAspectRatio, true)},
        {"cscan", 0, Choice(o.coarseScan, choiceList, "--cscan")},
        {"menu", 0, Choice(o.menu, choiceList, "--menu")},
        {"font", 0, Choice(o.fonts, choiceList, "--font")},
        {"shield", 0, Choice(o.shield, choiceList, "--shield")},
        {"scroll", 0, Choice(o.scrolling, choiceList, "--scroll")},
        {"sound", 0, SoundDriver(o)},
        {"stereosfx", 0, Switch(o.positionalEffects, true)},
        {"addon", 0, Addon(o.addons)},
        {"addondir", 0, Text(o.addonDir)},
        {"accel", 0, Choice(o.scalePlatform, accelList, "--accel")},
        {"safe", 0, Assign(o.safeMode, true)},
        {"reticles", 0, ChoiceOrNumber(o.reticles, reticlesList, "--reticles")},
        {"retreat", 0, ChoiceOrNumber(o.retreat, retreatList, "--retreat")},
        {"retreat_wait", 0, RetreatWait(o.retreatWait)},
        {"nethost1", 0, NetHost(o.netplay.peers[0])},
        {"netport1", 0, Text(o.netplay.peers[0].port)},
        {"nethost2", 0, NetHost(o.netplay.peers[1])},
        {"netport2", 0, Text(o.netplay.peers[1].port)},
        {"netdelay", 0, NetDelay(o.netplay.inputDelay)},
    };
}

/// Steps through the arguments with getopt_long, which is told about `options`.
class OptionScanner {
public:
    static constexpr int kEnd = -1;
    static constexpr int kInvalid = '?';

    // Keeps pointers into the strings of `arguments`, so these must stay alive and unchanged in
    // size while scanning.
    OptionScanner(const std::vector<Option>& options, std::vector<std::string>& arguments)
    {
        for (const Option& entry : options) {
            const bool takesArgument = entry.action.takesArgument;
            const int place = static_cast<int>(longOptions_.size());
            // An option without a letter gets a code above the range of unsigned char, so it
            // cannot clash with a letter: "cscan" at place 22 gets 256 + 22 = 278.
            const int code = entry.letter ? entry.letter : kFirstLongCode + place;
            longOptions_.push_back(
                {entry.name, takesArgument ? required_argument : no_argument, nullptr, code});
            if (entry.letter)
                letters_.append(1, entry.letter).append(takesArgument ? ":" : "");
        }
        // getopt_long finds the end of the table by an entry of zeros.
        longOptions_.push_back({});
        for (std::string& argument : arguments)
            argv_.push_back(argument.data());
        // getopt keeps its place in globals. Zero makes it start afresh, and opterr = 0 stops it
        // printing messages of its own.
        optind = 0;
        opterr = 0;
    }

    int next()
    {
        return getopt_long(argumentCount(), argv_.data(), letters_.c_str(), longOptions_.data(),
                           nullptr);
    }

    /// The place in `options` of what next() has returned.
    [[nodiscard]] std::optional<std::size_t> indexOf(int code) const
    {
        // longOptions_ was filled in the order of `options`, so a place in one is a place in the
        // other: 278 leads back to 22.
        for (std::size_t index = 0; index < longOptions_.size(); ++index) {
            if (longOptions_[index].val == code)
                return index;
        }
        return std::nullopt;
    }

    [[nodiscard]] bool hasArgumentsLeft() const { return optind < argumentCount(); }

private:
    static constexpr int kFirstLongCode = UCHAR_MAX + 1;

    [[nodiscard]] int argumentCount() const { return static_cast<int>(argv_.size()); }

    /// "+" stops at the first argument that is no option. "m" is reserved, and does nothing yet.
    std::string letters_ = "+m:";
    std::vector<option> longOptions_;
    std::vector<char*> argv_;
};

} // namespace

CommandLine ParseCommandLine(std::vector<std::string> arguments)
{
    CommandLine result;
    if (arguments.empty()) {
        SaveError(result, "Error: Bad command line.");
        return result;
    }

    const std::vector<Option> options = OptionsThatFill(result);
    OptionScanner scanner(options, arguments);
    while (!result.error) {
        const int code = scanner.next();
        if (code == OptionScanner::kEnd) {
            // The "+" in the letters ends the scan at a plain word, so "ovn foo" comes here with
            // "foo" left.
            if (scanner.hasArgumentsLeft())
                SaveError(result, "\nError: Extra arguments found on the command line.");
            break;
        }
        // Here the player typed "-?": optopt holds the offending character, while other mistakes
        // leave a different code there. It asks for the usage and is no error.
        if (code == OptionScanner::kInvalid && optopt == '?') {
            result.runMode = RunMode::Usage;
            break;
        }
        if (code == OptionScanner::kInvalid)
            SaveError(result, "\nInvalid option or its argument");
        else if (const std::optional<std::size_t> index = scanner.indexOf(code))
            options[*index].action.run(Argument(result, optarg));
        else
            SaveError(result, "Error: Unknown option '<unknown>'");
    }
    return result;
}

} // namespace ovn
