// Seeded random keys, pressed for a long time in each kind of place, must not break the game: no
// crash, no hang, and no heap that keeps growing.
//
//     ORVANTA_SOAK_MINUTES   game minutes in each place (a few by default)
//     ORVANTA_SOAK_SEED      the seed of the keys and their timing
//
// A player who strays is brought back: from the main menu by loading the game saved at the start,
// and from flight by loading it as the game menu would. The keys leave out those that end the
// program.

#include "game/adventure/encounter.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/saves/saved_games.h"
#include "game/adventure/star_lookup.h"
#include "game/adventure/universe.h"
#include "game/battle/allies.h"
#include "game/comm/dialogue.h"
#include "game/planets/lander/landing.h"
#include "game/planets/orbit/orbit_view.h"
#include "game/planets/solar_system.h"
#include "game/shell/modal_loop.h"
#include "game/shell/options.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "support/pilot/hyperspace_moves.h"
#include "support/pilot/lander_moves.h"
#include "support/pilot/melee_moves.h"
#include "support/pilot/system_moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#ifdef OVN_SANITIZED
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace ovn {
namespace {

using Clock = std::chrono::steady_clock;

constexpr POINT kEmptySpace = {2000, 1200};
constexpr POINT kOpenQuasispace = {kPortalInQuasispace.x + 300, kPortalInQuasispace.y - 200};
constexpr WorldPlace kRuinsWorld = {1};
constexpr int kFullTank = 60 * kFuelScale;

/// The game must take input again within this, unless it is paused.
constexpr auto kLongestSilence = 10min;
/// The pilot's calls must return within this much real time. The sanitizers are slow.
constexpr auto kLongestStall = std::chrono::minutes(5);
/// A random stretch of keys, after which a straying player is brought back.
constexpr auto kShortestStretch = 1min;
constexpr auto kLongestStretch = 4min;
/// Heap in use, from the first quarter of the run to the last.
constexpr std::int64_t kAllowedGrowth = 2 << 20;

long EnvironmentNumber(const char* name, long otherwise)
{
    const char* const text = std::getenv(name);
    return text ? std::strtol(text, nullptr, 10) : otherwise;
}

std::int64_t HeapInUse()
{
#ifdef OVN_SANITIZED
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#endif
}

// Where the player is put.

bool InAdventure()
{
    const ActivityWord word = GameActivity.word();
    return word != ACT_IDLE && ActivityCode(word) != ACT_MELEE;
}

bool IsFlying()
{
    return IsFlyingInHyperspace() || IsFlyingInSystem();
}

bool IsTalking()
{
    return Dialogue::isRunning();
}

void PrepareHyperspace(Pilot& pilot)
{
    JumpIntoHyperspace(pilot, kEmptySpace);
}

void PrepareQuasispace(Pilot& pilot)
{
    GS_QUASI_STATE.set(QuasiState::Quasispace);
    JumpIntoHyperspace(pilot, kOpenQuasispace);
}

void PrepareHomeSystem(Pilot&) {}

/// Meets a fleet that has just turned up beside the flagship, and answers the alert with the
/// item so far below its first. False unless the flagship is in hyperspace.
bool MeetFleet(Pilot& pilot, Race race, int item)
{
    if (!IsFlyingInHyperspace())
        return false;
    SendFleet(race, FlagshipPosition() + POINT{20, 0}, 2);
    GS_BATTLE_FOLLOWS.set();
    if (!AwaitEndOfFlight(pilot))
        return false;
    pilot.wait(5s);
    pilot.tap(kDown, item);
    pilot.tap(kSelect);
    pilot.wait(2s);
    return true;
}

struct Place {
    const char* name;
    bool isMelee;
    /// After a new game has started, and before it is saved.
    void (*prepare)(Pilot&);
    /// From the saved game, just loaded, into the place. Returns whether it is there.
    bool (*enter)(Pilot&, std::mt19937&);
};

bool EnterFlight(Pilot&, std::mt19937&)
{
    return IsFlying();
}

bool EnterStarSystem(Pilot& pilot, std::mt19937&)
{
    return TryJumpTo(pilot, StarOf(SpecialSystem::VarozeruviRuins));
}

bool EnterOrbit(Pilot& pilot, std::mt19937&)
{
    return TryJumpTo(pilot, StarOf(SpecialSystem::VarozeruviRuins), kRuinsWorld) &&
           CurrentOrbit.has_value();
}

bool EnterSurface(Pilot& pilot, std::mt19937& dice)
{
    if (!EnterOrbit(pilot, dice))
        return false;
    ScanWorld(pilot);
    std::uniform_int_distribution<int> x(0, kMapSize.width - 1), y(0, kMapSize.height - 1);
    return Land(pilot, POINT{x(dice), y(dice)} * kSurfaceScale);
}

bool EnterConversation(Pilot& pilot, std::mt19937& dice)
{
    constexpr std::array kTalkers = {Race::Zedere, Race::Doved,  Race::Vidizir, Race::Zuz,
                                     Race::Zivav,  Race::Kalvex, Race::Rorar,   Race::Zivizi};
    return MeetFleet(pilot, kTalkers[dice() % kTalkers.size()], 0) &&
           pilot.waitUntil(IsTalking, 10s);
}

bool EnterBattle(Pilot& pilot, std::mt19937&)
{
    return MeetFleet(pilot, Race::Doved, 1) &&
           pilot.waitUntil([] { return GameActivity.is(ACT_ENCOUNTER); }, 10s);
}

/// The dock is where the story puts it, by the home world.
bool EnterStarbase(Pilot& pilot, std::mt19937&)
{
    const bool docks = FlyTo(pilot, kDoorstep) || GameActivity.has(ACTF_GO_ENCOUNTER);
    pilot.wait(3s);
    return docks;
}

/// The flight goes on under the menus, but the window shows them.
bool EnterFromFlight(Pilot& pilot, MenuItem item)
{
    const Picture flight = pilot.screen();
    OpenFromFlight(pilot, item);
    return pilot.screen() != flight;
}

bool EnterGameMenu(Pilot& pilot, std::mt19937&)
{
    return EnterFromFlight(pilot, MenuItem::GameMenu);
}

bool EnterStarMap(Pilot& pilot, std::mt19937&)
{
    return EnterFromFlight(pilot, MenuItem::StarMap);
}

bool EnterMeleeMenu(Pilot&, std::mt19937&)
{
    return GameActivity.is(ACT_MELEE) && !GameActivity.has(ACTF_ABORT);
}

/// Left of the menu is the corner of the fleet below.
bool EnterFleetEditor(Pilot& pilot, std::mt19937&)
{
    pilot.tap(kLeft);
    return GameActivity.is(ACT_MELEE) && !GameActivity.has(ACTF_ABORT);
}

bool EnterMeleeBattle(Pilot& pilot, std::mt19937&)
{
    pilot.tap(kSelect);
    pilot.wait(2s);
    pilot.tap({FlightKey{FlightControl::Weapon, 0}, FlightKey{FlightControl::Weapon, 1}});
    return pilot.waitUntil([] { return GameActivity.has(ACTF_BATTLE_ON); }, 10s);
}

constexpr std::array kPlaces = {
    Place{"Hyperspace", false, PrepareHyperspace, EnterFlight},
    Place{"Quasispace", false, PrepareQuasispace, EnterFlight},
    Place{"StarSystem", false, PrepareHomeSystem, EnterStarSystem},
    Place{"Orbit", false, PrepareHomeSystem, EnterOrbit},
    Place{"Surface", false, PrepareHomeSystem, EnterSurface},
    Place{"Conversation", false, PrepareHyperspace, EnterConversation},
    Place{"Starbase", false, PrepareHomeSystem, EnterStarbase},
    Place{"GameMenu", false, PrepareHomeSystem, EnterGameMenu},
    Place{"StarMap", false, PrepareHyperspace, EnterStarMap},
    Place{"Battle", false, PrepareHyperspace, EnterBattle},
    Place{"MeleeMenu", true, nullptr, EnterMeleeMenu},
    Place{"FleetEditor", true, nullptr, EnterFleetEditor},
    Place{"MeleeBattle", true, nullptr, EnterMeleeBattle},
};

// The keys.

/// Each on its own line, so that a player could press them all; the keys that end the program, or
/// switch the window to the full screen, are left out.
std::vector<Key> KeysFor(const Place& place)
{
    std::vector<Key> keys = {kUp,         kDown,         kLeft,       kRight,     kSelect,
                             kCancel,     kSpecial,      kPause,      SDLK_HOME,  SDLK_END,
                             SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_EQUALS, SDLK_MINUS, SDLK_SLASH,
                             SDLK_TAB,    SDLK_KP_ENTER};
    // A host name that is edited might be looked up: FleetMelee keeps to the one it has.
    if (!place.isMelee)
        keys.insert(keys.end(), {SDLK_DELETE, SDLK_BACKSPACE});
    for (const int side : {0, 1}) {
        for (int control = 0; control < kNumFlightControls; ++control)
            keys.push_back(FlightKey{static_cast<FlightControl>(control), side});
    }
    return keys;
}

/// One random move: a key or two held for a while, or a letter typed.
class Keyboard {
public:
    Keyboard(Pilot& pilot, const Place& place, unsigned seed)
        : pilot_(pilot), keys_(KeysFor(place)), types_(!place.isMelee), dice_(seed)
    {
    }

    /// Stops short, with the keys let go, once `hasLeft` holds: the main menu must get no key.
    void move(const std::function<bool()>& hasLeft)
    {
        const int kind = pick(100);
        if (kind < 4 && types_) {
            pilot_.type(std::string(1, static_cast<char>('a' + pick(26))));
            return;
        }
        std::vector<Key> held(kind < 30 ? 2 : 1);
        for (Key& key : held) {
            key = keys_[static_cast<std::size_t>(pick(static_cast<int>(keys_.size())))];
            pilot_.press(key);
        }
        const int longest = pick(10) == 0 ? 4000 : 600;
        const bool stops = pilot_.waitUntil(hasLeft, std::chrono::milliseconds(20 + pick(longest)));
        for (const Key& key : held)
            pilot_.release(key);
        if (!stops)
            (void)pilot_.waitUntil(hasLeft, std::chrono::milliseconds(pick(300)));
    }

    std::mt19937& dice() { return dice_; }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(dice_); }

    Pilot& pilot_;
    std::vector<Key> keys_;
    bool types_;
    std::mt19937 dice_;
};

// The watchdogs.

/// Counts the passes of whatever screen is open, by standing in for its input callback.
class Heartbeat {
public:
    /// Between the pilot's calls, while the game stands still.
    void listen()
    {
        const InputCallback present = SetInputCallback(nullptr);
        if (const auto* ours = present.target<Beat>(); ours && ours->beats == beats_) {
            SetInputCallback(present);
            return;
        }
        SetInputCallback(Beat{beats_, present});
    }

    [[nodiscard]] std::uint64_t beats() const { return *beats_; }

private:
    struct Beat {
        std::shared_ptr<std::atomic<std::uint64_t>> beats;
        InputCallback replaced;

        void operator()() const
        {
            ++*beats;
            if (replaced)
                replaced();
        }
    };

    std::shared_ptr<std::atomic<std::uint64_t>> beats_ =
        std::make_shared<std::atomic<std::uint64_t>>(0);
};

/// Ends the program when the game's clock stands still in real time: a thread that never waits
/// keeps the pilot's calls from returning.
class StallWatch {
public:
    explicit StallWatch(std::string place)
        : place_(std::move(place)), thread_([this](const std::stop_token& stop) { watch(stop); })
    {
    }

    void saw(Pilot::Duration gameTime) { gameTime_ = gameTime.count(); }

private:
    void watch(const std::stop_token& stop)
    {
        std::int64_t last = -1;
        auto since = Clock::now();
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (const std::int64_t now = gameTime_; now != last) {
                last = now;
                since = Clock::now();
            } else if (Clock::now() - since > kLongestStall) {
                std::fprintf(stderr, "%s: the game's clock stood still at %lld ms for %lld s\n",
                             place_.c_str(), static_cast<long long>(now),
                             static_cast<long long>(kLongestStall / std::chrono::seconds(1)));
                std::abort();
            }
        }
    }

    std::string place_;
    std::atomic<std::int64_t> gameTime_ = 0;
    std::jthread thread_;
};

