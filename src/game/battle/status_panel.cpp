/*
 * Draws a ship's status box and keeps its crew and energy gauges up to date. A box is painted
 * whole, with both gauges grown from 0; after that DeltaStatistics changes the numbers and draws
 * just the units that came or went, so the picture has to match the old numbers. Coordinates are
 * relative to a box, and `top` moves them to the right one. DeltaStatistics and the drawing
 * helpers use the current context, while InitShipStatus and ModifySilhouette select StatusContext
 * themselves.
 */
#include "game/battle/status_panel.h"

#include "game/shell/options.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

// Everything here is measured from the corner of a box.
constexpr RECT kBoxFace{2, 3, 60, 62};
constexpr int kMiddle = kStatusWidth / 2;
constexpr POINT kSilhouetteAt{kMiddle, 31};
constexpr POINT kNameAt{kMiddle, 9};
constexpr POINT kCaptionAt{kMiddle, 58};
constexpr POINT kCrewLabelAt{13, 62};
constexpr POINT kEnergyLabelAt{50, 62};

// The left edges of the gauges' wells, and the row on which both start.
constexpr int kCrewGauge = 3;
constexpr int kEnergyGauge = 51;
constexpr int kGaugeBase = 54;
// These fill 21 rows of two; crew beyond that shows in the number alone.
constexpr int kMaxCrewUnits = 42;

constexpr COLOR kLowEnergyYellow{255, 255, 82};
constexpr COLOR kSmallCrewBlue{82, 82, 255};

enum class Label { Crew, Energy };

FRAME LabelPicture(Label label)
{
    constexpr int kTextLabels = 4;
    return StatusFrame[static_cast<int>(label) + (optWhichMenu == Style::Pc ? kTextLabels : 0)];
}

void DrawLabels(int top)
{
    DrawStamp({InPanel(kCrewLabelAt, top), LabelPicture(Label::Crew)});
    DrawEnergyLabel(top, false);
}

void DrawGaugeWell(int left, int capacity, int top)
{
    // An odd capacity is rounded up to a full row, and one more pixel gives a margin: 5 units take
    // 5 + 1 + 1 = 7, with rows at 54, 52 and 50.
    const int height = capacity + capacity % 2 + 1;
    const int y = kGaugeBase + 1 - height;
    FillPanel(top, kPanelShade, {{left, kGaugeBase + 2, 9, 1}, {left + 8, y + 1, 1, height}});
    FillPanel(top, kPanelLight, {{left, y, 9, 1}, {left, y, 1, height + 1}});
    FillPanel(top, kBlack, {{left + 1, y + 1, 7, height}});
}

/// Units go two to a row, the right one first.
void DrawGaugeUnit(int left, int unit, int top, COLOR color)
{
    // Unit 5 is odd, so it goes in the left column, on row 54 - 5 / 2 * 2 = 50. The integer
    // division gives units 4 and 5 the same row.
    FillPanel(top, color, {{left + (unit % 2 == 0 ? 5 : 2), kGaugeBase - unit / 2 * 2, 2, 1}});
}

void MoveGauge(int left, int from, int to, int top, COLOR color)
{
    // From 10 to 7 blackens units 7, 8 and 9; from 7 to 10 colours them. Equal values draw
    // nothing.
    for (int unit = std::min(from, to); unit < std::max(from, to); ++unit)
        DrawGaugeUnit(left, unit, top, to > from ? color : kBlack);
}

void MoveCrewGauge(const SHIP_INFO& info, int from, int top)
{
    const int to = info.crew_level;
    // Both ends are capped, so a fall from 60 to 50 leaves the 42 units lit and shows in the
    // number.
    MoveGauge(kCrewGauge, std::min(from, kMaxCrewUnits), std::min(to, kMaxCrewUnits), top,
              info.ship_flags.has(SF_CREW_IMMUNE) ? kPanelGrey : kCrewGreen);
    // Once the gauge shows the flagship's whole crew, its last unit is the captain.
    if (info.ship_flags.has(SF_BIG_CREW) && to != 0)
        DrawGaugeUnit(kCrewGauge, 0, top, to <= kMaxCrewUnits ? kSmallCrewBlue : kCrewGreen);
    DrawBattleCrewAmount(info, top);
}

