// Where teams come from and go: "melee.cfg", the built-in teams, and the player's team files.

#pragma once

#include "game/battle/input_source.h"
#include "game/fleetmelee/melee_team.h"

#include <vector>

namespace ovn {

/// The controls that a player can be given on this machine, in the order that the menu offers them.
inline constexpr std::array kLocalControls = {kHumanPlayer, ComputerPlayer(RATING_STANDARD),
                                              ComputerPlayer(RATING_GOOD),
                                              ComputerPlayer(RATING_BEST)};

/// What FleetMelee remembers between runs.
struct MeleeConfig {
    std::array<ControlFlags, kSideCount> controls;
    std::array<MeleeTeam, kTeamCount> teams;
};

/// The defaults when the file is missing or damaged.
MeleeConfig LoadMeleeConfig();
void SaveMeleeConfig(const MeleeConfig& config);

/// A name that stays inside the teams directory, whatever the team is called.
std::string TeamFileName(std::string_view teamName);

/// The built-in teams and then the team files, with a cursor that pages through them.
class TeamList {
public:
    static constexpr int kPageSize = 5;

    TeamList() { reload(); }

    /// False when the file cannot be written, which leaves an earlier one as it was.
    bool save(const MeleeTeam& team);

    void moveCursor(int step);
    void turnPage(int step);

    [[nodiscard]] std::span<const MeleeTeam> page() const;
    [[nodiscard]] int cursorRow() const { return cursor_ - top_; }
    [[nodiscard]] const MeleeTeam& selected() const { return teams_[cursor_]; }

private:
    /// Puts the cursor on the file with this name, or else on the first team.
    void reload(std::string_view wantedFile = "");
    [[nodiscard]] int count() const { return static_cast<int>(teams_.size()); }

    std::vector<MeleeTeam> teams_;
    int top_ = 0;
    int cursor_ = 0;
};

} // namespace ovn
