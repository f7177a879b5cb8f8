// The player's settings that game code reads. Start-up fills them from the command line and the
// configuration file, and the setup menu changes them. Those that a library acts on live in that
// library: the video mode, the volumes and positional sound.

#pragma once

#include "libs/sound/audio.h"

#include <array>
#include <string>
#include <vector>

namespace ovn {

/// Several screens come in two looks, which the options call "3do" and "pc".
enum class Style { ThreeDo = 1, Pc = 2 };

/// How the battle view zooms.
enum class MeleeScale { Step = 0, Bilinear = 2, Smooth = 3 };

// How often a ship may retreat from a FleetMelee battle. Any other number may be configured too.
inline constexpr int kRetreatNever = 0;
inline constexpr int kRetreatOnce = 1;
inline constexpr int kRetreatUnlimited = 2;

inline constexpr int kDefaultRetreatWait = 600;
inline constexpr std::array<int, 2> kDefaultPlayerControls = {0, 3};

inline AudioDriver snddriver = AudioDriver::MixSdl;
inline AudioQuality soundflags = AudioQuality::Medium;
inline bool opt3doMusic = true;
inline bool optRemixMusic = false;
inline bool optSubtitles = true;

inline Style optWhichCoarseScan = Style::Pc; ///< Text, or else symbols.
inline Style optWhichMenu = Style::Pc;       ///< Text, or else pictures.
inline Style optWhichFonts = Style::Pc;      ///< With gradients, or else plain.
inline Style optWhichIntro = Style::Pc;      ///< Slides, or else movies.
inline Style optWhichShield = Style::Pc;     ///< Still, or else throbbing.
inline Style optSmoothScroll = Style::Pc;    ///< Speech winds by the page, or else smoothly.
inline MeleeScale optMeleeScale = MeleeScale::Smooth;

inline int opt_reticles = 1; ///< On unless 0.
inline int opt_retreat = kRetreatNever;
inline int opt_retreat_wait = kDefaultRetreatWait; ///< Battle frames before a ship may retreat.

/// The key template that each side flies with.
inline std::array<int, 2> PlayerControls = kDefaultPlayerControls;

/// The packs named with --addon.
inline std::vector<std::string> optAddons;

struct NetplayPeerOptions {
    bool isServer = true; ///< Whether we listen for this player, rather than connect to `host`.
    std::string host = "localhost";
    std::string port = "21837";
};

struct NetplayOptions {
    static constexpr int kMaxInputDelay = 35;

    std::array<NetplayPeerOptions, 2> peers; ///< The bottom player, then the top one.
    int inputDelay = 2;                      ///< In battle frames.
};

inline NetplayOptions netplayOptions;

} // namespace ovn
