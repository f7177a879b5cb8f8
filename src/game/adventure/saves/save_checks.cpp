/*
 * Judges decoded records by predicates that change nothing lasting. The summary is tested for its
 * flagship, date and lists; the body for its calendar, place, ships and files, and last for
 * whether its activity can go on. The flagship is not tested again with the body, so the summary
 * has to pass first. The last test reads story fields, for which the loaded bits stand in for the
 * running game's until it returns.
 */
#include "game/adventure/saves/save_checks.h"

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/flagship/capacity.h"
#include "game/adventure/records/scan_records.h"
#include "game/adventure/records/ship_fields.h"
#include "game/adventure/star_lookup.h"
#include "game/adventure/universe.h"
#include "game/battle/angles.h"
#include "game/state/story.h"

namespace ovn {
namespace {

bool All(const auto& range, auto isSound)
{
    return std::all_of(range.begin(), range.end(), isSound);
}

// Each limit supposes that every module slot holds the same one part, so a flagship may pass with
// more than its actual modules could carry.
bool IsSoundFlagship(const SIS_STATE& sis)
{
    const auto isKnown = [](Module module) { return module <= NO_LANDER; };
    return kLogBounds.contains({sis.log_x, sis.log_y}) &&
           sis.fuel <= kFuelReserve + kModuleSlotCount * kFuelPerBigCell &&
           sis.crew <= kModuleSlotCount * kCrewPerQuarters &&
           sis.element_mass <= kModuleSlotCount * kMassPerCargoBay && sis.landers <= kMaxLanders &&
           All(sis.module_slots, isKnown) && All(sis.drive_slots, isKnown) &&
           All(sis.jet_slots, isKnown);
}

/// An event runs only on its very day, so one that is overdue would hold up all the others.
bool IsSoundCalendar(const GAME_CLOCK& clock)
{
    // The clock's own day is already too late for an event. An event that has a predecessor must
    // not come before it, though both may share a date.
    return IsRealDate(clock.date) && All(clock.event_q, [&clock](const GAME_EVENT& event) {
               return IsRealDate(event.date) && event.date > clock.date &&
                      (!event.pred || event.pred->date <= event.date);
           });
}

bool IsSoundPlaceInSystem(const GLOBDATA& data)
{
    constexpr int kMostPlanets = 16;
    constexpr int kMostMoons = 4;
    // Without a planet, in_orbit must be 0; with one it may go up to 5, one for the planet and
    // four for its moons.
    return data.ship_facing <= kFacingCount && data.ip_planet <= kMostPlanets &&
           data.in_orbit <= (data.ip_planet == 0 ? 0 : 1 + kMostMoons);
}

bool HasCrewedShips(Race race)
{
    return race < Race::Drone;
}

bool IsSoundEncounter(const ENCOUNTER& fleet)
{
    // The count is tested first because taking the first ship_count entries of a shorter array is
    // undefined.
    return HasCrewedShips(fleet.race) && fleet.ship_count <= kMaxEncounterShips &&
           All(std::span(fleet.ships).first(fleet.ship_count),
               [](const EncounterShip& ship) { return IsRace(ship.race); });
}

bool AreSoundShips(const GLOBDATA& data)
{
    const auto isEscort = [](const SHIP_FRAGMENT& ship) {
        return HasCrewedShips(ship.race) && ship.species == SpeciesOf(ship.race) &&
               ship.slot < kMaxEscorts;
    };
    // Race::None passes here, unlike among the escorts, because the raider at the starbase has no
    // race.
    const auto isAlien = [](const SHIP_FRAGMENT& ship) {
        return IsRace(ship.race) || ship.race == Race::None;
    };
    return All(data.escort_q, isEscort) && All(data.npc_ship_q, isAlien) &&
           All(data.ip_group_q, [](const IP_GROUP& group) { return IsRace(group.race); }) &&
           All(data.encounter_q, IsSoundEncounter);
}

bool AreSoundFiles(const StateFiles& files)
{
    // Blocks are decoded straight into the vectors and so bypass the limit in STATE_FILE::write.
    const auto fits = [](const STATE_FILE& file) {
        return file.length() <= STATE_FILE::kMaxLength;
    };
    return fits(files.star_info) && fits(files.defined_groups) && fits(files.random_groups) &&
           IsSoundStarInfo(files.star_info);
}

/// Makes the story's fields read another game's bits for a while.
class BorrowedStory {
public:
    // The bits are swapped inside the global record itself, so one of these must not outlive the
    // test that needs it. The destructor puts the running game's bits back on every way out.
    explicit BorrowedStory(const GLOBDATA& other)
        : own_(std::exchange(GlobData.GameState, other.GameState))
    {
    }
    ~BorrowedStory() { GlobData.GameState = own_; }

    BorrowedStory(const BorrowedStory&) = delete;
    BorrowedStory& operator=(const BorrowedStory&) = delete;

private:
    std::array<std::uint8_t, kGameStateBytes> own_;
};

/// Whether what the activity word says is to happen next has all that it needs.
bool CanResume(const SavedBody& body)
{
    // Must come before EncounterFlags and InQuasispace are read below, or they would answer for
    // the running game.
    const BorrowedStory story(body.data);
    const ActivityWord word = body.situation.activity;
    const ActivityWord code = ActivityCode(word);
    const bool entersSystem = (word & ACTF_GO_SOLAR_SYSTEM) != 0;
    if (code != ACT_FINAL_BATTLE && code != ACT_HYPERSPACE && code != ACT_SOLAR_SYSTEM)
        return false;

    const POINT flagship = LogToUniverse({body.data.sis.log_x, body.data.sis.log_y});
    // The saved star must match exactly; failing that, a star within one unit of the flagship on
    // each axis will do.
    const bool atStar = FindStar(nullptr, body.situation.star.position(), 0, 0) ||
                        FindStar(nullptr, flagship, 1, 1);
    // Only a flagship that stays in hyperspace can do without a star.
    if (!atStar && (code != ACT_HYPERSPACE || entersSystem))
        return false;

    // An encounter needs ships in the queue, except in these cases: a system about to be entered,
    // the final battle, the starbase and quasispace.
    const bool meetsShips = (word & ACTF_GO_ENCOUNTER) != 0 && !entersSystem &&
                            code != ACT_FINAL_BATTLE && EncounterFlags != kMetAtStarbase &&
                            !InQuasispace();
    return !meetsShips || !body.data.npc_ship_q.empty();
}

} // namespace

bool IsShowable(const SUMMARY_DESC& summary)
{
    return IsSoundFlagship(summary.sis) && IsRealDate(summary.date) &&
           All(summary.escorts, IsRace) && All(summary.devices, [](Device device) {
               return static_cast<std::size_t>(device) < kDeviceCount;
           });
}

bool IsPlayable(const SavedBody& body)
{
    return IsSoundCalendar(body.data.clock) && IsSoundPlaceInSystem(body.data) &&
           AreSoundShips(body.data) && AreSoundFiles(body.situation.files) && CanResume(body);
}

} // namespace ovn
