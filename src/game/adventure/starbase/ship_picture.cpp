/*
 * Draws the flagship piece by piece from its slots, and marks fuel, crew and minerals on it. In
 * the outfit view a piece is stamped from the side and from above, and the joint with the next
 * slot is patched up afterwards; the blueprint shows a silhouette from above. Neighbouring slots
 * and cargo are read from the flagship's current state, so a change has to be made there before it
 * is drawn. The capacity functions tell where a mark lies and in what colour, or that there is
 * none.
 */
#include "game/adventure/starbase/ship_picture.h"

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/starbase/outfit_rules.h"
#include "game/adventure/starbase/stowage.h"
#include "game/state/glob_data.h"
#include "libs/graphics/draw.h"

#include <algorithm>

namespace ovn {
namespace {

// A piece's side view is the frame of its code, and these follow.
constexpr int kEmptyMountFrame = 23;
constexpr int kCouplingFrame = 24;
constexpr int kMountCouplingFrame = 25;
// Added to the frame of a side view to get the same thing from above: the coupling is frame 24
// from the side and 49 from above.
constexpr int kTopViewOffset = 25;

constexpr int kLastSlot = kModuleSlotCount - 1;

constexpr int kFuelRowWidth = 5;
constexpr int kMineralRowWidth = 9;
constexpr COLOR kEmptyTank = {90, 0, 0};

/// A module's height in one view, and how much of that lies to each side of the keel.
struct Section {
    int height;
    int flank;
};

// The upright edges are 8 high at the top and at the bottom, which leaves 23 - 16 = 7 rows open
// between them. In the side view it is 32 - 24 = 8.
constexpr Section kFromAbove = {23, 8};
constexpr Section kFromTheSide = {32, 12};

struct Origins {
    POINT top;
    POINT side;
};

// The code picks the row, so an empty slot must come with the empty code of its own row. What is
// neither drive nor jet is placed as a module: slot 2 lies at x = 17 + 24 = 41 in both views.
Origins OriginsOf(Module code, int slot)
{
    const int x = kSlotPitch * slot;
    if (code == MOD_THRUSTER || code == NO_DRIVE)
        return {{31 + x, 56}, {33 + x, 86}};
    if (code == MOD_JETS || code == NO_JET)
        return {{71 + x, 48}, {70 + x, 94}};
    return {{17 + x, 14}, {17 + x, 117}};
}

bool IsHullModule(Module code)
{
    return IsFitted(code) && code != MOD_THRUSTER && code != MOD_JETS;
}

Module ModuleIn(int slot)
{
    return PieceAt({OutfitRow::Modules, slot});
}

void DrawOutline(POINT corner, Section section, int slot)
{
    const auto [x, y] = corner;
    const auto drawEdge = [&, top = y](int edge) {
        DrawFilledRectangle({edge, top, 1, section.flank}, kBlack);
        DrawFilledRectangle({edge, top + section.height - section.flank, 1, section.flank}, kBlack);
    };
    DrawFilledRectangle({x, y, kSlotPitch, 1}, kBlack);
    DrawFilledRectangle({x, y + section.height - 1, kSlotPitch, 1}, kBlack);
    // Next to an empty slot this edge is left out; the joint there is the coupling that
    // DrawOutfitPiece stamps for the empty slot.
    if (slot == 0 || IsFitted(ModuleIn(slot - 1)))
        drawEdge(x);
    // Falls on the first column of the next slot: slot 3 starts at 17 + 36 = 53 and its right edge
    // is at 65, where slot 4 starts.
    if (slot != kLastSlot)
        drawEdge(x + kSlotPitch);
}

void StampViews(const DRAWABLE& pictures, int frame, const Origins& at)
{
    DrawStamp({at.side, pictures[frame]});
    DrawStamp({at.top, pictures[frame + kTopViewOffset]});
}

void StampPiece(const DRAWABLE& pictures, Module code, int slot)
{
    const int frame = code == NO_MODULE && IsWeaponMount(slot) ? kEmptyMountFrame : int{code};
    StampViews(pictures, frame, OriginsOf(code, slot));
}

void DrawOutfitPiece(const DRAWABLE& pictures, Module code, int slot)
{
    const Origins at = OriginsOf(code, slot);
    const bool outlined = IsHullModule(code);
    // An empty slot gets a coupling when the slot after it is fitted. The test for the last slot
    // keeps ModuleIn from reading past the end.
    const bool coupled = code == NO_MODULE && slot != kLastSlot && IsFitted(ModuleIn(slot + 1));
    if (outlined) {
        DrawOutline(at.top, kFromAbove, slot);
        DrawOutline(at.side, kFromTheSide, slot);
    } else if (coupled) {
        const bool atMount = IsWeaponMount(slot) || IsWeaponMount(slot + 1);
        StampViews(pictures, atMount ? kMountCouplingFrame : kCouplingFrame, at);
    }

    // Has to follow the outline and the coupling, which would otherwise be painted over the piece.
    StampPiece(pictures, code, slot);
    if (code == NO_MODULE && slot == 1)
        StampViews(pictures, kMountCouplingFrame, OriginsOf(code, 0));
    // The outline and the coupling reach into the next slot.
    if ((outlined || coupled) && slot != kLastSlot)
        StampPiece(pictures, ModuleIn(slot + 1), slot + 1);
}

} // namespace

void DrawShipPiece(const DRAWABLE& pictures, Module code, int slot, ShipView view)
{
    if (view == ShipView::Outfit)
        return DrawOutfitPiece(pictures, code, slot);

    const POINT origin = OriginsOf(code, slot).top;
    if (IsHullModule(code))
        DrawOutline(origin, kFromAbove, slot);
    // The blueprint's pictures begin with the thruster, so the code is shifted to make
    // MOD_THRUSTER frame 0.
    DrawFilledStamp({origin, pictures[code - MOD_THRUSTER]});
}

void DrawFuelRow(int fuel)
{
    if (const auto mark = GetFTankCapacity(fuel).mark) {
        // The outer colour goes down first, 5 wide, and the core then covers the middle 3, which
        // leaves one pixel at each end.
        const auto [x, y] = mark->corner;
        DrawFilledRectangle({x, y, kFuelRowWidth, 1}, mark->color);
        DrawFilledRectangle({x + 1, y, kFuelRowWidth - 2, 1}, mark->core);
    }
}

void DrawEmptyFuelRow(int fuel)
{
    if (const auto mark = GetFTankCapacity(fuel).mark)
        DrawFilledRectangle(MakeRect(mark->corner, {kFuelRowWidth, 1}), kEmptyTank);
}

void DrawFuelAboard()
{
    // Fuel within the reserve gets no row, and a row once begun is drawn whole: with rows of 10,
    // 25 units above the reserve make three rows.
    for (int fuel = kFuelReserve; fuel < FuelAboard(); fuel += kFuelPerRow)
        DrawFuelRow(fuel);
}

void DrawBunk(int crew, bool occupied)
{
    // The crew is counted without the member whose bunk this is, so after a hire the caller passes
    // one less than the new count.
    if (const auto mark = GetCPodCapacity(crew).mark)
        DrawPoint(mark->corner, occupied ? mark->color : kBlack);
}

void DrawMineralsAboard()
{
    // In rows of a fixed mass, and a last step for what is left over.
    const int aboard = GlobData.sis.element_mass;
    // The mass moves on before its mark is looked up. With rows of 10 and 25 aboard, the marks are
    // those of 10, 20 and 25.
    for (int mass = 0; mass < aboard;) {
        mass = std::min(mass + kMassPerRow, aboard);
        if (const auto mark = GetSBayCapacity(mass).mark)
            DrawFilledRectangle(MakeRect(mark->corner, {kMineralRowWidth, 1}), mark->color);
    }
}

} // namespace ovn
