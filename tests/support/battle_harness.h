// Battles without a window or a clock, computed frame by frame from a seed.
//
//     BattleHarness battle({.fleets = {{{Species::Earthling}, {Species::Zuz}}}});
//     battle.faceOff(400);
//     battle.press(0, kInputWeapon);
//     EXPECT_TRUE(battle.runUntil([&] { return battle.crew(1) < 16; }));

#pragma once

#include "game/battle/battle.h"
#include "game/battle/starship.h"
#include "game/state/activity.h"
#include "support/temporary_directory.h"

namespace ovn {

enum class BattleArt {
    Masks,   ///< Every picture is a plain square, and nothing has a sound.
    Shipped, ///< The built content. The test needs a process of its own.
};

inline constexpr int kMaskHullSize = 17; ///< In pixels.

/// One picture with its hot spot in the middle, solid wherever a row has a '#'.
ImageSet DrawMask(const std::vector<std::string>& rows, int frameCount = 1);
ImageSet SquareMask(int size, int frameCount = 1);

/// What the display list needs around it: contexts that draw into a frame of their own, the shared
/// pictures, and usual settings. The list starts empty.
class BattleStage {
public:
    explicit BattleStage(BattleArt art = BattleArt::Masks);
    ~BattleStage();

    BattleStage(const BattleStage&) = delete;
    BattleStage& operator=(const BattleStage&) = delete;

    /// Runs the display list alone, without input.
    static void redraw(int frames = 1);

    /// The status panel is drawn into the one, and the view into the other.
    [[nodiscard]] FRAME screen() const { return screen_.first(); }
    [[nodiscard]] FRAME arena() const { return arena_.first(); }

private:
    BattleArt art_;
    TemporaryDirectory configDir_;
    DRAWABLE screen_;
    DRAWABLE arena_;
};

struct BattleSetup {
    /// Each side's ships enter in this order; one that has escaped waits for its next turn.
    std::array<std::vector<Species>, kSideCount> fleets = {
        {{Species::Earthling}, {Species::Earthling}}};
    /// A human side presses what press() says.
    std::array<ControlFlags, kSideCount> control = {kHumanPlayer, kHumanPlayer};
    std::uint32_t seed = 1;
    ActivityWord activity = ACT_MELEE;
    BattleArt art = BattleArt::Masks;
    /// Called once the settings have been reset, before the battle begins.
    std::function<void()> prepare;
};

inline constexpr std::array kBestComputers = {ComputerPlayer(RATING_BEST),
                                              ComputerPlayer(RATING_BEST)};

class BattleHarness : public BattleStage {
public:
    static constexpr int kFrameLimit = 10 * 60 * kBattleFramesPerSecond;

    /// Begins the battle, and stops before its first frame.
    explicit BattleHarness(const BattleSetup& setup = {});
    ~BattleHarness();

    /// Holds these keys from now on, and no others.
    void press(int side, BattleInput keys);

    void step(int frames = 1);

    /// False when the limit, or the end of the battle, came first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, int limit = kFrameLimit);

    /// Until both sides have a ship that has finished warping in.
    void awaitShips();

    /// Awaits the ships, removes planet and asteroids, and puts the ships at rest `distance` world
    /// units apart and facing each other, side 0 on the left.
    void faceOff(int distance);

    /// Puts a side's ship at rest there.
    void place(int side, POINT location, int facing);

    [[nodiscard]] bool isOver() const { return over_; }

    // The ship that flies for a side now.
    [[nodiscard]] STARSHIP& ship(int side) const;
    [[nodiscard]] ELEMENT& element(int side) const { return *ship(side).ship_element; }
    [[nodiscard]] SHIP_INFO& info(int side) const { return ship(side).race_desc->info; }
    [[nodiscard]] int crew(int side) const { return info(side).crew_level; }
    [[nodiscard]] int energy(int side) const { return info(side).energy_level; }

    // How many units are lit on the screen.
    [[nodiscard]] int crewGauge(int side) const;
    [[nodiscard]] int energyGauge(int side) const;

private:
    bool over_ = false;
};

} // namespace ovn
