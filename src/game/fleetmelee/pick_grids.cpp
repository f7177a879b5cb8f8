#include "game/fleetmelee/pick_grids.h"

#include "game/battle/battle.h"
#include "game/battle/master_list.h"
#include "game/battle/neutral_objects.h"
#include "game/ships/zuz_marines.h"

#include <cstdio>

namespace ovn {
namespace {

constexpr int kCellSize = 18;
constexpr POINT kFirstCell{3, 9};
constexpr COLOR kGridColor = Rgb(0x00, 0x08, 0x7B);
// The team's name and value, and the remaining value beside them, are in light inks: darker blues
// and reds cannot be read on the dark blue of the grid.
constexpr COLOR kTeamInk = Rgb(0x94, 0xA5, 0xFF);

/// The frames of retreat_status_frame. The first five say how much of its crew a ship fled with.
enum class Marker { MostCrew, HalfCrew, QuarterCrew, FewCrew, ExtraCrew, Destroyed };

/// Each player's grid without its remaining value, which changes all the time.
DRAWABLE PickMeleeFrame;

constexpr POINT GridCorner(int player)
{
    return {54, 115 - 100 * player};
}

constexpr POINT CellCorner(int slot)
{
    return kFirstCell + POINT{slot % kTeamColumns, slot / kTeamColumns} * kCellSize;
}

/// Makes a player's grid the target of drawing.
class GridCanvas {
public:
    explicit GridCanvas(int player) : target_(PickMeleeFrame[player]) {}

private:
    ContextGuard context_{OffScreenContext};
    ClipGuard clip_{std::nullopt};
    TargetGuard target_;
    FontGuard font_{TinyFont};
};

void FillPickMeleeFrame(int player, const MeleeTeam& team, FRAME blank)
{
    const GridCanvas canvas(player);
    DrawStamp({{}, blank});
    DrawFilledRectangle({2, 2, 126, 44}, kGridColor);
    DrawFilledRectangle({4, 46, 140, 7}, kGridColor);
    font_DrawText({{74, 52}, team.name, Align::Center}, kTeamInk);
    font_DrawText({{4, 7}, std::to_string(MeleeTeam_getValue(team))}, kTeamInk);

    QUEUE<STARSHIP>& fleet = race_q[player];
    for (int slot = 0; slot < TEAM_SLOTS; ++slot) {
        const MASTER_SHIP_INFO* master = GetMasterShipFromIndex(team.ships[slot]);
        if (!master)
            continue;
        const std::uint8_t captain = NameCaptain(fleet, master->species);
        AppendLink(fleet, {.species = master->species,
                           .side = player,
                           .captain = captain,
                           .index = ToWord(slot),
                           .cost = master->ship_info.ship_cost});
        DrawStamp({CellCorner(slot) + POINT{1, 1}, master->ship_info.icons.first()});
    }
}

/// Those who are out as marines or adrift may yet come back.
int CrewPercentage(const STARSHIP& ship)
{
    if (!ship.race_desc)
        return ship.retreat_count == 0 ? 100 : calculate_crew_percentage(ship);
    const auto adrift = std::count_if(disp_q.begin(), disp_q.end(), [&](const ELEMENT& element) {
        return element.has(ELEM_CREW_POD) && element.side != 1 - ship.side;
    });
    const int marines = ship.species == Species::Zuz ? count_marines(ship) : 0;
    return calculate_crew_percentage(ship, std::max(marines, static_cast<int>(adrift)));
}

/// What the player's remaining ships cost and, if they are damaged, what they are worth.
std::string FleetValueText(int player)
{
    int full = 0;
    int hundredths = 0;
    for (const STARSHIP& ship : race_q[player]) {
        if (ship.species != Species::None) {
            full += ship.cost;
            hundredths += ship.cost * CrewPercentage(ship);
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d (%.1f)", full, hundredths / 100.0);
    return hundredths == full * 100 ? std::to_string(full) : text;
}

void Mark(const STARSHIP& ship, Marker marker)
{
    const GridCanvas canvas(ship.side);
    DrawStamp({CellCorner(ship.index), retreat_status_frame[marker]});
}

} // namespace

PickGrids::PickGrids(const MeleeSetup& setup)
{
    const DRAWABLE blanks = LoadGraphicInstance("graphics.meleepickship");
    PickMeleeFrame = CreateDrawable({149, 55}, kSideCount);
    // Peers rely on the order, since captains are drawn.
    for (int turn = 0; turn < kTeamCount; ++turn) {
        const int team = GetPlayerOrder(turn);
        const int player = TeamOf(team);
        ReinitQueue(race_q[player]);
        FillPickMeleeFrame(player, setup.team(team), blanks[player]);
    }
}

PickGrids::~PickGrids()
{
    PickMeleeFrame.reset();
}

void DrawPickGrid(int player)
{
    const ContextGuard context(ScreenContext);
    const FontGuard font(TinyFont);
    const BatchGuard batch;
    const POINT corner = GridCorner(player);
    DrawStamp({corner, PickMeleeFrame[player]});
    font_DrawText({corner + POINT{145, 7}, FleetValueText(player), Align::Right},
                  Rgb(0xFF, 0x84, 0x6B));
}

RECT PickGridSquare(int player, POINT cell)
{
    const POINT corner = GridCorner(player) + kFirstCell + cell * kCellSize;
    return {corner.x, corner.y, kCellSize, kCellSize};
}

bool BothAreComputers()
{
    return (PlayerControl[0] & PlayerControl[1]).has(kComputerPicksShips);
}

void MeleeShipDeath(STARSHIP& ship)
{
    ship.species = Species::None;
    Mark(ship, Marker::Destroyed);
}

void mark_retreated_ship(const STARSHIP& ship)
{
    const int percentage = calculate_crew_percentage(ship);
    if (percentage > 100)
        Mark(ship, Marker::ExtraCrew);
    else if (percentage > 0)
        Mark(ship,
             static_cast<Marker>(static_cast<int>(Marker::FewCrew) - std::min(percentage / 25, 3)));
}

} // namespace ovn