void DrawName(std::string_view name, int top)
{
    const FontGuard font(VantrelFont);
    // The light copy lies a row lower and goes first, so the black one on top looks engraved.
    font_DrawText({InPanel(kNameAt, top + 1), name, Align::Center}, kPanelLight);
    font_DrawText({InPanel(kNameAt, top), name, Align::Center}, kBlack);
}

/// A box without a name has no labels either.
void DrawBox(const SHIP_INFO& info, int top, std::optional<std::string_view> name,
             std::string_view caption)
{
    const BatchGuard batch;
    OutlineShipStatus(top);
    ClearShipStatus(top);
    DrawStamp({InPanel(kSilhouetteAt, top), info.silhouette()});
    DrawGaugeWell(kCrewGauge, std::min<int>(info.max_crew, kMaxCrewUnits), top);
    DrawGaugeWell(kEnergyGauge, info.max_energy, top);
    if (name) {
        DrawLabels(top);
        DrawName(*name, top);
    }
    const FontGuard font(TinyFont);
    font_DrawText({InPanel(kCaptionAt, top), caption, Align::Center}, kBlack);

    // Starting from 0 fills the wells, which DrawGaugeWell has left empty, so the gauges come
    // after them.
    MoveCrewGauge(info, 0, top);
    MoveGauge(kEnergyGauge, 0, info.energy_level, top, kEnergyRed);
}

std::string_view RaceString(const SHIP_INFO& info, int entry)
{
    return info.race_strings ? info.race_strings->text(entry) : "";
}

} // namespace

void FillPanel(int top, COLOR color, std::initializer_list<RECT> rects)
{
    for (const RECT& rect : rects)
        DrawFilledRectangle(rect.movedBy({0, top}), color);
}

void DrawPanelNumber(int number, POINT baseline, int top)
{
    constexpr EXTENT kField{24, 5};
    FillPanel(top, kPanelGrey, {MakeRect(baseline - POINT{0, kField.height}, kField)});
    const FontGuard font(VantrelFont);
    font_DrawText({InPanel(baseline, top), std::to_string(number)}, kBlack);
}

void InitShipStatus(const STARSHIP& ship, std::optional<RECT> area)
{
    const ContextGuard context(StatusContext);
    const RECT panel = GetContextClipRect();
    // A part of a box starts on an even row, as the gauges' rows of two pixels do.
    if (area && area->y % 2 != 0) {
        // Row 13 with height 5 becomes row 12 with height 6, so the bottom edge stays.
        --area->y;
        ++area->height;
    }
    // The whole box is drawn again, but the clip lets through the area alone. Moving the origin
    // back by the area's corner keeps box coordinates valid.
    const ClipGuard clip(area ? area->movedBy(panel.corner()) : panel);
    const OriginGuard origin(area ? -area->corner() : POINT{});

    const SHIP_INFO& info = ship.race_desc->info;
    const int top = PanelTop(ship.side);
    // Captain 0 means no race name and no caption: side 0 shows the ship name from GlobData, and
    // the other side no name at all.
    if (ship.captain != 0)
        DrawBox(info, top, RaceString(info, kRaceNameString), RaceString(info, ship.captain));
    else if (ship.side == 0)
        DrawBox(info, top, GlobData.sis.ship_name, {});
    else
        DrawBox(info, top, std::nullopt, {});
}

void InitShipStatus(const SHIP_INFO& info)
{
    const ContextGuard context(StatusContext);
    DrawBox(info, 0, RaceString(info, kRaceNameString), std::to_string(info.ship_cost));
}

void ClearShipStatus(int top)
{
    FillPanel(top, kPanelGrey, {kBoxFace});
}

