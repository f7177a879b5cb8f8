/*
 * Draws the lander, its seats and its gauges into the radar box, and works out from the upgrade
 * bits what it carries and how much it can bring back. The story's flags are gathered into one bit
 * set, which then picks the fittings, the shield pieces and the units each gauge line stands for.
 * InitLander clears the box and lays the pieces over the outline; seats and gauge lines are added
 * by separate calls.
 */
#include "game/planets/lander/radar_box.h"

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/pictures.h"
#include "game/planets/lander.h"
#include "game/shell/status_menu.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/graphics/draw.h"

namespace ovn {
namespace {

using enum LanderPicture;

constexpr int kGaugeLines = 50;

constexpr std::pair<int, LanderPicture> kShieldPieces[] = {
    {kLanderShieldQuakes, QuakeShield},
    {kLanderShieldBites, BiteShield},
    {kLanderShieldLightning, LightningShield},
    {kLanderShieldLava, LavaShield}};

int UnitsPerLine(int upgrades)
{
    // The gauge has 50 lines with either hold, so the double hold counts two units to a line.
    return upgrades & kLanderDoubleHold ? 2 : 1;
}

void DrawInBox(const STAMP& stamp)
{
    const ContextGuard context(RadarContext);
    DrawStamp(stamp);
}

} // namespace

int LanderUpgrades()
{
    // The shields are kept as bits already, while the other upgrades are separate flags that must
    // be turned into bits.
    return Story.landerShields.get() | (Story.landerFastEngines ? kLanderFastEngines : 0) |
           (Story.landerDoubleHold ? kLanderDoubleHold : 0) |
           (Story.landerRapidFire ? kLanderRapidFire : 0);
}

std::vector<LanderPicture> LanderFittings(int upgrades)
{
    std::vector fittings = {upgrades & kLanderRapidFire ? RapidGun : Gun};
    fittings.push_back(upgrades & kLanderFastEngines ? FastEngines : LeftEngine);
    // The fast engines are one piece that stands for both sides, so the right engine is added only
    // beside the ordinary left one.
    if (fittings.back() == LeftEngine)
        fittings.push_back(RightEngine);
    if (upgrades & kLanderDoubleHold)
        fittings.push_back(DoubleHold);
    return fittings;
}

int MineralLimit(int upgrades)
{
    // Whichever is smaller counts, the ship's free space or the hold: 70 units free give 50 with
    // the single hold and 70 with the double one. An overfull ship gives 0, not a negative limit.
    return std::clamp(GetStorageBayCapacity() - GlobData.sis.element_mass, 0,
                      kGaugeLines * UnitsPerLine(upgrades));
}

void DrawLanderPiece(LanderPicture piece)
{
    DrawInBox({{}, LanderFrame(piece)});
}

void DrawLanderSeat(int seat, LanderPicture picture)
{
    constexpr int kSeatsPerRow = 6;
    constexpr int kPitch = 6;
    // Seats fill rows of six from the bottom up: seat 7 is column 1 of row 1, at x 17 and y 29.
    DrawInBox({{11 + seat % kSeatsPerRow * kPitch, 35 - seat / kSeatsPerRow * kPitch},
               LanderFrame(picture)});
}

void DrawGaugeLines(LanderPicture line, int from, int to)
{
    // Lines stack upwards, and odd heights take the frame after the given one. Passing the true
    // height keeps the alternation unbroken when a gauge is extended later.
    for (int height = from; height < to; ++height)
        DrawInBox({{0, -height}, LanderFrame(line, height % 2)});
}

void InitLander(int upgrades)
{
    LoadLanderData(); // A saved game's summary may be the first to need it.
    const ContextGuard context(RadarContext);
    const BatchGuard batch;
    DrawFilledRectangle(MakeRect({}, kMenuBox.extent()), kBlack);
    // Zero upgrades asks for the flagship's own equipment rather than a given lander's. The
    // outline and the owned shields are then drawn without body or fittings, or nothing at all if
    // no lander is left.
    if (upgrades == 0 && GlobData.sis.landers == 0)
        return;

    DrawLanderPiece(Outline);
    if (upgrades == 0) {
        upgrades = LanderUpgrades();
    } else {
        DrawLanderPiece(Body);
        std::ranges::for_each(LanderFittings(upgrades), DrawLanderPiece);
    }

    // Blacks out the part of the gauge that cannot be filled. With the double hold and 31 units
    // free, 31 / 2 gives 15 usable lines, and the black strip is 36 high.
    const int usableLines = MineralLimit(upgrades) / UnitsPerLine(upgrades);
    if (usableLines < kGaugeLines)
        DrawFilledRectangle({1, 0, 4, kGaugeLines + 1 - usableLines}, kBlack);

    for (const auto& [shield, piece] : kShieldPieces) {
        if (upgrades & shield)
            DrawLanderPiece(piece);
    }
}

} // namespace ovn
