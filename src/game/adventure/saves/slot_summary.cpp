/*
 * Paints the contents of one saved game, as its SUMMARY_DESC records them, over a background that
 * is already there. DrawSavegameSummary() sets the context, the batch and the font, then calls one
 * helper for each part of the picture. The flagship's panel is the one part that reads the running
 * game, so the saved ship and escorts are swapped into GlobData for it and out again. The other
 * helpers draw from the values they are given, at fixed places.
 */
#include "game/adventure/saves/slot_summary.h"

#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/pictures.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/star_lookup.h"
#include "game/adventure/universe.h"
#include "game/planets/lander.h"
#include "game/shell/game_text.h"
#include "libs/graphics/draw.h"

namespace ovn {
namespace {

/// The status panel draws the running game's flagship, so the saved one stands in for a moment.
void DrawFlagship(const SUMMARY_DESC& summary)
{
    constexpr RECT kPanel = {94, kSpaceWindow.y, kStatusWidth, kStatusLine.bottom() + 2};

    SIS_STATE ship = summary.sis;
    QUEUE<SHIP_FRAGMENT> escorts(kMaxEscorts);
    // The summary names only the races, so their looks come from the running game's fleets. The
    // queue is made for kMaxEscorts of them.
    for (const Race race : summary.escorts)
        AppendLink(escorts, {.race = race, .looks = FindFleet(race)->looks});
    // A second call undoes the first. Both must stay, with nothing between them that leaves early,
    // or the running game would keep the saved ship and escorts.
    const auto changePlaces = [&] {
        std::swap(ship, GlobData.sis);
        std::swap(escorts, GlobData.escort_q);
    };

    const ContextGuard context(StatusContext);
    const ClipGuard clip(kPanel);
    changePlaces();
    ClearSISRect(SIS_PANEL_ALL);
    DrawStatusMessage(DateToString(summary.date));
    changePlaces();
}

void DrawDevices(std::span<const Device> devices)
{
    constexpr POINT kFirst = {161, 13};
    constexpr int kColumns = 4;
    constexpr int kPitch = 18;
    for (int i = 0; const Device device : devices) {
        // Rows of four: the sixth device, with i = 5, goes to column 1 of row 1, at {179, 31}.
        DrawStamp({kFirst + POINT{i % kColumns, i / kColumns} * kPitch,
                   DeviceIcon(static_cast<int>(device))});
        ++i;
    }
}

// `width` reaches from the icon's position to the right end of the number, so that amounts of
// different lengths line up in a column.
void DrawAmount(FRAME icon, POINT iconAt, int width, int amount, COLOR ink)
{
    constexpr int kBaselineDrop = 3;
    DrawStamp({iconAt, icon});
    font_DrawText({iconAt + POINT{width, kBaselineDrop}, std::to_string(amount), Align::Right},
                  ink);
}

void DrawCargo(const SIS_STATE& sis)
{
    constexpr POINT kFirst = {17, 17};
    constexpr POINT kPitch = {36, 12};
    constexpr int kRows = 4;
    constexpr int kWidth = 26;
    constexpr std::array<COLOR, kElementClassCount> kInks = {{{0x10, 0x73, 0x9C},
                                                              {0xCE, 0x00, 0x00},
                                                              {0x84, 0x84, 0x84},
                                                              {0x18, 0x29, 0xF7},
                                                              {0x00, 0xC6, 0x00},
                                                              {0xDE, 0xDE, 0x00},
                                                              {0xF7, 0x6B, 0x00},
                                                              {0xA5, 0x00, 0xA5}}};
    constexpr POINT kBioMassAt = {31, 68};
    constexpr int kBioMassWidth = 33;
    constexpr COLOR kBioMassInk = {0x7B, 0x00, 0xCE};

    // Fills the left column before the right: kind 5 falls in column 1, row 1, at {53, 29}. The
    // entries of kInks must keep the order of the element kinds.
    for (int kind = 0; kind < kElementClassCount; ++kind) {
        const auto i = static_cast<std::size_t>(kind);
        const POINT at = kFirst + POINT{kind / kRows * kPitch.x, kind % kRows * kPitch.y};
        DrawAmount(ElementIcon(kind), at, kWidth, sis.element_amounts[i], kInks[i]);
    }
    DrawAmount(BioMassIcon(), kBioMassAt, kBioMassWidth, sis.bio_mass, kBioMassInk);
}

void DrawLander(int upgrades)
{
    constexpr POINT kCorner = {24, 94};
    const ContextGuard context(RadarContext);
    // InitLander() draws in RadarContext, so that context's clip is set for the time being to a
    // box at kCorner of kMenuBox's size.
    const ClipGuard clip(MakeRect(kCorner, kMenuBox.extent()));
    InitLander(upgrades | kLanderAsGiven);
}

void DrawFunds(std::uint32_t amount, POINT at)
{
    // A purple light enough to read in its dark box.
    constexpr COLOR kFundsInk = {210, 0, 210};
    font_DrawText({at, std::to_string(amount), Align::Center}, kFundsInk);
}

struct Whereabouts {
    std::string region;
    std::string spot;
};

Whereabouts WhereaboutsOf(const SUMMARY_DESC& summary)
{
    const POINT point = LogToUniverse({summary.sis.log_x, summary.sis.log_y});
    const auto text = [](GameText name) { return std::string(GameString(name)); };
    // A star counts when it is at most one unit away along each axis. When none is, the system's
    // name stays empty, and the places below that use it show no region.
    const STAR_DESC* star = FindHyperspaceStar(point, 1);
    const std::string system = star ? GetClusterName(*star) : "";

    switch (summary.place) {
    case SavedPlace::Hyperspace:
        return {text(GameText::Hyperspace), CoordinatesToString(point)};
    case SavedPlace::Quasispace:
        return {text(GameText::Quasispace), CoordinatesToString(point)};
    case SavedPlace::SolarSystem:
        // The star's own position is preferred, since the ship's may be a unit off.
        return {system, CoordinatesToString(star ? star->position() : point)};
    case SavedPlace::Orbit:
        return {system, summary.sis.planet_name};
    case SavedPlace::Starbase:
        return {system, text(GameText::Starbase)};
    case SavedPlace::FinalBattle:
        return {system, text(GameText::VaZuder)};
    }
    // Reached only by a `place` that matches no case above.
    return {"", CoordinatesToString(point)};
}

void DrawWhereabouts(const Whereabouts& where)
{
    constexpr POINT kRegionAt = {6, 145};
    constexpr POINT kSpotAt = {kScreenWidth - 112, kRegionAt.y};
    const FontGuard font(TinyFont);
    font_DrawText({kRegionAt, where.region}, kMessageInk);
    font_DrawText({kSpotAt, where.spot, Align::Center}, kMessageInk);
}

} // namespace

void DrawSavegameSummary(const SUMMARY_DESC& summary)
{
    constexpr POINT kBombForCargoAt = {13, 0};
    constexpr POINT kBombForFundsAt = {21, 0};
    constexpr POINT kResourcesAt = {194, 102};
    constexpr POINT kCreditsAt = {194, 126};

    const ContextGuard context(SpaceContext);
    const BatchGuard batch;
    const FontGuard font(VantrelFont);
    DrawFlagship(summary);
    DrawDevices(summary.devices);
    // With the bomb fitted, two pictures take the place of the cargo, the lander and the resource
    // units. The credits are drawn either way.
    if (summary.bomb_fitted) {
        DrawStamp({kBombForCargoAt, SlotPicture(SlotFrame::BombForCargo)});
        DrawStamp({kBombForFundsAt, SlotPicture(SlotFrame::BombForFunds)});
    } else {
        DrawCargo(summary.sis);
        DrawLander(summary.lander_upgrades);
        DrawFunds(summary.sis.resource_units, kResourcesAt);
    }
    DrawFunds(static_cast<std::uint32_t>(summary.credits), kCreditsAt);
    DrawWhereabouts(WhereaboutsOf(summary));
}

} // namespace ovn
