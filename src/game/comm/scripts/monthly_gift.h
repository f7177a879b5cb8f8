// Ships that an ally will give at most once a month.

#pragma once

#include "game/adventure/calendar/game_clock.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"

#include <algorithm>
#include <tuple>

namespace ovn {

/// The story fields that hold the first day on which more will be given.
struct MonthlyGift {
    static constexpr int kDaysInEveryMonth = 28;

    StoryField<> month; ///< 0 before the first gift.
    StoryField<> day;
    StoryField<> year; ///< Since the game's first.

    [[nodiscard]] bool isDue() const
    {
        const GameDate today = GlobData.clock.date;
        return month == 0 ||
               std::tuple<int, int, int>(today.year - kFirstDate.year, today.month, today.day) >=
                   std::tuple(year.get(), month.get(), day.get());
    }

    void recordGiven() const
    {
        const GameDate today = GlobData.clock.date;
        month.set(today.month % kMonthsInYear + 1);
        day.set(std::min<int>(today.day, kDaysInEveryMonth));
        year.set(today.year - kFirstDate.year + (month == 1));
    }

    /// For an ally who makes the player wait twelve months.
    void recordGivenForYear() const
    {
        const GameDate today = GlobData.clock.date;
        month.set(today.month);
        day.set(std::min<int>(today.day, kDaysInEveryMonth));
        year.set(today.year - kFirstDate.year + 1);
    }
};

} // namespace ovn
