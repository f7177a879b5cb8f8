/*
 * Prints the command-line help. A table of format strings, some with a %s for a default, goes line
 * by line to log_add while the log's output is switched to stdout. The defaults shown through %s
 * come from a default-constructed StartupOptions and so follow the header; those written out in
 * the text, such as 640x480 or medium, have to be kept in step by hand.
 */
#include "entry/command_line.h"
#include "libs/log/log.h"

namespace ovn {
namespace {

// A format may hold at most one %s, because PrintUsage passes exactly one argument with it. A
// literal percent sign would have to be doubled.
struct UsageLine {
    const char* format;
    // Lines without a %s leave this alone. The argument is passed all the same, and printf-style
    // formatting ignores one that the format doesn't use.
    const char* defaultValue = "";
};

const char* OnOff(bool value)
{
    return value ? "on" : "off";
}

const char* NameOf(Setting<Style> style)
{
    return style.value == Style::Pc ? "pc" : "3do";
}

} // namespace

void PrintUsage()
{
    // Holds the defaults alone, not what the command line or the configuration file chose, so the
    // help reads the same whatever else was given.
    const StartupOptions defaults;
    // --windowed and --nogl have no setting of their own. They show the negated value of their
    // opposite, so exactly one of each pair reads "on".
    const UsageLine lines[] = {
        {"Options:"},
        {"  -r, --res=WIDTHxHEIGHT (default 640x480, bigger works only with --opengl)"},
        {"  -f, --fullscreen (default %s)", OnOff(defaults.fullScreen.value)},
        {"  -w, --windowed (default %s)", OnOff(!defaults.fullScreen.value)},
        {"  -o, --opengl (default %s)", OnOff(defaults.openGl.value)},
        {"  -x, --nogl (default %s)", OnOff(!defaults.openGl.value)},
        {"  -k, --keepaspectratio (default %s)", OnOff(defaults.keepAspectRatio.value)},
        {"  -c, --scale=MODE (bilinear, biadapt, biadv, triscan, hq or none (default) )"},
        {"  -b, --meleezoom=MODE (step, aka pc, or smooth, aka 3do; default is 3do)"},
        {"  -s, --scanlines (default %s)", OnOff(defaults.scanLines.value)},
        {"  -p, --fps (default %s)", OnOff(defaults.showFps.value)},
        {"  -g, --gamma=CORRECTIONVALUE (default 1.0, which causes no change)"},
        {"  -C, --configdir=CONFIGDIR"},
        {"  -n, --contentdir=CONTENTDIR"},
        {"  -M, --musicvol=VOLUME (0-100, default 100)"},
        {"  -S, --sfxvol=VOLUME (0-100, default 100)"},
        {"  -T, --speechvol=VOLUME (0-100, default 100)"},
        {"  -q, --audioquality=QUALITY (high, medium or low, default medium)"},
        {"  -u, --nosubtitles"},
        {"  -l, --logfile=FILE (sends console output to logfile FILE)"},
        {"  --addon ADDON (using a specific addon; may be specified multiple times)"},
        {"  --addondir=ADDONDIR (directory where addons reside)"},
        {"  --sound=DRIVER (openal, mixsdl, none; default mixsdl)"},
        {"  --stereosfx (enables positional sound effects, currently only for openal)"},
        {"  --safe (start in safe mode)"},
        {"  --reticles=VALUE (reticles in melee; disable, enable)"},
        {"  --retreat=VALUE (enables retreating in FleetMelee, values are none, once, or "
         "unlimited)"},
        {"  --retreat_wait=SECONDS (number of seconds to wait before allowing a ship to flee in "
         "FleetMelee, default is 25)"},
        {"  --nethostN=HOSTNAME (server to connect to for player N (1=bottom, 2=top)"},
        {"  --netportN=PORT (port to connect to/listen on for player N (1=bottom, 2=top)"},
        {"  --netdelay=FRAMES (number of frames to buffer/delay network input for"},
        {"The following options can take either '3do' or 'pc' as an option:"},
        {"  -i, --intro : Intro/ending version (default %s)", NameOf(defaults.intro)},
        {"  --cscan     : coarse-scan display, pc=text, 3do=hieroglyphs (default %s)",
         NameOf(defaults.coarseScan)},
        {"  --menu      : menu type, pc=text, 3do=graphical (default %s)", NameOf(defaults.menu)},
        {"  --font      : font types and colors (default %s)", NameOf(defaults.fonts)},
        {"  --shield    : slave shield type; pc=static, 3do=throbbing (default %s)",
         NameOf(defaults.shield)},
        {"  --scroll    : ff/frev during comm.  pc=per-page, 3do=smooth (default %s)",
         NameOf(defaults.scrolling)},
    };

    // The former stream is kept and put back after the loop, so that later messages go where they
    // went before.
    std::FILE* const previous = log_setOutput(stdout);
    for (const UsageLine& line : lines)
        log_add(LogLevel::User, line.format, line.defaultValue);
    log_setOutput(previous);
}

} // namespace ovn
