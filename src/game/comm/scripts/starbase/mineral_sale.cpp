// Unloading the flagship's minerals, unit by unit until the player tires of watching.

#include "game/adventure/flagship/cargo.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/comm/scripts/starbase/business.h"
#include "game/shell/input_state.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "libs/threads/threads.h"

#include <algorithm>

namespace ovn::starbase {
namespace {

// Bounds on the total price: 999 is a small sale, 1000 a medium one and 2500 a large one.
constexpr int kMediumSale = 1000;
constexpr int kLargeSale = 2500;
constexpr int kLastRemark = 6;
constexpr TimeCount kDisplayPause = kOneSecond / 2;
constexpr TimeCount kRowPause = kOneSecond / 4;

/// Returns the price.
int Sell(int element, int units)
{
    SIS_STATE& sis = GlobData.sis;
    const auto index = static_cast<std::size_t>(element);
    // The caller must not sell more than is aboard, or this 16-bit amount wraps round. The total
    // mass, one for each unit, is held at 0 instead.
    sis.element_amounts[index] = static_cast<std::uint16_t>(sis.element_amounts[index] - units);
    sis.element_mass = static_cast<std::uint16_t>(std::max(sis.element_mass - units, 0));
    const int price = units * GlobData.element_worth[index];
    DeltaSISGauges(0, 0, price);
    return price;
}

/// Returns the total price.
int UnloadHold()
{
    int total = 0;
    bool isWatched = true;
    DrawCargoDisplay();
    SleepThread(kDisplayPause);
    for (int element = 0; element < kElementClassCount; ++element) {
        // A reference, so the loop below sees each sale that Sell makes.
        const std::uint16_t& aboard =
            GlobData.sis.element_amounts[static_cast<std::size_t>(element)];
        // The first row has no row before it and is given twice.
        if (isWatched)
            DrawCargoStrings(std::max(element - 1, 0), element);
        while (isWatched && aboard != 0) {
            // Input is read before each sale. A press with 40 units left sells all 40 in this pass
            // and ends the watching, and the later elements are each sold in one go without being
            // drawn.
            isWatched = !AnyButtonPress() && !GameActivity.has(ACTF_ABORT);
            total += Sell(element, isWatched ? 1 : aboard);
            DrawCargoStrings(element, element);
            ShowRemainingCapacity();
            TaskSwitch();
        }
        // After a press in the loop above, nothing of this element is left and the extra sale adds
        // 0.
        if (isWatched)
            SleepThread(kRowPause);
        else
            total += Sell(element, aboard);
    }
    SleepThread(kDisplayPause);
    ClearSISRect(SIS_PANEL_ALL);
    return total;
}

} // namespace

void SellMinerals()
{
    const int total = UnloadHold();
    if (total < kMediumSale)
        SayToCaptain(Phrase::FirstSmallSale, Story.smallSaleRemarks.advance(kLastRemark));
    else if (total < kLargeSale)
        SayToCaptain(Phrase::FirstMediumSale, Story.mediumSaleRemarks.advance(kLastRemark));
    else
        SayToCaptain(Phrase::FirstLargeSale, Story.largeSaleRemarks.advance(kLastRemark));
}

} // namespace ovn::starbase