// The run.

class RandomKeysSlow : public testing::TestWithParam<Place> {
protected:
    RandomKeysSlow()
        : pilot_(configFor(GetParam())), keyboard_(pilot_, GetParam(), seed()),
          watch_(GetParam().name)
    {
    }

    PilotOptions configFor(const Place& place)
    {
        if (place.isMelee)
            config_.write("melee.cfg", "\x11" + TeamBytes({1, 3, 5, 7, 9}, "Upstairs") + "\x11" +
                                           TeamBytes({2, 4, 6, 8, 10}, "Downstairs"));
        return {.configDir = &config_};
    }

    static unsigned seed()
    {
        return static_cast<unsigned>(EnvironmentNumber("ORVANTA_SOAK_SEED", 1));
    }

    /// Starts the adventure or FleetMelee, and keeps the game that the place is entered from.
    void begin()
    {
        const Place& place = GetParam();
        if (place.isMelee) {
            pilot_.choose(MainMenuItem::FleetMelee);
            return;
        }
        StartNewGame(pilot_);
        Story.starbaseAllied.set();
        Story.commanderGreeted.set();
        GlobData.sis.fuel = kFullTank;
        place.prepare(pilot_);
        pilot_.run([] { ASSERT_TRUE(SaveGame(0)); });
        save_ = config_.read("save/" + SaveFileName(0));
        ASSERT_FALSE(save_.empty());
    }

