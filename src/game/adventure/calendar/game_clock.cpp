/*
 * Runs the calendar in GlobData.clock: ticks count down to the next day, and a new day runs the
 * events queued for it. The queue is kept sorted by date, so StartNextDay looks only at its head.
 * Handlers may queue further events meanwhile, which is how recurring events keep going.
 * InitGameClock comes first, and GameClockTick moves the date only after SetGameClockRate has set
 * a rate.
 */
#include "game/adventure/calendar/game_clock.h"

#include "game/adventure/calendar/story_events.h"
#include "game/adventure/flagship/messages.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

constexpr int kTicksPerSecond = 24;
constexpr int kFebruary = 2;

constexpr std::array<int, kMonthsInYear> days_in_month = {31, 28, 31, 30, 31, 30,
                                                          31, 31, 30, 31, 30, 31};

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

void StartNextDay()
{
    GAME_CLOCK& clock = GlobData.clock;
    clock.date = DateFromToday({.days = 1});
    DrawStatusMessage();

    while (!clock.event_q.empty() && clock.event_q.head->date == clock.date) {
        GAME_EVENT& event = *clock.event_q.head;
        // Taken out before its handler runs, because the handler may insert into the same queue.
        // The link is freed only afterwards, so a new event can't reuse it meanwhile.
        RemoveQueue(clock.event_q, event);
        EventHandler(event.id);
        FreeLink(clock.event_q, event);
    }
}

} // namespace

int DaysInMonth(int month, int year)
{
    const int leapDay = month == kFebruary && IsLeapYear(year) ? 1 : 0;
    return days_in_month.at(static_cast<std::size_t>(month - 1)) + leapDay;
}

bool IsRealDate(GameDate date)
{
    return date.month >= 1 && date.month <= kMonthsInYear && date.day >= 1 &&
           date.day <= DaysInMonth(date.month, date.year);
}

GameDate DateFromToday(DateOffset offset)
{
    const GameDate today = GlobData.clock.date;
    // Counts months from year 0, with January as 0, so that months carry into the year. December
    // 2155 plus 2 months is 25860 + 11 + 2 = 25873, which gives year 2156, month 2.
    int months = (today.year + offset.years) * kMonthsInYear + today.month - 1 + offset.months;
    const auto month = [&] { return months % kMonthsInYear + 1; };
    const auto year = [&] { return months / kMonthsInYear; };

    int day = today.day + offset.days;
    // 31 January plus one month is first 31 February, then 3 March in a common year. A day below 1
    // isn't carried back, so negative days must stay within the month.
    for (; day > DaysInMonth(month(), year()); ++months)
        day -= DaysInMonth(month(), year());
    return {.year = static_cast<std::uint16_t>(year()),
            .month = static_cast<std::uint8_t>(month()),
            .day = static_cast<std::uint8_t>(day)};
}

bool ValidateEvent(GameDate date)
{
    return date >= GlobData.clock.date;
}

GAME_EVENT* AddEventOn(GameDate date, StoryEvent id)
{
    QUEUE<GAME_EVENT>& events = GlobData.clock.event_q;
    GAME_EVENT* event = ValidateEvent(date) ? AllocLink(events) : nullptr;
    if (!event)
        return nullptr;
    *event = {.date = date, .id = id};

    GAME_EVENT* later = events.head;
    // Passes events of the same date too, so those of one day run in the order in which they were
    // added.
    while (later && later->date <= date)
        later = later->succ;
    InsertQueue(events, *event, later);
    return event;
}

GAME_EVENT* AddEvent(DateOffset offset, StoryEvent id)
{
    if (offset != DateOffset{})
        return AddEventOn(DateFromToday(offset), id);
    EventHandler(id);
    return nullptr;
}

void InitGameClock()
{
    GlobData.clock = {.date = kFirstDate};
}

void UninitGameClock()
{
    ReinitQueue(GlobData.clock.event_q);
}

void SetGameClockRate(int secondsPerDay)
{
    GAME_CLOCK& clock = GlobData.clock;
    const int length = secondsPerDay * kTicksPerSecond;
    // With 60 of 120 ticks left, a new length of 240 leaves 60 * 240 / 120 = 120. Without an
    // earlier rate the day starts at full length.
    int left = 0;
    if (clock.day_length == 0)
        left = length;
    else if (clock.tick_count > 0)
        left = std::max(1, clock.tick_count * length / clock.day_length);
    clock.tick_count = static_cast<std::int16_t>(left);
    clock.day_length = static_cast<std::int16_t>(length);
}

void GameClockTick()
{
    GAME_CLOCK& clock = GlobData.clock;
    if (--clock.tick_count > 0)
        return;
    clock.tick_count = clock.day_length;
    if (clock.day_length > 0)
        StartNextDay();
}

void MoveGameClockDays(int days)
{
    for (int day = 0; day < days; ++day)
        StartNextDay();
    GlobData.clock.tick_count = GlobData.clock.day_length;
}

} // namespace ovn
