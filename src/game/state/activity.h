// The activity word, which steers the game thread: where the player is, and what is to happen next.

#pragma once

#include <atomic>
#include <cstdint>

namespace ovn {

/// An ACT_ code in the low byte and ACTF_ flags in the high one. Saved games store it.
using ActivityWord = std::uint16_t;

inline constexpr ActivityWord ACT_MELEE = 0; ///< Also while the main menu runs.
inline constexpr ActivityWord ACT_FINAL_BATTLE = 1;
inline constexpr ActivityWord ACT_ENCOUNTER = 2;
inline constexpr ActivityWord ACT_HYPERSPACE = 3; ///< Quasispace too.
inline constexpr ActivityWord ACT_SOLAR_SYSTEM = 4;
inline constexpr ActivityWord ACT_VICTORY = 5;
inline constexpr ActivityWord ACT_IDLE = 0xFFFF; ///< A whole word, so it includes every flag.

inline constexpr ActivityWord ACTF_PAUSED = 0x0100;
inline constexpr ActivityWord ACTF_BATTLE_ON = 0x0200;
inline constexpr ActivityWord ACTF_GO_ENCOUNTER = 0x0400;
inline constexpr ActivityWord ACTF_GO_SOLAR_SYSTEM = 0x0800;
inline constexpr ActivityWord ACTF_LOAD = 0x1000; ///< A game was loaded: go on with NextActivity.
inline constexpr ActivityWord ACTF_RESTART = 0x2000; ///< A new game, or one that a talk has ended.
inline constexpr ActivityWord ACTF_ABORT = 0x4000;   ///< Ends every modal loop.

constexpr ActivityWord ActivityCode(ActivityWord word)
{
    return word & 0x00FF;
}

/// The game thread owns the word, but the main thread raises ACTF_ABORT in it.
class SharedActivity {
public:
    [[nodiscard]] ActivityWord word() const { return word_.load(); }
    [[nodiscard]] ActivityWord code() const { return ActivityCode(word()); }
    [[nodiscard]] bool is(ActivityWord activity) const { return code() == activity; }
    /// Whether any of `flags` is raised.
    [[nodiscard]] bool has(ActivityWord flags) const { return (word() & flags) != 0; }

    /// Replaces the code and all flags.
    void set(ActivityWord word) { word_ = word; }
    void raise(ActivityWord flags) { word_ |= flags; }
    void clear(ActivityWord flags) { word_ &= static_cast<ActivityWord>(~flags); }

private:
    std::atomic<ActivityWord> word_ = 0;
};

inline constinit SharedActivity GameActivity;

/// The word of the turn that has just ended; at the start of a game, the main menu's choice.
inline constinit ActivityWord LastActivity = 0;

/// The word of the game just loaded, while ACTF_LOAD unwinds the screens of the one before.
inline constinit ActivityWord NextActivity = 0;

} // namespace ovn