    /// From the main menu, or from flight. False while a question or the pause holds the screen,
    /// since the game is then out of the pilot's reach.
    bool bringBack()
    {
        const Place& place = GetParam();
        // A pause asked for as the last screen closed holds the next one.
        for (int tries = 0; GamePaused && tries < 3; ++tries)
            pilot_.tap(kPause);
        if (!place.isMelee && InAdventure()) {
            const auto restore = [this] {
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(save_.data());
                ASSERT_TRUE(RestoreGame({bytes, save_.size()}));
                GameActivity.raise(ACTF_LOAD);
            };
            if (!awaitPass() || !pilot_.tryRun(restore, 5s))
                return false;
            // Some menus only look for a load once an item is chosen.
            for (int tries = 0; tries < 3 && !pilot_.waitUntil(IsFlying, 10s); ++tries)
                pilot_.tap(kSelect);
        } else {
            pilot_.wait(5s);
            if (place.isMelee) {
                pilot_.tap(kSelect); // The menu comes back on FleetMelee.
                pilot_.wait(3s);
                hasLeftMelee_ = GameActivity.has(ACTF_ABORT);
            } else {
                // The slots open on the one last used, and random keys may have used any.
                for (int slot = 0; slot < kSaveSlotCount; ++slot)
                    config_.write("save/" + SaveFileName(slot), save_);
                pilot_.choose(MainMenuItem::LoadGame);
                pilot_.wait(2s);
                pilot_.tap(kSelect);
            }
        }
        ++returns_;
        return true;
    }

