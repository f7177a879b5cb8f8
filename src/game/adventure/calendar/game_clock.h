// The calendar of an adventure: it counts the frames of each day, and runs the story events that
// fall due. The date itself is GlobData.clock.date.

#pragma once

#include "game/state/calendar.h"

namespace ovn {

inline constexpr GameDate kFirstDate = {.year = 2155, .month = 2, .day = 17};
inline constexpr int kMonthsInYear = 12;

/// A distance from today: `AddEvent({.days = 3}, PORTAL_CLOSE_EVENT)`.
struct DateOffset {
    int months = 0;
    int days = 0;
    int years = 0;

    bool operator==(const DateOffset&) const = default;
};

int DaysInMonth(int month, int year);
bool IsRealDate(GameDate date);

/// Years and months are added first; days beyond the end of that month run on into the next.
GameDate DateFromToday(DateOffset offset);

/// Whether `date` is today or later.
bool ValidateEvent(GameDate date);

/// Null when the date has passed or the queue is full.
GAME_EVENT* AddEventOn(GameDate date, StoryEvent id);

/// With no offset at all the event runs at once, and the result is null.
GAME_EVENT* AddEvent(DateOffset offset, StoryEvent id);

/// Sets the first date, with no events and no rate.
void InitGameClock();
void UninitGameClock();

/// What is left of today keeps its share of the day.
void SetGameClockRate(int secondsPerDay);

/// One frame of flight. Until a rate is set the date stands still.
void GameClockTick();

/// Skips whole days, each with its events, to the start of the last.
void MoveGameClockDays(int days);

} // namespace ovn
