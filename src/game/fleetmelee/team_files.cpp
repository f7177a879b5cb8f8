/*
 * Reads and writes FleetMelee's stored setup and the list of teams to choose from. The setup is
 * one file, with defaults in its place when it cannot be parsed. TeamList starts from the built-in
 * teams and appends each readable team file; saving writes a file and then rebuilds the list,
 * which puts the cursor on the team just saved. The cursor and the top of the visible page are
 * indexes into that one list, and a move shifts both so that the cursor stays on the page.
 */
#include "game/fleetmelee/team_files.h"

#include "game/shell/game_text.h"
#include "libs/file/directories.h"
#include "libs/log/log.h"
#include "libs/resource/resource_file.h"
#include "libs/strings/utf8.h"
#include "libs/vfs/file.h"

#include <algorithm>

namespace ovn {
namespace {

constexpr std::string_view kConfigFile = "melee.cfg";
constexpr std::string_view kTeamFileEnding = ".mle";

// LoadMeleeConfig uses the first two as its defaults, so their order matters beyond the list.
std::vector<MeleeTeam> BuiltInTeams()
{
    const auto named = [](int team) { return GameString(GameText::TeamMorningShift, team); };
    return {
        {named(0), {0, 3, 4, 20, 8, 11, 15, 17, 21}},
        {named(1), {1, 2, 5, 7, 10, 23, 12, 16, 18, 24, 13}},
        {named(2), {0, 3, 4, 8, 5, 7, 16, 11, 15, 6, 22}},
        {named(3), {2, 2, 3, 3, 7, 7, 20, 20, 21, 21}},
        {named(4), {20, 2, 10, 17, 24, 13, 5, 7, 8, 4, 12, 11}},
        {"Dravo's Fighters", {3, 24, 8, 16, 21, 19}},
        {"Quembly's Lashers", {0, 5, 10, 11, 20}},
        {"The Pollanizers 200", {0, 3, 4, 8, 5, 7, 16, 11, 12, 15}},
        {"300 vavir Erazav!", {0, 3, 2, 4, 5, 7, 8, 10, 11, 12, 15, 16, 20, 23}},
        {"Zozire Rodov uvud Ivadodozu", {19, 18, 13, 5, 22, 24}},
        {"Viv Ederuzer Uvidu", {1, 3, 5, 11, 12, 13, 16, 17, 21, 24, 23, 4, 18, 15}},
        {"Rer Iriderar Ovura", {1, 2, 5, 9, 13, 17, 23}},
        {"Zev Uziderode Zizaz", {0, 6, 10, 15, 19, 20, 22}},
        {"Vantrel 1", {0, 1, 2, 5, 6, 9, 10, 13, 15, 17, 19, 20, 22, 23}},
        {"Vantrel 2", {3, 4, 7, 8, 11, 12, 14, 16, 18, 21, 24, 24, 24, 24}},
    };
}

std::vector<std::uint8_t> ContentsOf(const uio_DirHandle& dir, std::string_view name)
{
    // A file that cannot be read looks empty, which leaves the parser to refuse it.
    return uio_readFile(dir, name).value_or(std::vector<std::uint8_t>());
}

/// Player p's control is stored in front of team p, which is not the team that he plays.
std::optional<MeleeConfig> ParseConfig(ByteSpan bytes)
{
    ByteReader in(bytes);
    MeleeConfig config;
    for (int i = 0; i < kSideCount; ++i) {
        const ControlFlags control(in.u8());
        config.controls[i] =
            std::ranges::count(kLocalControls, control) != 0 ? control : kHumanPlayer;
        config.teams[i] = MeleeTeam_deserialize(in).value_or(MeleeTeam());
    }
    // Bytes left over refuse the whole file, just as missing ones do.
    return in.ok() && in.remaining() == 0 ? std::optional(config) : std::nullopt;
}

} // namespace

MeleeConfig LoadMeleeConfig()
{
    if (const std::optional<MeleeConfig> config = ParseConfig(ContentsOf(configDir, kConfigFile)))
        return *config;
    const std::vector<MeleeTeam> teams = BuiltInTeams();
    return {.controls = {kHumanPlayer, ComputerPlayer(RATING_STANDARD)},
            .teams = {teams[0], teams[1]}};
}

void SaveMeleeConfig(const MeleeConfig& config)
{
    ByteWriter out;
    for (int i = 0; i < kSideCount; ++i) {
        // The order, a control byte and then a team for each side, has to match ParseConfig.
        out.u8(static_cast<std::uint8_t>(config.controls[i].bits()));
        MeleeTeam_serialize(config.teams[i], out);
    }
    if (!uio_replaceFile(configDir, kConfigFile, out.data()))
        log_add(LogLevel::Warning, "Warning: Could not write '%s'.", kConfigFile.data());
}

std::string TeamFileName(std::string_view teamName)
{
    std::string file;
    while (!teamName.empty()) {
        std::string_view rest = teamName;
        const UniChar character = getCharFromString(rest);
        const bool isSafe = character >= ' ' && character != 0x7F && character != '/' &&
                            character != '\\' && !(character == '.' && file.empty());
        // A kept character takes its full UTF-8 length, which is how far the decoder moved `rest`.
        // A refused one gives up a single byte, so the loop goes on in any case. Thus "A/B"
        // becomes A_B.mle, and "..x" becomes _.x.mle, since only a leading dot is refused.
        const std::size_t length = isSafe ? teamName.size() - rest.size() : 1;
        file += isSafe ? teamName.substr(0, length) : "_";
        teamName.remove_prefix(length);
    }
    return file.append(kTeamFileEnding);
}

void TeamList::reload(std::string_view wantedFile)
{
    teams_ = BuiltInTeams();
    cursor_ = 0;
    for (const std::string& file :
         LoadDirEntryTable(meleeDir, "", kTeamFileEnding, match_MatchType::Suffix)) {
        const std::vector<std::uint8_t> bytes = ContentsOf(meleeDir, file);
        ByteReader in(bytes);
        const std::optional<MeleeTeam> team = MeleeTeam_deserialize(in);
        if (!team) {
            log_add(LogLevel::Warning, "Warning: File '%s' is not a valid FleetMelee team.",
                    file.c_str());
            continue;
        }
        // Taken before the team is added, count() is the index it will get; skipped files do not
        // disturb it. With 15 built-in teams, the first good file has index 15.
        if (file == wantedFile)
            cursor_ = count();
        teams_.push_back(*team);
    }
    top_ = std::max(cursor_ - kPageSize / 2, 0);
}

bool TeamList::save(const MeleeTeam& team)
{
    ByteWriter out;
    MeleeTeam_serialize(team, out);
    const std::string file = TeamFileName(team.name);
    const bool saved = uio_replaceFile(meleeDir, file, out.data());
    reload(file);
    return saved;
}

void TeamList::moveCursor(int step)
{
    cursor_ = std::clamp(cursor_ + step, 0, count() - 1);
    if (cursor_ < top_)
        top_ = std::max(top_ - kPageSize, 0);
    else if (cursor_ >= top_ + kPageSize)
        top_ += kPageSize;
}

void TeamList::turnPage(int step)
{
    const int distance = step * kPageSize;
    // If a page held 5 of 17 teams, with top 10 and cursor 13, one page on would pass the end: top
    // becomes 12 and the cursor 16, so the last page is full.
    if (cursor_ + distance < count())
        top_ = std::max(top_ + distance, 0);
    else if (top_ + kPageSize < count())
        top_ = count() - kPageSize;
    cursor_ = std::clamp(cursor_ + distance, 0, count() - 1);
}

std::span<const MeleeTeam> TeamList::page() const
{
    return std::span(teams_).subspan(top_, std::min(kPageSize, count() - top_));
}

} // namespace ovn