    void enter()
    {
        const Place& place = GetParam();
        if (!place.isMelee && !pilot_.waitUntil(IsFlying, 10s)) {
            ++missedEntries_;
            return;
        }
        if (!awaitPass()) {
            ++missedEntries_;
            return;
        }
        const bool isThere = place.enter(pilot_, keyboard_.dice());
        if (entries_ + missedEntries_ == 0)
            pilot_.screenshot(std::string("soak-") + place.name);
        if (!isThere) {
            ++missedEntries_;
            return;
        }
        ++entries_;
        heap_.push_back(HeapInUse());
    }

    /// Whether a screen runs a pass of the modal loop soon, where the pilot can reach the game.
    bool awaitPass()
    {
        const std::uint64_t before = heartbeat_.beats();
        return pilot_.waitUntil(
            [&] {
                heartbeat_.listen();
                return heartbeat_.beats() != before;
            },
            5s);
    }

    /// Whether the player has strayed far enough to be brought back. FleetMelee raises ACTF_ABORT
    /// only for as long as it takes to close, so that is remembered.
    [[nodiscard]] bool hasLeft()
    {
        if (!GetParam().isMelee)
            return !InAdventure();
        hasLeftMelee_ = hasLeftMelee_ || GameActivity.has(ACTF_ABORT);
        return hasLeftMelee_;
    }

