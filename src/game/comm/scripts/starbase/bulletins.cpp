// The news that the commander reads out as the story moves on.

#include "game/adventure/calendar/game_clock.h"
#include "game/battle/allies.h"
#include "game/comm/scripts/starbase/business.h"
#include "game/state/glob_data.h"
#include "libs/math/random.h"

#include <algorithm>
#include <vector>

namespace ovn::starbase {
namespace {

using enum Phrase;

constexpr int kOpeningCount = 7;
constexpr int kVideziGiftShips = 3;
constexpr int kFewCrewSold = 100;
constexpr int kManyCrewSold = 250;
constexpr int kScarceCrew = 1000;

// One piece of news as things stand at this moment. The number is a bit position in a 32-bit set,
// so it must be unique, stay below 32 and keep its meaning for old saves. The gaps in the
// numbering do no harm.
struct Bulletin {
    int number; ///< Its flag in saved games.
    Phrase phrase;
    bool isDue;
    bool isObsolete = false;

    [[nodiscard]] std::uint32_t flag() const { return 1U << number; }
};

/// Whether more than so long has passed since the alliance began, which is taken to be in the first
/// year, with no leap days.
bool CheckTiming(int months, int days)
{
    // Months count from 0 here, and a stored month of 0 is taken as January.
    int month = std::max(Story.bulletinStartMonth.get() - 1, 0);
    int day = Story.bulletinStartDay.get() + days;
    const auto length = [&] { return DaysInMonth(month % kMonthsInYear + 1, kFirstDate.year); };
    // Days are carried into months first. From 20 March, 42 days make day 62: less 31 for March
    // and 30 for April, that is 1 May.
    for (; day > length(); ++month)
        day -= length();
    // Whole months come last and may run into the next year. November is 10, and three months more
    // make 13, which is February of the year after.
    month += months;
    const GameDate due = {.year =
                              static_cast<std::uint16_t>(kFirstDate.year + month / kMonthsInYear),
                          .month = static_cast<std::uint8_t>(month % kMonthsInYear + 1),
                          .day = static_cast<std::uint8_t>(day)};
    // The due date itself is not enough. The news comes the day after at the earliest.
    return due < GlobData.clock.date;
}

std::vector<Bulletin> CurrentBulletins()
{
    // The rumour covers 1 to 100 crew sold, the anger 101 to 250 and the disgrace anything above.
    // At 120 the rumour is obsolete, so a player who sold them all at once hears only the anger.
    const int crewSold = Story.crewSold.get();
    const bool knowsVavEzaZiz =
        Story.vavEzaZizGreetings != 0 || Story.vavEzaZizScoutGroup.get() != 0;
    return {
        {0, ZedereJoined, IsAllied(Race::Zedere)},
        {1, VavEzaZizJoined, IsAllied(Race::VavEzaZiz)},
        {2, VerozJoined, IsAllied(Race::Veroz)},
        {3, RazurJoined, IsAllied(Race::Razur)},
        {4, ZuzJoined, IsAllied(Race::Zuz)},
        {5, VideziSentShips, Story.hingeTraded && FreeEscortBays() != 0,
         Story.videziAttitude == Attitude::Hostile},
        {6, VavEzaZizInDistress, Story.vavEzaZizDistress == DistressStage::UnderAttack},
        {7, PedlarsAdvertise, CheckTiming(3, 0), Story.ozevariMet.get()},
        {8, PedlarsAdvertiseAgain, CheckTiming(6, 0), Story.ozevariMet.get()},
        {9, SnoringOnPluto, CheckTiming(0, 7), Story.radivoStage != RadivoStage::Asleep},
        {10, ZedereWithdrew, Story.zedereWithdrawn.get()},
        {11, SignalFromCrumb, CheckTiming(0, 42), knowsVavEzaZiz},
        {12, DaredJoined, IsAllied(Race::Dared)},
        {13, RorezezuReturned, IsAllied(Race::Rorezezu)},
        {14, ZivavOnTheMove, Story.zivavMigration != 0},
        {15, ProbesMultiply, CheckTiming(7, 0), Story.stopCodeKnown.get()},
        {17, ZivavRejoined, Story.zivavRejoinedRorar.get()},
        {18, RefitFinished, BombStage == RefitStage::Begun},
        {21, VavEzaZizDestroyed, Story.vavEzaZizDistress == DistressStage::Destroyed},
        {26, CrewSoldRumour, crewSold > 0, crewSold > kFewCrewSold},
        {27, CrewSoldAnger, crewSold > kFewCrewSold, crewSold > kManyCrewSold},
        {28, CrewRunningShort, Story.crewHired >= kScarceCrew},
        {29, CrewSoldDisgrace, crewSold > kManyCrewSold},
    };
}

/// The commander opens the news with a phrase picked by the low byte of a draw.
int OpeningOfTheNews()
{
    // The cast keeps the value from 0 to 255, so the remainder is a valid offset from 0 to 6.
    return static_cast<std::uint8_t>(ZEB_Random()) % kOpeningCount;
}

} // namespace

std::uint32_t TellNews()
{
    // Two sets are kept apart: what need not be told, from earlier visits or because it is
    // obsolete, and what is told now. The second goes back to the caller and is not stored here.
    std::uint32_t settled = Story.bulletinsTold.get();
    std::uint32_t told = 0;
    for (const Bulletin& bulletin : CurrentBulletins()) {
        // Obsolete news is settled even if it is not due yet, and this comes before the test that
        // skips it.
        if (bulletin.isObsolete)
            settled |= bulletin.flag();
        if ((settled & bulletin.flag()) != 0 || !bulletin.isDue)
            continue;
        Say(told == 0 ? After(FirstNewsOpening, OpeningOfTheNews()) : NextItem);
        Say(bulletin.phrase);
        told |= bulletin.flag();
        // The ships arrive with the telling. RepeatNews only says the phrase, so asking again
        // brings no more of them.
        if (bulletin.phrase == VideziSentShips)
            AddEscorts(Race::Videzi, kVideziGiftShips);
    }
    if (told == 0 && Story.commanderGreeted)
        Say(NoNews);
    else
        Story.bulletinsTold.set(settled);
    return told;
}

void RepeatNews(std::uint32_t bulletins)
{
    // The list serves only to find phrases and their order. Whether an item is still due is
    // ignored, so the news can be repeated after its cause has passed, as when the gift ships have
    // filled the last bays.
    for (const Bulletin& bulletin : CurrentBulletins()) {
        if ((bulletins & bulletin.flag()) == 0)
            continue;
        // An empty queue marks the first item, which needs no link before it.
        if (PhrasesQueued() != 0)
            Say(NextItem);
        Say(bulletin.phrase);
    }
}

} // namespace ovn::starbase
