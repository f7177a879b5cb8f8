// The calendar's records: today's date, and the story events that are waiting for theirs.

#pragma once

#include "game/state/queue.h"

#include <compare>
#include <cstdint>

namespace ovn {

struct GameDate {
    std::uint16_t year = 0;
    std::uint8_t month = 0; ///< 1 to 12.
    std::uint8_t day = 0;   ///< From 1.

    auto operator<=>(const GameDate&) const = default;
};

/// Saved games store these numbers.
enum StoryEvent : std::uint8_t {
    PORTAL_OPEN_EVENT,
    PORTAL_CLOSE_EVENT,
    FLEET_MOVE_EVENT,
    DUDOVI_START_EVENT,
    ZIVAV_MIGRATION_EVENT,
    RAVUVUZID_CAMPAIGN_EVENT,
    VAVEZAZIZ_THREAT_EVENT,
    VAVEZAZIZ_DEFEAT_EVENT,
    ROREZEZU_ALLY_EVENT,
    RAZUR_VEROZ_CAMPAIGN_EVENT,
    DUDOVI_TARGET_EVENT,
    ZEDERE_WITHDRAW_EVENT,
    VIDIZIR_CAMPAIGN_EVENT,
    VUDAD_MIGRATION_EVENT,
    VIDEZI_STATE_EVENT,
    RORAR_SPLIT_EVENT,
    ZERIZUVEV_GROWTH_EVENT,
    ZERIZUVEV_DECLINE_EVENT,
    NO_EVENT = 0xFF,
};

inline constexpr int kStoryEventCount = 18;

struct GAME_EVENT : LINK<GAME_EVENT> {
    GameDate date;
    StoryEvent id = NO_EVENT;
};

struct GAME_CLOCK {
    GameDate date;
    std::int16_t tick_count = 0; ///< Left of the current day.
    std::int16_t day_length = 0; ///< In clock ticks; 0 until a rate is set.
    /// By date; events of one day keep the order in which they were added.
    QUEUE<GAME_EVENT> event_q{kStoryEventCount};
};

} // namespace ovn