    /// Whether the game has stopped taking input.
    [[nodiscard]] bool isSilent()
    {
        if (heartbeat_.beats() != lastBeats_ || GamePaused) {
            lastBeats_ = heartbeat_.beats();
            lastBeatAt_ = pilot_.now();
        }
        return pilot_.now() - lastBeatAt_ > kLongestSilence;
    }

    void report(Pilot::Duration played, Clock::duration real) const
    {
        // The first quarter fills the caches of content; the second and the last are compared.
        const std::size_t quarter = heap_.size() / 4;
        const auto median = [this](std::size_t from, std::size_t count) {
            std::vector<std::int64_t> part(heap_.begin() + static_cast<std::ptrdiff_t>(from),
                                           heap_.begin() +
                                               static_cast<std::ptrdiff_t>(from + count));
            std::ranges::nth_element(part, part.begin() + static_cast<std::ptrdiff_t>(count / 2));
            return part[count / 2];
        };
        const std::int64_t first = quarter ? median(quarter, quarter) : heap_.front();
        const std::int64_t last = quarter ? median(heap_.size() - quarter, quarter) : heap_.back();
        const auto mebibytes = [](std::int64_t bytes) {
            return static_cast<double>(bytes) / (1 << 20);
        };
        std::printf("soak %s: %.2f game hours in %.1f real minutes, %d entries (%d missed), "
                    "%d returns, heap %.2f MiB in the second quarter and %.2f MiB in the last\n",
                    GetParam().name,
                    std::chrono::duration<double, std::ratio<3600>>(played).count(),
                    std::chrono::duration<double, std::ratio<60>>(real).count(), entries_,
                    missedEntries_, returns_, mebibytes(first), mebibytes(last));
        if (heap_.size() >= 8) {
            EXPECT_LT(last - first, kAllowedGrowth) << "The heap grows.";
        }
    }

    TemporaryDirectory config_;

    Pilot pilot_;
    Keyboard keyboard_;
    StallWatch watch_;
    Heartbeat heartbeat_;
    std::string save_;
    std::vector<std::int64_t> heap_;
    int entries_ = 0;
    int missedEntries_ = 0;
    int returns_ = 0;
    bool hasLeftMelee_ = false;
    std::uint64_t lastBeats_ = 0;
    Pilot::Duration lastBeatAt_{};
};

TEST_P(RandomKeysSlow, BreakNothing)
{
    const Pilot::Duration length =
        std::chrono::minutes(EnvironmentNumber("ORVANTA_SOAK_MINUTES", 3));
    ASSERT_NO_FATAL_FAILURE(begin());
    const auto realStart = Clock::now();
    const Pilot::Duration start = pilot_.now();
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_EQ(entries_, 1) << "The place was not reached.";
    std::uniform_int_distribution<Pilot::Duration::rep> stretch(
        Pilot::Duration(kShortestStretch).count(), Pilot::Duration(kLongestStretch).count());
    Pilot::Duration stretchEnd = pilot_.now() + Pilot::Duration(stretch(keyboard_.dice()));

    int strayings = 0;
    while (pilot_.now() - start < length) {
        watch_.saw(pilot_.now());
        const bool isDue = pilot_.now() > stretchEnd && !GetParam().isMelee && IsFlying();
        if ((hasLeft() || isDue) && bringBack()) {
            ASSERT_NO_FATAL_FAILURE(enter());
            stretchEnd = pilot_.now() + Pilot::Duration(stretch(keyboard_.dice()));
        }
        // Keys pressed in the main menu could end the program.
        if (hasLeft()) {
            if (++strayings == 5)
                pilot_.screenshot(std::string("soak-astray-") + GetParam().name);
            ASSERT_LT(strayings, 5)
                << "The game was not brought back, at " << pilot_.now().count() << " ms.";
            continue;
        }
        strayings = 0;
        heartbeat_.listen();
        keyboard_.move([this] { return hasLeft(); });
        ASSERT_FALSE(pilot_.exitStatus()) << "The program has ended.";
        ASSERT_FALSE(isSilent()) << "The game has taken no input for " << kLongestSilence.count()
                                 << " minutes.";
    }
    report(pilot_.now() - start, Clock::now() - realStart);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, RandomKeysSlow, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<Place>& place) {
                             return place.param.name;
                         });

} // namespace
} // namespace ovn
