// Paying the Pedlars in fittings: for fuel when stranded, or for peace.

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/universe.h"
#include "game/comm/scripts/ozevari/pedlar.h"
#include "game/state/glob_data.h"
#include "libs/math/random.h"
#include "libs/math/square_root.h"

#include <algorithm>
#include <span>
#include <utility>

namespace ovn::ozevari {
namespace {

using enum Phrase;

constexpr int kLeastDamages = 80;
// Draws often come up empty, so their number is capped to keep the quote from looping without end.
constexpr int kMostDraws = 255;
constexpr int kFuelMargin = 2 * kFuelScale;
constexpr std::uint32_t kReserveFuel = 10 * kFuelScale;

/// Whether the load would still fit with one module of this kind fewer.
bool HasSpare(const SIS_STATE& ship, Module kind, int load, int capacity)
{
    // With three modules of capacity 50, a load of 100 leaves one to spare, as (3 - 1) * 50 covers
    // it; a load of 101 does not.
    return (std::ranges::count(ship.module_slots, kind) - 1) * capacity >= load;
}

bool CrewCanSpare(const SIS_STATE& ship, Module kind)
{
    // Kinds from MOD_BOMB_PART_1 upward are never taken. Crew quarters go only while the rest can
    // house everyone aboard.
    return kind < MOD_BOMB_PART_1 && (kind != MOD_CREW_QUARTERS ||
                                      HasSpare(ship, kind, ship.crew, GetModuleCrewCapacity(kind)));
}

Module TakeFirst(std::span<Module> slots, Module kind, Module empty)
{
    // Anything below NO_DRIVE counts as fitted, for jets as well as drives. The marker for an
    // emptied slot must not be below it, or the loops in Strip would not end.
    const auto slot = std::ranges::find_if(slots, [](Module held) { return held < NO_DRIVE; });
    if (slot == slots.end())
        return NO_MODULE;
    *slot = empty;
    return kind;
}

/// Returns what was taken, or NO_MODULE.
Module TakeAtRandom(SIS_STATE& ship)
{
    // One number makes both choices: the low two bits pick the sort of fitting, and the bits from
    // the eighth upward pick the module slot, so the two do not hang together. A draw of 0x0500
    // shifts down to 5.
    const std::uint32_t draw = ZEB_Random();
    switch (draw % 4) {
    case MOD_LANDER:
        if (ship.landers == 0)
            return NO_MODULE;
        --ship.landers;
        return MOD_LANDER;
    case MOD_THRUSTER:
        return TakeFirst(ship.drive_slots, MOD_THRUSTER, NO_DRIVE);
    case MOD_JETS:
        return TakeFirst(ship.jet_slots, MOD_JETS, NO_JET);
    default:
        Module& slot = ship.module_slots[(draw >> 8) % kModuleSlotCount];
        // A cargo bay stays if the others could not hold the present load. Modules that hold fuel
        // always stay, because the fuel quoted was limited by the tanks as they stood before the
        // draws.
        const bool holdsCargo = slot == MOD_CARGO_BAY && !HasSpare(ship, slot, ship.element_mass,
                                                                   GetModuleStorageCapacity(slot));
        if (holdsCargo || GetModuleFuelCapacity(slot) != 0 || !CrewCanSpare(ship, slot))
            return NO_MODULE;
        return std::exchange(slot, NO_MODULE);
    }
}

/// Takes every fitting but the quarters that the crew need, and the cargo; returns their worth.
/// The quarters kept are the first ones.
int Strip(SIS_STATE& ship)
{
    const auto& costs = GlobData.module_costs;
    int worth = std::exchange(ship.landers, 0) * costs[MOD_LANDER];
    while (TakeFirst(ship.drive_slots, MOD_THRUSTER, NO_DRIVE) != NO_MODULE)
        worth += costs[MOD_THRUSTER];
    while (TakeFirst(ship.jet_slots, MOD_JETS, NO_JET) != NO_MODULE)
        worth += costs[MOD_JETS];
    // Each removal changes the count that CrewCanSpare sees. With three quarters of 50 and a crew
    // of 60, the last one goes, and the next is kept because a single one would be too small.
    for (auto slot = ship.module_slots.rbegin(); slot != ship.module_slots.rend(); ++slot) {
        if (CrewCanSpare(ship, *slot))
            worth += costs[std::exchange(*slot, NO_MODULE)];
    }
    ship.fuel = std::min(ship.fuel, kReserveFuel);
    ship.bio_mass = ship.element_mass = 0;
    ship.element_amounts = {};
    return worth;
}

/// What the Pedlars would give for everything that unbolts.
int Worth(SIS_STATE ship)
{
    // The parameter is a copy, so the stripping leaves the caller's ship as it was.
    return Strip(ship);
}

void ListFittings(const std::vector<Module>& taken)
{
    // Needs a list that is not empty. QuoteForRescue sees to that by returning early when the
    // worth is 0.
    const Module highest = std::ranges::max(taken);
    for (int kind = 0; kind <= highest; ++kind) {
        const auto count = static_cast<int>(std::ranges::count(taken, kind));
        if (count == 0)
            continue;
        if (kind == highest && kind != taken.front())
            Say(AndLastly);
        // The numbers follow One in the table: a count of 3 is the second phrase after it.
        Say(After(One, count - 1));
        SayOnSamePage(kind < MOD_CHARGER ? After(Landers, kind)
                                         : After(Chargers, kind - MOD_CHARGER));
    }
}

void OfferRefusal(Phrase answer, Phrase reply)
{
    Offer(answer, [=] {
        Story.ozevariRescueRefused.set();
        Say(reply);
    });
}

void QuoteForRescue()
{
    Story.ozevariRescueRefused.clear();
    // All draws are made on this copy. The real ship changes only if the player accepts.
    SIS_STATE ship = GlobData.sis;
    const POINT here = LogToUniverse({ship.log_x, ship.log_y});
    const int dx = here.x - kHomeStar.x;
    const int dy = here.y - kHomeStar.y;
    // The straight distance home plus a margin, but no more than the tanks hold. An offset of 300
    // by 400 gives 500 before the margin.
    const int fuel =
        std::min(square_root(static_cast<std::uint32_t>(dx * dx + dy * dy)) + kFuelMargin,
                 GetFuelTankCapacity());

    std::vector<Module> taken;
    int worth = 0;
    // A ship with nothing of worth gets no draws and so falls through to the free fuel. Otherwise
    // drawing stops once the worth reaches the number of whole fuel units, or at the cap.
    const int draws = Worth(ship) != 0 ? kMostDraws : 0;
    for (int draw = 0; draw < draws && worth < fuel / kFuelScale; ++draw) {
        if (const Module kind = TakeAtRandom(ship); kind != NO_MODULE) {
            taken.push_back(kind);
            worth += GlobData.module_costs[kind];
        }
    }
    if (worth == 0) {
        Say(FreeFuel);
        return DeltaSISGauges(0, fuel, 0);
    }
    Say(LookingOver, fuel == GetFuelTankCapacity() ? FullTanksFor : FuelHomeFor);
    ListFittings(taken);
    Offer(AcceptRescue, [ship, fuel] {
        // The stripped copy must go in before the fuel is added, since it would overwrite the new
        // fuel with the old.
        GlobData.sis = ship;
        DeltaSISGauges(DELTA_REDRAW, fuel, DELTA_REDRAW);
        Say(Rescued);
    });
    OfferRefusal(RefuseRescue, QuoteRefused);
}

} // namespace

void OfferRescue()
{
    // A refusal is remembered between meetings. Asking for a quote again clears it.
    if (Story.ozevariRescueRefused) {
        Say(StillAdrift);
        Offer(QuoteAgain, QuoteForRescue);
        Offer(StayAdrift, [] { Say(StillRefused); });
        return;
    }
    SayNext(Story.ozevariRescueOffers,
            {RescueHello, RescueSecond, RescueThird, RescueFourth, RescueFifth, RescueAlways});
    Say(RescueOffer);
    Offer(Quote, QuoteForRescue);
    OfferRefusal(NoRescue, RescueRefused);
}

bool TakeDamages()
{
    // The worth is tried on a copy first, so a refusal costs the player nothing: 79 is turned
    // down, 80 is accepted.
    if (Worth(GlobData.sis) < kLeastDamages)
        return false;
    Strip(GlobData.sis);
    Story.ozevariMood.set(OzevariMood::Normal);
    Story.ozevariRescueRefused.clear();
    RedrawSISGauges();
    return true;
}

} // namespace ovn::ozevari
