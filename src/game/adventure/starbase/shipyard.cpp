/*
 * Runs the hangar screen, where a cursor moves between the flagship and the escort bays. Selecting
 * an empty bay leads through chooseShip to editCrew, and selecting a ship or the flagship goes to
 * editCrew at once; these are loops nested inside the department menu. The deals are made by the
 * functions of shipyard_rules, and the screen is brought up to date when they succeed. A null
 * escort means the flagship to the crew functions but can also come from an empty bay, so the two
 * must be told apart before editing starts.
 */
#include "game/adventure/starbase/shipyard.h"

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/starbase/department.h"
#include "game/adventure/starbase/hangar.h"
#include "game/adventure/starbase/ship_picture.h"
#include "game/adventure/starbase/shipyard_rules.h"
#include "game/battle/master_list.h"
#include "game/shell/kernel.h"
#include "game/shell/menu_keys.h"
#include "game/shell/sequences.h"
#include "libs/graphics/draw.h"

namespace ovn {
namespace {

constexpr MENU_STATE kMenu = {StatusMenu::Shipyard, MenuItem::Crew};

// Here and below, a null escort stands for the flagship.
void FlashCrewOf(const SHIP_FRAGMENT* escort)
{
    const ContextGuard context(SpaceContext);
    if (escort)
        SetFlashRect(CrewStrip(escort->slot));
    else
        FlashInStatusPanel(kCrewGauge);
}

void TradeCrew(SHIP_FRAGMENT* escort, bool hire)
{
    const ContextGuard context(SpaceContext);
    const BatchGuard batch;
    // A trade can itself move the price, so the old one is kept to tell whether the menu text must
    // be drawn again.
    const int priceShown = GlobData.crew_cost;
    if (!ComplainUnless(hire ? HireCrew(escort) : DismissCrew(escort)))
        return;

    // DrawBunk wants the crew without the member concerned. Hiring the tenth leaves a count of 10
    // and fills the bunk for 9; dismissing that member leaves 9 and blacks out the same bunk.
    if (escort)
        ShowShipCrew(*escort);
    else
        DrawBunk(GetCrewCount() - (hire ? 1 : 0), hire);
    if (GlobData.crew_cost != priceShown)
        DrawMenuStateStrings(kMenu);
    FlashCrewOf(escort);
}

class Shipyard {
public:
    void run()
    {
        OpenDepartment(GameText::StarbaseShipyard, kMenu, [this] { hangar_.draw(); });
        music_.play();

        std::vector<const SHIP_FRAGMENT*> escorts;
        for (const SHIP_FRAGMENT& escort : GlobData.escort_q)
            escorts.push_back(&escort);
        hangar_.ShowCombatShip(escorts, Doors::Open);

        // Set after the doors have opened, and dropped when this method returns, while the hangar
        // it draws still exists.
        const InputCallbackGuard on_input_frame([this] { hangar_.animatePowerLines(); });
        RunDepartmentMenu(kMenu, [this](MenuItem) {
            // Each entry starts at the flagship again.
            cursor_ = {};
            flashCursor();
            RunUntilDone([this] { return DoModifyShips(); });
        });
    }

private:
    void flashCursor() const
    {
        const ContextGuard context(SpaceContext);
        const std::optional<int> bay = cursor_.bay();
        SetFlashRect(bay ? BayRect(*bay) : BlueprintRect());
    }

    bool DoModifyShips()
    {
        const std::optional<int> bay = cursor_.bay();
        // Null for the flagship as well as for an empty bay; the bay tells which of the two it is.
        SHIP_FRAGMENT* escort = bay ? EscortInBay(*bay) : nullptr;
        const HangarCursor next = cursor_.moved(PulsedDirection());

        if (Pulsed(MenuControl::Special) && escort) {
            present(escort->race);
        } else if (Pulsed(MenuControl::Select)) {
            // A purchase goes straight on to the crew. If it is called off, the escort stays null
            // with a bay set, and the test below keeps that from being taken for the flagship.
            if (bay && !escort)
                escort = chooseShip(*bay);
            if (escort || !bay)
                editCrew(escort);
        } else if (next != cursor_) {
            cursor_ = next;
        } else {
            // Reached when nothing was selected and the cursor did not move, so an idle frame does
            // not set the flash again.
            return !Pulsed(MenuControl::Cancel);
        }
        flashCursor();
        return true;
    }

    void editCrew(SHIP_FRAGMENT* escort)
    {
        const MenuSoundsGuard sounds(kAdjustingSounds);
        FlashCrewOf(escort);
        RunUntilDone([escort] {
            if (const int change = -PulsedDirection().y)
                TradeCrew(escort, change > 0);
            return !Pulsed(MenuControl::Select) && !Pulsed(MenuControl::Cancel);
        });
        // An escort without crew is scrapped, but not until editing ends, so that the player can
        // still hire it back. The doors close first because they need the ship, which then leaves
        // the queue and must not be used any more.
        if (escort && escort->crew_level == 0) {
            moveDoors(*escort, Doors::Close);
            EraseLink(GlobData.escort_q, *escort);
            RedrawSISGauges();
        }
    }

    /// Returns the ship that was bought, if any.
    SHIP_FRAGMENT* chooseShip(int bay)
    {
        const std::vector<Race> allies = AlliedRaces();
        // With no allies there is nothing to offer, and the lookup below would index an empty
        // list.
        if (!ComplainUnless(!allies.empty()))
            return nullptr;

        int position = 0;
        const auto offered = [&] { return allies[static_cast<std::size_t>(position)]; };
        SHIP_FRAGMENT* bought = nullptr;
        hangar_.DrawRaceStrings(offered());
        RunUntilDone([&] {
            if (Pulsed(MenuControl::Select)) {
                // Null on a refusal, which keeps the loop running for another choice.
                bought = BuyEscort(offered(), bay);
                ComplainUnless(bought != nullptr);
            } else if (Pulsed(MenuControl::Special)) {
                present(offered());
                hangar_.DrawRaceStrings(offered());
            } else if (const int step = PulsedStep()) {
                // With three allies, a step back from 0 gives Wrapped(-1, 3) = 2, the last one.
                position = Wrapped(position + step, static_cast<int>(allies.size()));
                hangar_.DrawRaceStrings(offered());
            }
            return !bought && !Pulsed(MenuControl::Cancel);
        });

        if (bought)
            moveDoors(*bought, Doors::Open);
        // The text of the race took the place of the menu's, so it is put back whether or not a
        // ship was bought.
        DrawMenuStateStrings(kMenu);
        return bought;
    }

    void moveDoors(const SHIP_FRAGMENT& ship, Doors doors)
    {
        StopFlashRect();
        hangar_.ShowCombatShip(std::array{&ship}, doors);
    }

    void present(Race race) const
    {
        const std::optional<int> design = FindMasterShipIndex(SpeciesOf(race));
        if (!design)
            return;
        StopFlashRect();
        // The power lines belong to the hangar picture and must not be drawn during the spin. The
        // guard lasts for the rest of this method.
        const InputCallbackGuard noPowerLines(nullptr);
        DoShipSpin(*design, music_.get());
    }

    ScreenMusic music_{"music.shipyard"};
    Hangar hangar_;
    HangarCursor cursor_;
};

} // namespace

void DoShipyard()
{
    Shipyard().run();
}

} // namespace ovn
