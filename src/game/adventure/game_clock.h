// The calendar of an adventure, and its events.

#pragma once

namespace ovn {

void InitGameClock();
void UninitGameClock();
void AddInitialGameEvents();
void SetGameClockRate(int secondsPerDay);
void GameClockTick();
void MoveGameClockDays(int days);

} // namespace ovn
