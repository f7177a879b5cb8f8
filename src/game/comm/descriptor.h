// What a dialogue script tells the conversation screen about itself: its portrait and how that
// moves, where its subtitles go, its music, its phrases and its hooks.

#pragma once

#include "libs/graphics/color.h"
#include "libs/graphics/geometry.h"
#include "libs/time/clock.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ovn {

inline constexpr int kPortraitWidth = kScreenWidth - 78;
inline constexpr int kPortraitHeight = kScreenHeight - 133;

// An ambient animation with none of the first three flags is a still overlay.
inline constexpr int ANIM_RANDOM = 0x01;        ///< Cels in any order; rests on the first.
inline constexpr int ANIM_CYCLE = 0x02;         ///< Cels in order; rests on the last.
inline constexpr int ANIM_PINGPONG = 0x04;      ///< There and back; rests on the first.
inline constexpr int ANIM_HALT_FOR_TALK = 0x08; ///< Comes to rest before the mouth moves.
inline constexpr int ANIM_PALETTE = 0x10;       ///< The cels are colour maps, cross-faded.
inline constexpr int ANIM_ONCE = 0x20;          ///< Switches itself off when it is not running.
inline constexpr int ANIM_OFF = 0x80;

// The flags of the talk and transition animations hold their state instead.
inline constexpr int TALK_ACTIVE = 0x08;
inline constexpr int TALK_SUPPRESSED = 0x10;
inline constexpr int TALK_ENDING = 0x40;
inline constexpr int TRANSIT_IN = 0x20;
inline constexpr int TRANSIT_OUT = 0x40;

/// In ticks: `base` and up to `random` more.
struct Delay {
    int base = 0;
    int random = 0;
};

struct COMM_ANIM_DESC {
    int first_frame = 0;
    int frame_count = 0;
    int anim_flags = 0;
    Delay frame_delay{};
    Delay restart_delay{};
    std::uint32_t block_mask = 0; ///< It waits while any of these runs; see WaitsFor.
};

/// The block mask that names these ambient animations.
template <typename... Index>
constexpr std::uint32_t WaitsFor(Index... animations)
{
    return ((1U << static_cast<int>(animations)) | ...);
}

/// Where a subtitle page lies, seen from the baseline.
enum class VAlign { Below, Centered, Above };

struct NUMBER_SPEECH;

struct COMM_DESC {
    /// Greets the player and offers the first answers.
    void (*intro_func)() = nullptr;
    /// Records the outcome, also of an attack without a word. Skipped when the game is left.
    void (*post_enc_func)() = nullptr;
    /// Always called last.
    void (*uninit_comm_func)() = nullptr;

    /// "zuz" stands for comm.zuz.graphics, .colortable, .font, .music and .dialogue.
    std::string_view stem{};
    // Whole keys, for a script that does not take these from its stem.
    std::string_view font_key{};
    std::string_view music_key{};
    std::string_view dialogue_key{};
    /// Played in place of the usual music, if it is set and can be loaded.
    std::string_view alt_music_key{};

    COLOR text_color = kWhite;
    COLOR text_trace_color = kBlack;
    POINT text_baseline{kPortraitWidth / 2, 0}; ///< Lines are centred on it.
    int text_width = kScreenWidth - 96;
    VAlign text_valign = VAlign::Below;

    std::vector<COMM_ANIM_DESC> ambient{};
    COMM_ANIM_DESC transition{}; ///< Leads from rest into talking, and back.
    COMM_ANIM_DESC talk{};       ///< Its first cel is the mouth at rest.

    int colormap = 0; ///< The entry of the colour table that the screen opens with.
    const NUMBER_SPEECH* number_speech = nullptr; ///< Without it, numbers are only written.
};

/// The descriptor of the conversation in progress. Its script may change it.
inline COMM_DESC CommData;

} // namespace ovn