void OutlineShipStatus(int top)
{
    FillPanel(top, kBlack, {{0, 0, 64, 1}});
    FillPanel(top, kPanelShade, {{0, 1, 64, 1}, {0, 2, 63, 1}, {0, 2, 2, 63}});
    FillPanel(top, kPanelLight, {{63, 2, 1, 63}, {62, 3, 1, 62}});
}

void DrawBattleCrewAmount(const SHIP_INFO& info, int top)
{
    if (info.max_crew > kMaxCrewUnits || info.ship_flags.has(SF_BIG_CREW))
        DrawPanelNumber(info.crew_level, {optWhichMenu == Style::Pc ? 4 : 12, 64}, top);
}

void DrawEnergyLabel(int top, bool isLow)
{
    const STAMP label{InPanel(kEnergyLabelAt, top), LabelPicture(Label::Energy)};
    if (isLow)
        DrawFilledStamp(label, kLowEnergyYellow);
    else
        DrawStamp(label);
}

void DeltaStatistics(SHIP_INFO& info, int top, int crewDelta, int energyDelta)
{
    // Nothing is clamped here, so the caller has to keep both sums in range.
    const int crew = std::exchange(info.crew_level, ToWord(info.crew_level + crewDelta));
    if (crewDelta != 0)
        MoveCrewGauge(info, crew, top);
    const int energy = std::exchange(info.energy_level, ToByte(info.energy_level + energyDelta));
    MoveGauge(kEnergyGauge, energy, info.energy_level, top, kEnergyRed);
}

void ModifySilhouette(const ELEMENT& ship, const STAMP& mark)
{
    const ContextGuard context(StatusContext);
    DrawStamp({InPanel(mark.origin, PanelTop(ship.parent->side)), mark.frame});
}

void MarkSilhouetteAtRandom(const ELEMENT& ship, FRAME mark)
{
    const FRAME silhouette = DescOf(ship).info.silhouette();
    if (!silhouette)
        return;
    const int slackX = GetFrameExtent(silhouette).width - GetFrameExtent(mark).width;
    const int slackY = GetFrameExtent(silhouette).height - GetFrameExtent(mark).height;
    if (!mark || slackX <= 0 || slackY <= 0)
        return;

    for (;;) {
        // The offset is from the silhouette's origin and centred on it: a slack of 10 gives -5 to
        // 4.
        const int x = RandomBelow(slackX) - slackX / 2;
        const int y = RandomBelow(slackY) - slackY / 2;
        INTERSECT_CONTROL placed{.end = {x, y}, .stamp = {{x, y}, mark}};
        INTERSECT_CONTROL hull{.stamp = {{}, silhouette}};
        // A place where mark and silhouette do not overlap is rejected, so the loop ends only once
        // the mark touches the hull.
        if (DrawablesIntersect(placed, hull) != 0)
            return ModifySilhouette(ship, {kSilhouetteAt + POINT{x, y}, mark});
    }
}

void EraseSilhouetteMark(const ELEMENT& ship, const STAMP& mark)
{
    const POINT origin = InPanel(mark.origin, PanelTop(ship.parent->side));
    // Repaints the part of the box under the mark; any other mark there goes with it.
    InitShipStatus(*ship.parent, GetFrameRect(mark.frame).movedBy(origin));
}

void DrawLimpetMark(const ELEMENT& ship, const ImageSet& slime)
{
    MarkSilhouetteAtRandom(ship, slime[ZEB_Random()]);
}

void RedrawLimpetMarks(const ELEMENT& ship)
{
    if (ship.parent->limpets == 0)
        return;
    ImageSet slime;
    if (!load_animation(slime, {"ship.daz.graphics.slime"})) {
        log_add(LogLevel::Error, "Error: Cannot load DAZ weapon resources to draw limpets.\n");
        return;
    }
    // The old places were not kept, so each limpet gets a new one.
    for (int limpet = 0; limpet < ship.parent->limpets; ++limpet)
        DrawLimpetMark(ship, slime);
}

} // namespace ovn
