/*
 * Checks how startup options are put together from the command line and the configuration file.
 * `Parse` turns a line of text into options or an error message, and `OptionsFrom` then lets the
 * configuration settings fill in what is still open. The order matters, because a setting counts
 * as open until the command line has set it.
 */
#include "entry/command_line.h"
#include "entry/config_file.h"
#include "libs/resource/property_file.h"
#include "libs/resource/resource.h"
#include "libs/strings/string_bank.h"

#include <gtest/gtest.h>

#include <climits>

namespace ovn {
namespace {

CommandLine Parse(const std::string& arguments)
{
    // The words are views into this local string, which is gone once `Parse` returns, so the
    // result must own its text. Splitting at spaces also means that no argument in these tests can
    // contain one.
    const std::string line = arguments.empty() ? "orvanta" : "orvanta " + arguments;
    const std::vector<std::string_view> words = SplitString(line, ' ');
    return ParseCommandLine({words.begin(), words.end()});
}

StartupOptions OptionsFrom(const std::string& arguments, std::string_view configFile = "")
{
    CommandLine commandLine = Parse(arguments);
    EXPECT_EQ(commandLine.error, std::nullopt);
    PropFile_from_string(configFile, process_resource_desc, "config.");
    TakeConfigSettings(commandLine.options);
    // The settings were put into the global resource map, which is emptied here so that they don't
    // leak into the next call.
    UninitResourceSystem();
    return commandLine.options;
}

TEST(CommandLine, EachKindOfMistakeHasItsMessage)
{
    // With two mistakes on one line the first is reported, as `--scale=nearest --bogus` shows. A
    // network delay of 36 is just over the limit, since 35 is accepted in the next test.
    const std::pair<const char*, const char*> cases[] = {
        {"--bogus", "\nInvalid option or its argument"},
        {"--res", "\nInvalid option or its argument"},
        {"-f extra", "\nError: Extra arguments found on the command line."},
        {"--fps -m x", "Error: Unknown option '<unknown>'"},
        {"-r 640", "Error: invalid argument specified as resolution."},
        {"-r 640x", "Error: invalid argument specified as resolution."},
        {"--scale=nearest --bogus", "Invalid argument 'nearest' to option --scale or -c."},
        {"-M 50x", "Error: Junk characters in argument 'music volume'."},
        {"--gamma=", "Error: Invalid value for 'gamma correction'."},
        {"--reticles=maybe", "Error: Junk characters in argument '--reticles'.\n"
                             "Invalid argument 'maybe' to option --reticles."},
        {"--netdelay=36", "Network input delay is absurdly large."},
        {"--netdelay=-1", "Network input delay is absurdly large."},
    };
    for (const auto& [arguments, message] : cases)
        EXPECT_EQ(Parse(arguments).error, message) << arguments;
    EXPECT_EQ(ParseCommandLine({}).error, "Error: Bad command line.");
}

TEST(CommandLine, ValuesAreClampedScaledAndTheLastOneWins)
{
    // In `-fw` the later letter wins, giving a window. Likewise `--sound=none` silences the speech
    // volume set before it by `-T 50`.
    const StartupOptions options =
        OptionsFrom("-fw -r 800x600 -M 150 -S -5 -T 50 --sound=none --retreat_wait=10 "
                    "--reticles=7 --retreat=once --addon a --addon b --nethost2=far --netdelay=35");
    EXPECT_FALSE(options.fullScreen.value);
    EXPECT_EQ(options.resolution.value, (EXTENT{800, 600}));
    EXPECT_EQ(options.musicVolume.value, 1.0F);
    EXPECT_EQ(options.effectsVolume.value, 0.0F);
    EXPECT_EQ(options.speechVolume.value, 0.0F);
    // The argument is multiplied by 24, so 10 becomes 240. A number too big for an int ends up as
    // INT_MAX instead of overflowing, as the last check shows.
    EXPECT_EQ(options.retreatWait.value, 240);
    EXPECT_EQ(options.reticles.value, 7);
    EXPECT_EQ(options.retreat.value, kRetreatOnce);
    EXPECT_EQ(options.addons, (std::vector<std::string>{"a", "b"}));
    // Naming a host for player 2 makes that side a client and leaves player 1 as server.
    EXPECT_TRUE(options.netplay.peers[0].isServer);
    EXPECT_FALSE(options.netplay.peers[1].isServer);
    EXPECT_EQ(options.netplay.inputDelay, 35);
    EXPECT_EQ(OptionsFrom("--retreat_wait=99999999999999999999").retreatWait.value, INT_MAX);
}

TEST(ConfigFile, FillsOnlyWhatTheCommandLineLeftOpenAndIgnoresWrongValues)
{
    // The window mode and music volume from the command line beat the file. Here `retreat_wait` is
    // taken as it stands, without the factor of 24. An unknown scaler name, an integer where scan
    // lines need another type and a width without a height leave their options unset, and a
    // control of -1 leaves the second player at 3.
    const StartupOptions options = OptionsFrom("-w -M 10", R"(
        fullscreen = BOOLEAN:true
        musicvol = INT32:90
        sfxvol = INT32:25
        alwaysgl = BOOLEAN:true
        usegl = BOOLEAN:false
        textmenu = BOOLEAN:false
        pulseshield = BOOLEAN:true
        retreat_wait = INT32:240
        scaler = STRING:nearest
        scanlines = INT32:1
        reswidth = INT32:1024
        player1control = INT32:5
        player2control = INT32:-1
    )");
    EXPECT_FALSE(options.fullScreen.value);
    EXPECT_EQ(options.musicVolume.value, 0.1F);
    EXPECT_EQ(options.effectsVolume.value, 0.25F);
    EXPECT_TRUE(options.openGl.value);
    EXPECT_EQ(options.menu.value, Style::ThreeDo);
    EXPECT_EQ(options.shield.value, Style::ThreeDo);
    EXPECT_EQ(options.retreatWait.value, 240);
    EXPECT_FALSE(options.scaler.isSet);
    EXPECT_FALSE(options.scanLines.isSet);
    EXPECT_FALSE(options.resolution.isSet);
    EXPECT_EQ(options.playerControls, (std::array{5, 3}));
}

} // namespace
} // namespace ovn
