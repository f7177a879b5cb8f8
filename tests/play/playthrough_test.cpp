// The adventure played from the main menu along the chain that wins it, and once more by a captain
// who dawdles until the Clearance reaches Earth.
//
// The flagship is moved between stars by short cuts, and is given fuel and crew; ordinary battles
// are decided at once, and the Va-Zuder's last guards are destroyed as they come in. Everything
// else, every answer, orbit, landing, device, module and escort bought, and the last battle itself,
// goes by the keys, and nothing here writes the story: each step only checks what the game has made
// of it.
//
// The eggshell worlds on the way quake hard enough to kill a lander in seconds, so the Pedlars'
// quake shield comes first. The last battle is fought by a fleet: the escorts bring the Va-Zuder's
// shield down, and the flagship, which alone opens its gate, goes in last.

#include "assets/conversations/commander/first_meeting.h"
#include "assets/conversations/commander/starbase.h"
#include "assets/conversations/dared/dialogue.h"
#include "assets/conversations/ozevari/dialogue.h"
#include "assets/conversations/polly/dialogue.h"
#include "assets/conversations/razur/dialogue.h"
#include "assets/conversations/roruze/dialogue.h"
#include "assets/conversations/veroz/dialogue.h"
#include "assets/conversations/videzi/dialogue.h"
#include "assets/conversations/vidizir/dialogue.h"
#include "assets/conversations/vudad/dialogue.h"
#include "assets/conversations/zivizi/dialogue.h"
#include "assets/conversations/zuz/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/encounter.h"
#include "game/adventure/flagship/capacity.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/hyperspace/scenery.h"
#include "game/adventure/menus/devices.h"
#include "game/adventure/starbase/outfit_rules.h"
#include "game/adventure/starbase/shipyard_rules.h"
#include "game/adventure/universe.h"
#include "game/battle/allies.h"
#include "game/battle/battle.h"
#include "game/battle/starship.h"
#include "game/planets/generate/story_places.h"
#include "game/planets/lander/landing.h"
#include "game/planets/orbit.h"
#include "game/planets/solar_system.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "support/pilot/battle_moves.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/encounter_moves.h"
#include "support/pilot/hyperspace_moves.h"
#include "support/pilot/lander_moves.h"
#include "support/pilot/system_moves.h"
#include "support/save_moves.h"
#include "support/starbase_moves.h"

#include <gtest/gtest.h>

#include <set>

namespace ovn {
namespace {

constexpr std::size_t kRadioactives = 6;
constexpr WorldPlace kIo = {kJupiter, 0};

class Playthrough : public testing::Test {
protected:
    // Getting about.

    /// Into orbit by the keys, past whatever stops the flagship on the way: the Kalvex drone, a
    /// patrol, a world that it grazes. Returns at once when `host` begins to talk instead.
    void orbit(WorldPlace place, std::string_view host = "")
    {
        // The host receives us on the world itself; a patrol of theirs may meet us on the way.
        const auto hostTalks = [&] {
            return !host.empty() && IsTalking(host) &&
                   (playerInPlanetOrbit() || Story.encounterFlags != 0);
        };
        // A host that means to fight waits at the choice of talk or battle.
        const auto hostWaits = [&] {
            return !host.empty() && !Dialogue::isRunning() && CommData.stem == host &&
                   Story.encounterFlags != 0;
        };
        const auto isThere = [&] {
            return PlanetIsLoaded() && place.holds(*pSolarSysState, *pSolarSysState->currentWorld);
        };
        for (int tries = 0; tries < 10; ++tries) {
            if (isThere() || FlyTo(pilot, place)) {
                if (host.empty() || pilot.waitUntil(hostTalks, 5s))
                    return;
                if (pilot.waitUntil(hostWaits, 5s)) {
                    pilot.tap(kSelect);
                    ASSERT_TRUE(pilot.waitUntil(hostTalks)) << host << " did not talk.";
                    return;
                }
            }
            if (pilot.waitUntil(hostTalks, 4s))
                return;
            if (PlanetIsLoaded()) {
                leaveOrbit();
            } else {
                ASSERT_NO_FATAL_FAILURE(getPast());
                // The flagship may have drifted on into the orbit, where the host may call.
                ASSERT_TRUE(pilot.waitUntil(
                    [&] { return IsFlyingInSystem() || PlanetIsLoaded() || hostTalks(); }));
                if (hostTalks())
                    return;
                if (PlanetIsLoaded() && !isThere())
                    leaveOrbit();
            }
            ASSERT_TRUE(pilot.waitUntil([&] { return IsFlyingInSystem() || isThere(); }));
        }
        FAIL() << (host.empty() ? "The orbit" : host) << " was never reached.";
    }

    /// Lands near the node, picks it up and comes back to the orbit's menu. A world's storms may
    /// take a lander or two first, and a patrol may meet the flagship as it comes into orbit. A
    /// site that stays where it is has its own sign of being done.
    void fetch(WorldPlace place, ScanType scan, const std::function<bool()>& isDone = {})
    {
        const auto done = [&] {
            return isDone ? isDone() : PlanetIsLoaded() && !FindNode(scan, 0);
        };
        bool scanned = false;
        for (int landings = 0; landings < 6 && !done(); ++landings) {
            if (!scanned) {
                pilot.wait(4s);
                if (!PlanetIsLoaded()) {
                    ASSERT_NO_FATAL_FAILURE(getAway());
                    ASSERT_NO_FATAL_FAILURE(orbit(place));
                    continue;
                }
                ScanWorld(pilot);
                scanned = true;
                continue;
            }
            GlobData.sis.crew = std::max<std::uint16_t>(GlobData.sis.crew, 50);
            GlobData.sis.landers = std::max<std::uint8_t>(GlobData.sis.landers, 1);
            ASSERT_TRUE(FindNode(scan, 0));
            ASSERT_TRUE(Land(pilot, FindNode(scan, 0)->location));
            (void)Collect(pilot, scan, 0, 3min);
            TakeOff(pilot);
        }
        ASSERT_TRUE(done()) << "It is still there.";
        pilot.tap(kCancel);
    }

    /// From a talk with the site's guards that ends in a battle: beaten, they leave the orbit to
    /// the lander.
    void fetchPastItsGuards(WorldPlace place)
    {
        ASSERT_NO_FATAL_FAILURE(winTheBattle());
        ASSERT_TRUE(pilot.waitUntil(PlanetIsLoaded));
        ASSERT_NO_FATAL_FAILURE(fetch(place, kEnergyScan));
        leaveOrbit();
    }

    void fetchFrom(WorldPlace place, ScanType scan)
    {
        orbit(place);
        fetch(place, scan);
        leaveOrbit();
    }

    // The steps.

    /// Radioactives for Doorstep's power plant, the Kalvex moon base taken, a raider beaten off:
    /// the commander joins us, and the starbase opens.
    void winDoorstepOver()
    {
        using enum commander::Phrase;
        ASSERT_NO_FATAL_FAILURE(orbit(kDoorstep, "commander"));
        GiveAnswers(pilot, {WhatBarge, WhereToLook, WeWillFetchThem});
        WaitForParting(pilot);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));

        fetchFrom(kIo, kMineralScan);
        ASSERT_GT(GlobData.sis.element_amounts[kRadioactives], 0);
        ASSERT_NO_FATAL_FAILURE(orbit(kDoorstep, "commander"));
        GiveAnswers(pilot, {HereTheyAre, IAmCaptain, WeMeanToFight, JoinUs, OffToLuna});
        WaitForParting(pilot);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
        EXPECT_TRUE(Story.radioactivesDelivered);

        fetchFrom(kLuna, kEnergyScan);
        EXPECT_TRUE(Story.tallyPostTaken && Story.tallyPostAboard);
        beatTheRaider();
        EXPECT_TRUE(Story.starbaseAllied);
    }

    void beatTheRaider()
    {
        using enum commander::Phrase;
        ASSERT_NO_FATAL_FAILURE(orbit(kDoorstep, "commander"));
        GiveAnswers(pilot, {PostWasEmpty});
        EXPECT_TRUE(Story.starbaseRaid);
        ASSERT_TRUE(pilot.waitUntil([] { return IsTalking("vidizir"); }, 10min));
        ASSERT_NO_FATAL_FAILURE(winTheBattle());
        ASSERT_TRUE(pilot.waitUntil([] { return IsTalking("commander"); }, 1min));
        GiveAnswers(pilot, {WeFindFriends, NameLeague});
        EXPECT_TRUE(pilot.waitUntil([] { return GlobData.sis.resource_units >= 2500; }, 2min));
        pilot.wait(4s);
        using Base = starbase::Phrase;
        GiveAnswers(pilot, {Base::HaveMinerals, Base::Goodbye});
        WaitForParting(pilot);
        leaveStarbase();
    }

    /// From the starbase's menu on its first item.
    void leaveStarbase()
    {
        pilot.wait(2s);
        pilot.tap({kUp, kSelect});
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    }

    /// The Hatch opens on the 17th of each month, for three days, and leads to the Backstairs,
    /// where the Videzi live at the Landing. They send the Polly's cage to be mended, and so tell
    /// us where to find it.
    void meetTheVidezi()
    {
        using enum videzi::Phrase;
        refuel();
        JumpIntoHyperspace(pilot, kPortalInHyperspace - POINT{0, 300});
        ASSERT_NO_FATAL_FAILURE(flyThroughSpace(kPortalInHyperspace, InQuasispace,
                                                [] { return Story.portalCounter == 9; }));
        const auto atTheLanding = [] {
            return IsTalking("videzi") && IsWithin(FlagshipPosition(), kVideziHome, {15, 15});
        };
        ASSERT_NO_FATAL_FAILURE(flyThroughSpace(kVideziHome, atTheLanding));
        EXPECT_TRUE(IsTalking("videzi"));
        // They introduce themselves first, unless their ships have met us on the way.
        ASSERT_NO_FATAL_FAILURE(answerIfOffered(DoIKnowYou));
        GiveAnswers(pilot, {OwnDoor, GoodbyeAtHome});
        WaitForParting(pilot);
        EXPECT_TRUE(Story.dovedCompelled);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace));
        pilot.wait(2s);
    }

    void answerIfOffered(PhraseId phrase)
    {
        ASSERT_NO_FATAL_FAILURE(WaitForAnswers(pilot));
        if (std::ranges::find(Dialogue::current().answers, phrase, &RESPONSE_ENTRY::phrase) !=
            Dialogue::current().answers.end())
            GiveAnswers(pilot, {phrase});
    }

    /// Back through the Hatch, from the Backstairs.
    void leaveTheBackstairs()
    {
        ASSERT_NO_FATAL_FAILURE(
            flyThroughSpace(kPortalInQuasispace, [] { return !InQuasispace(); }));
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace));
    }

    /// The Zuz pack for the Kalvex, and guard the Ovize Wadding, which deadens the Voice. Friends
    /// may take it.
    void fetchTheWadding()
    {
        using enum zuz::Phrase;
        visit(SpecialSystem::ZuzHome);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstPlanet, "zuz"));
        GiveAnswers(pilot, {IAm, JoinUs, ShakeOnIt});
        TakeLeave(pilot);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
        EXPECT_TRUE(IsAllied(Race::Zuz));

        visit(SpecialSystem::WaddingSite);
        constexpr WorldPlace kWaddingMoon = {1, 2};
        ASSERT_NO_FATAL_FAILURE(orbit(kWaddingMoon, "zuz"));
        GiveAnswers(pilot, {AskForWadding});
        TakeLeave(pilot);
        EXPECT_TRUE(Story.zuzSiteOpen);
        ASSERT_TRUE(pilot.waitUntil(PlanetIsLoaded));
        fetch(kWaddingMoon, kEnergyScan);
        EXPECT_TRUE(Story.waddingAboard);
        leaveOrbit();
    }

    /// The Doved keep the Polly, under its Voice, which the Wadding keeps out.
    void fetchThePolly()
    {
        using enum polly::Phrase;
        visit(SpecialSystem::DovedHome);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstPlanet, "talkingpet"));
        GiveAnswers(pilot, {JustLeaving});
        ASSERT_NO_FATAL_FAILURE(winTheBattle());
        ASSERT_TRUE(pilot.waitUntil([] { return IsTalking("talkingpet"); }));
        GiveAnswers(pilot, {YouAreUseful, ComeAboard});
        TakeLeave(pilot);
        EXPECT_TRUE(Story.pollyTaken && Story.pollyAboard);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    }

    /// The Erudav left a Hailer on the moon of their ruined world. The Vidizir take any voice from
    /// one for Upstairs, and go to war on the Ravuvuzid when told.
    void sendTheVidizirToWar()
    {
        using enum vidizir::Phrase;
        visit(SpecialSystem::ErudavRuins);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstMoon));
        ASSERT_NO_FATAL_FAILURE(fetch(kFirstMoon, kEnergyScan));
        leaveOrbit();
        EXPECT_TRUE(Story.erudavHailerAboard);

        visit(SpecialSystem::VidizirHome);
        ASSERT_NO_FATAL_FAILURE(useDevice(Device::ErudavHailer));
        ASSERT_TRUE(pilot.waitUntil([] { return IsTalking("vidizir"); }));
        GiveAnswers(pilot, {OrderWar, RingOff});
        WaitForParting(pilot);
        EXPECT_TRUE(Story.vidizirSentToWar);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    }

    /// A Hailer heard in hyperspace brings a Pedlar. Data from the scans buys credit, and credit
    /// buys their plans, one after another, until the lander is shielded from quakes.
    void buyTheQuakeShield()
    {
        using enum ozevari::Phrase;
        refuel();
        JumpIntoHyperspace(pilot, {6000, 3000});
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace));
        ASSERT_NO_FATAL_FAILURE(useDevice(Device::ErudavHailer));
        GlobData.sis.bio_mass = 600;                 // Enough for eight plans.
        pilot.tap({kCancel, kDown, kDown, kSelect}); // Out of the manifest, and on.
        ASSERT_NO_FATAL_FAILURE(waitInSpace([] { return IsTalking("ozevari"); }, 2h));
        GiveAnswers(pilot, {WhatAreYou, LetsTrade, WantToSell, SellData});
        ASSERT_TRUE(pilot.waitUntil([] { return GlobData.sis.bio_mass == 0; }, 2min));
        GiveAnswers(pilot, {WantToBuy, BuyTechnology});
        for (int plans = 0; plans < 13 && !Story.landerShields.has(kLanderShieldQuakes); ++plans)
            GiveAnswers(pilot, {BuyIt});
        EXPECT_TRUE(Story.landerShields.has(kLanderShieldQuakes));
        GiveAnswers(pilot, {NotToday}); // Leaving the shop, by the counter if the credit is spent.
        TakeLeave(pilot);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace));
    }

    /// The Veroz polished three parts off the Razur's urn; they hand it over, for mending.
    void takeTheUrn()
    {
        using enum veroz::Phrase;
        visit(SpecialSystem::VerozHome);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstPlanet, "veroz"));
        const veroz::Phrase first = Story.razurHomeVisits == 0 ? AnyNeighbours : RazurSeemDry;
        GiveAnswers(pilot, {first, DidYouBreakIt, LetMeMendIt, AccidentsHappen});
        WaitForParting(pilot);
        EXPECT_EQ(Story.vuziziStage.get(), VuziziStage::Broken);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    }

    /// The Zivav give the Glass Spindle to any visitor they like; the Zivizi swap the Rosy Infuser
    /// for a curio, such as the Hailer that has done its work.
    void gatherTwoUrnParts()
    {
        visit(SpecialSystem::ZivavHome);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstPlanet, "zivav"));
        TakeLeave(pilot);
        EXPECT_TRUE(Story.spindleAboard);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));

        using enum zivizi::Phrase;
        visit(SpecialSystem::ZiviziHome);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstPlanet, "zivizi"));
        GiveAnswers(pilot, {WantToSell, SellHailer, InfuserInstead, DoneSelling, Goodbye});
        WaitForParting(pilot);
        EXPECT_TRUE(Story.infuserAboard);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    }

    /// With the Vidizir at war on them, the Ravuvuzid leave the Aqua Helix unguarded.
    void fetchTheHelix()
    {
        JumpIntoHyperspace(pilot, StarOf(SpecialSystem::HelixSite).position() - POINT{0, 100});
        ASSERT_NO_FATAL_FAILURE(waitInSpace([] { return Story.helixUnguarded.get(); }));
        ASSERT_NO_FATAL_FAILURE(flyOn()); // The news may come during a meeting.
        EXPECT_TRUE(Story.vidizirRavuvuzidWar);
        visit(SpecialSystem::HelixSite);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstPlanet));
        ASSERT_NO_FATAL_FAILURE(fetch(kFirstPlanet, kEnergyScan));
        leaveOrbit();
        EXPECT_TRUE(Story.helixAboard);
    }

    /// Each part is fitted to the urn from the devices menu.
    void mendTheUrn()
    {
        for (const Device part : {Device::Spindle, Device::Infuser, Device::Helix}) {
            ASSERT_NO_FATAL_FAILURE(useDevice(part));
            // Out of the devices and the manifest, and on from the flight menu.
            pilot.tap({kCancel, kCancel, kDown, kDown, kSelect});
            pilot.wait(1s);
        }
        EXPECT_EQ(Story.vuziziStage.get(), VuziziStage::Perfect);
        EXPECT_FALSE(Story.spindleAboard || Story.infuserAboard || Story.helixAboard);
    }

    /// Tea at last: the Razur let us take the urn's spare boiler, which the Zivizi have staked out.
    void fetchTheBoiler()
    {
        using enum razur::Phrase;
        visit(SpecialSystem::RazurHome);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstPlanet, "razur"));
        GiveAnswers(pilot, {HaveTheUrn});
        TakeLeave(pilot);
        EXPECT_TRUE(Story.vuziziReturned);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));

        visit(SpecialSystem::BoilerSite);
        constexpr WorldPlace kBoilerMoon = {5, 1};
        ASSERT_NO_FATAL_FAILURE(orbit(kBoilerMoon, "zivizi"));
        using zivizi::Phrase::BoilerIsRazurs, zivizi::Phrase::WeNeedIt, zivizi::Phrase::StandAside;
        GiveAnswers(pilot, {BoilerIsRazurs, WeNeedIt, StandAside});
        ASSERT_NO_FATAL_FAILURE(fetchPastItsGuards(kBoilerMoon));
        EXPECT_TRUE(Story.ziviziAmbushBeaten);
        EXPECT_TRUE(Story.boilerAboard);
    }

    /// Cadence burst like an egg; its shell lies on a world the Vudad baked, which quakes.
    void learnWhatBurstCadence()
    {
        visit(SpecialSystem::SecondEggshell);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstPlanet));
        ASSERT_NO_FATAL_FAILURE(fetch(kFirstPlanet, kEnergyScan));
        leaveOrbit();
        EXPECT_TRUE(Story.secondEggshellAboard);
        EXPECT_EQ(Story.cadenceStage, CadenceStage::BurstWorldSeen);

        using enum vudad::Phrase;
        visit(SpecialSystem::VudadHome);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstPlanet, "vudad"));
        GiveAnswers(pilot, {AskAboutBurstWorld});
        EXPECT_EQ(Story.cadenceStage, CadenceStage::CauseKnown);
        ASSERT_NO_FATAL_FAILURE(winTheBattle()); // Nobody leaves a Vudad kitchen unfed.
        ASSERT_NO_FATAL_FAILURE(getAway());
    }

    /// Maestra Sele hears the truth, sees the shell, and wants her ships back from the Cloakroom;
    /// with them back, she has a trick to play on the Vudad.
    void bringBackTheRoruzeShips()
    {
        using enum roruze::Phrase;
        visit(SpecialSystem::RoruzeHome);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstMoon, "roruze"));
        GiveAnswers(pilot, {OfferFriendship, AskToJoin, AskAboutHome, AskAboutCadence,
                            AskAboutConcert, HintAtTruth, TellTruth, ShowEggshell, OfferRevenge,
                            AskAboutShips, AskForWayIn});
        TakeLeave(pilot);
        EXPECT_TRUE(Story.cadenceLossKnown && Story.roruzeSentToVault && Story.vaultTicketAboard);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));

        // The ticket opens the Cloakroom's door, which stays.
        visit(SpecialSystem::Vault);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstMoon));
        ASSERT_NO_FATAL_FAILURE(
            fetch(kFirstMoon, kEnergyScan, [] { return Story.vaultOpened.get(); }));
        leaveOrbit();

        visit(SpecialSystem::RoruzeHome);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstMoon, "roruze"));
        GiveAnswers(pilot, {LeaveForVudad});
        WaitForParting(pilot);
        EXPECT_TRUE(Story.vudadLureKnown);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    }

    /// The Vudad are sent off to an unbaked world, and leave five ships over the Pilot Light.
    void takeThePilotLight()
    {
        using enum vudad::Phrase;
        visit(SpecialSystem::VudadHome);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstPlanet, "vudad"));
        GiveAnswers(pilot, {Lure, TellPlace, TellCrust, TellLife});
        WaitForParting(pilot);
        EXPECT_TRUE(Story.vudadLured);
        ASSERT_NO_FATAL_FAILURE(getPast());
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));

        visit(SpecialSystem::PilotLightSite);
        ASSERT_NO_FATAL_FAILURE(orbit(kFirstPlanet, "vudad"));
        GiveAnswers(pilot, {AttackSite});
        ASSERT_NO_FATAL_FAILURE(fetchPastItsGuards(kFirstPlanet));
        EXPECT_TRUE(Story.pilotLightGuardsBeaten);
        EXPECT_TRUE(Story.pilotLightAboard);
    }

    /// The Pilot Light warms the Dared out from under their sheet. With the Boiler and the Polly
    /// aboard, they cut the flagship into the key, and the starbase fits the bomb.
    void haveTheKeyCut()
    {
        using enum dared::Phrase;
        visit(SpecialSystem::DaredHome);
        constexpr WorldPlace kDaredWorld = {1};
        ASSERT_NO_FATAL_FAILURE(orbit(kDaredWorld));
        pilot.wait(4s);
        ASSERT_NO_FATAL_FAILURE(useDevice(Device::PilotLight));
        ASSERT_TRUE(pilot.waitUntil([] { return IsTalking("dared"); }, 1min));
        ASSERT_NO_FATAL_FAILURE(answerIfOffered(ALodger)); // Strangers say who they are.
        GiveAnswers(pilot, {FreeEarth, CutTheKey});
        WaitForParting(pilot);
        EXPECT_TRUE(Story.daredFree);
        EXPECT_EQ(Story.bombStage.get(), RefitStage::Begun);

        // A fortnight in dock, and the commander sees the flagship off.
        ASSERT_TRUE(pilot.waitUntil([] { return IsTalking("commander"); }, 2min));
        TakeLeave(pilot);
        EXPECT_EQ(Story.bombStage.get(), RefitStage::Complete);
        ASSERT_NO_FATAL_FAILURE(outfitAroundTheBomb());
        ASSERT_NO_FATAL_FAILURE(fillTheBays());
        ASSERT_NO_FATAL_FAILURE(leaveStarbase());
    }

    /// The refit leaves six module slots, all empty, and funds without end: quarters for a crew,
    /// chargers, and the best guns on offer at the bow. From the starbase's menu on its first item.
    void outfitAroundTheBomb()
    {
        constexpr int kFirstFreeSlot = kModuleSlotCount - 6;
        const auto priced = [](Module kind) { return ModulePrice(kind) != 0; };
        constexpr std::array kGuns = {MOD_WEAPON_3, MOD_WEAPON_2, MOD_WEAPON_1};
        const Module gun = *std::ranges::find_if(kGuns, priced);
        const std::array<Module, 6> plan = {MOD_CREW_QUARTERS, MOD_CREW_QUARTERS, MOD_CREW_QUARTERS,
                                            MOD_CHARGER,       MOD_CHARGER,       gun};
        WaitForParting(pilot);
        pilot.wait(3s);
        EnterOutfit(pilot);
        pilot.tap({kDown, kSelect}); // Modules, on the first free slot.
        for (int slot = kFirstFreeSlot; slot < kModuleSlotCount; ++slot) {
            const OutfitPlace place = {OutfitRow::Modules, slot};
            const Module kind = plan.at(slot - kFirstFreeSlot);
            pilot.tap(kSelect);
            int steps = 0;
            for (Module offered = FirstKindOnOffer(place.row); offered != kind; ++steps)
                offered = NextKindOnOffer(place, offered, 1);
            pilot.tap(kDown, steps);
            pilot.tap({kSelect, kRight});
            EXPECT_EQ(GlobData.sis.module_slots.at(slot), kind);
        }
        pilot.tap({kCancel, kDown, kDown, kSelect}); // Out of the modules and the outfitter.
        pilot.wait(1s);
        pilot.tap(kUp);
        GlobData.sis.crew = static_cast<std::uint16_t>(GetCrewPodCapacity());
    }

    /// The last battle wants a fleet: every free bay gets a Dared ship, newly allied, and its crew,
    /// all by the shipyard's keys. From the starbase's menu on its first item, and back to it.
    void fillTheBays()
    {
        const std::vector<Race> allies = AlliedRaces();
        const auto dared = std::ranges::find(allies, Race::Dared);
        ASSERT_NE(dared, allies.end()) << "The Dared are no allies.";
        EnterShipyard(pilot);
        pilot.tap({kSelect, kDown}); // Into the hangar, on the first bay.
        for (int bay = 0; bay < kMaxEscorts; ++bay) {
            if (bay == kBaysPerRow)
                pilot.tap(kDown); // The lower row, from its first bay.
            if (!EscortInBay(bay)) {
                pilot.tap(kSelect);
                pilot.tap(kDown, static_cast<int>(dared - allies.begin()));
                pilot.tap(kSelect); // Bought, with a crew of one.
                const SHIP_FRAGMENT* escort = EscortInBay(bay);
                ASSERT_TRUE(escort) << "Bay " << bay << " is still empty.";
                for (int hired = 0; hired < 60 && escort->crew_level < escort->max_crew; ++hired)
                    pilot.tap(kUp);
                pilot.tap(kSelect);
                EXPECT_EQ(escort->crew_level, escort->max_crew);
            }
            pilot.tap(kRight);
        }
        pilot.tap({kCancel, kDown, kDown, kSelect}); // Out of the hangar and the shipyard.
        pilot.wait(1s);
        pilot.tap({kUp, kUp});
        EXPECT_EQ(FreeEscortBays(), 0);
    }

    /// At the Va-Zuder the Polly speaks as the Voice, and sends the lock's guards away.
    void sendTheGuardsAway()
    {
        visit(SpecialSystem::VaZuder);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
        ASSERT_NO_FATAL_FAILURE(useDevice(Device::Polly));
        ASSERT_TRUE(pilot.waitUntil([] { return IsTalking("talkingpet"); }, 1min));
        GiveAnswers(pilot, {polly::Phrase::DoTheVoice});
        WaitForParting(pilot);
        EXPECT_TRUE(Story.guardsDismissed);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    }

    /// The last guards wait on the Va-Zuder's moon; beaten, they leave the platform to the Polly.
    void beatTheLastGuards()
    {
        ASSERT_NO_FATAL_FAILURE(orbit(kVaZuderPlace, "kalvex"));
        ASSERT_NO_FATAL_FAILURE(destroyEveryFoe());
        ASSERT_TRUE(pilot.waitUntil([] { return GameActivity.is(ACT_FINAL_BATTLE); }));
    }

    /// The Polly speaks its last at the choice of talk or battle, and the flagship goes in.
    void beginTheLastBattle()
    {
        ASSERT_NO_FATAL_FAILURE(GoIntoTheLastBattle(pilot));
        const LastBattleOutcome outcome = TakeApartTheVaZuder(pilot);
        std::printf("The last battle: %d generators left after %lld s of game time.\n",
                    outcome.generatorsLeft, static_cast<long long>(outcome.took / 1s));
        ASSERT_TRUE(outcome.won);
    }

    /// The lock bursts: the ending, the credits, and a last word from every people that is left.
    void watchTheEnding()
    {
        ASSERT_TRUE(pilot.waitUntil([] { return GameActivity.is(ACT_VICTORY); }, 3min));
        std::set<std::string_view> speakers;
        const auto isNewSpeaker = [&] {
            return Dialogue::isRunning() && !speakers.contains(CommData.stem);
        };
        while (pilot.waitUntil(isNewSpeaker, 3min))
            speakers.insert(CommData.stem);
        EXPECT_EQ(speakers.size(), 15u);
        EXPECT_TRUE(GameActivity.is(ACT_VICTORY)) << "The credits do not leave by themselves.";
        pilot.tap(kCancel);
        EXPECT_TRUE(pilot.waitUntil([] { return !GameActivity.is(ACT_VICTORY); }, 5s));
    }

    /// From flight, or the orbit's menu on its first item, by the text menus.
    void useDevice(Device device)
    {
        const std::vector<Device> aboard = InventoryDevices();
        const auto found = std::ranges::find(aboard, device);
        ASSERT_NE(found, aboard.end()) << "It is not aboard.";
        if (PlanetIsLoaded()) {
            pilot.tap({kDown, kDown, kSelect, kDown, kSelect});
            pilot.wait(1s);
        } else {
            OpenFromFlight(pilot, MenuItem::Devices);
        }
        pilot.tap(kDown, static_cast<int>(found - aboard.begin()));
        pilot.tap(kSelect);
        pilot.wait(1s);
    }

    // Travel.

    /// At the edge of the star's system, as if the flagship had flown there.
    void visit(SpecialSystem system)
    {
        refuel();
        JumpTo(pilot, StarOf(system));
    }

    void refuel() { GlobData.sis.fuel = static_cast<std::uint32_t>(GetFuelTankCapacity()); }

    /// By the star map and the autopilot, in hyperspace or quasispace, until `arrived`; anybody met
    /// on the way is left behind or beaten. The course is set once `isOpen`.
    void flyThroughSpace(
        POINT goal, const std::function<bool()>& arrived,
        const std::function<bool()>& isOpen = [] { return true; })
    {
        for (int meetings = 0; meetings < 40; ++meetings) {
            ASSERT_NO_FATAL_FAILURE(waitInSpace(isOpen));
            // Keys pressed while the flagship still takes shape, or in a talk, are not for the map.
            if (!pilot.waitUntil(IsFlyingInHyperspace, 20s)) {
                ASSERT_NO_FATAL_FAILURE(getPast());
                continue;
            }
            SetCourse(pilot, goal);
            const auto stopped = [&] {
                return arrived() || !GameActivity.is(ACT_HYPERSPACE) ||
                       GameActivity.has(ACTF_GO_ENCOUNTER);
            };
            ASSERT_TRUE(pilot.waitUntil(stopped, 60min));
            if (pilot.waitUntil(arrived, 5s))
                return;
            ASSERT_NO_FATAL_FAILURE(getPast());
        }
        FAIL() << "The flight never ended.";
    }

    /// Hove to in hyperspace until `done`, meeting whoever comes.
    void waitInSpace(const std::function<bool()>& done, Pilot::Duration limit = 12h)
    {
        const auto deadline = pilot.now() + limit;
        while (pilot.now() < deadline) {
            if (done() || (pilot.waitUntil([&] {
                    return IsFlyingInHyperspace() || Dialogue::isRunning();
                }) && done()))
                return;
            if (IsFlyingInHyperspace() &&
                pilot.waitUntil([&] { return done() || !IsFlyingInHyperspace(); }, 1h))
                continue;
            ASSERT_NO_FATAL_FAILURE(getPast());
        }
        FAIL() << "It never came to pass.";
    }

    /// Whoever has stopped the flagship: a talk is ended at the last answer, and a battle won.
    void getPast()
    {
        const auto isMeeting = [] {
            return Dialogue::isRunning() || GameActivity.has(ACTF_GO_ENCOUNTER);
        };
        if (!pilot.waitUntil(isMeeting, 20s))
            return;
        // The choice of talk or battle shows when a battle is due.
        if (!pilot.waitUntil([] { return Dialogue::isRunning(); }, 5s)) {
            pilot.tap(kSelect); // Talk first.
            if (!pilot.waitUntil([] { return Dialogue::isRunning(); }, 20s))
                return; // Whatever came instead is for the caller.
        }
        instantVictory = true;
        TakeLeave(pilot);
        pilot.wait(3s);
        if (!std::exchange(instantVictory, false)) {
            ASSERT_NO_FATAL_FAILURE(readTheSalvageReport());
        }
    }

    /// From the orbit's menu on its first item, past whoever meets the flagship as it goes, or has
    /// met it already.
    void leaveOrbit()
    {
        if (!GameActivity.has(ACTF_GO_ENCOUNTER)) {
            pilot.tap({kUp, kSelect});
            if (pilot.waitUntil(IsFlyingInSystem, 10s))
                return;
        }
        ASSERT_NO_FATAL_FAILURE(getAway());
    }

    /// Back to flight in hyperspace, past whoever meets the flagship there.
    void flyOn()
    {
        for (int meetings = 0; meetings < 5; ++meetings) {
            if (pilot.waitUntil(IsFlyingInHyperspace, 20s))
                return;
            ASSERT_NO_FATAL_FAILURE(getPast());
        }
        FAIL() << "The meetings never ended.";
    }

    /// Back to flight in the system, past the hosts who call again after a battle at home.
    void getAway()
    {
        for (int meetings = 0; meetings < 5; ++meetings) {
            if (pilot.waitUntil([] { return IsFlyingInSystem() || PlanetIsLoaded(); }, 10s))
                break;
            ASSERT_NO_FATAL_FAILURE(getPast());
        }
        if (PlanetIsLoaded()) {
            pilot.wait(4s); // The orbit's menu opens once the world has come into view.
            LeaveOrbit(pilot);
        }
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    }

    // Battles.

    /// From the choice of talk or battle, or from a talk that has ended in one: the foe is beaten
    /// at once, and the salvage report read.
    void winTheBattle()
    {
        instantVictory = true;
        if (Dialogue::isRunning())
            TakeLeave(pilot);
        else
            pilot.tap({kDown, kSelect});
        ASSERT_TRUE(pilot.waitUntil([] { return !instantVictory; })) << "No battle began.";
        ASSERT_NO_FATAL_FAILURE(readTheSalvageReport());
    }

    /// From a talk that ends in a battle that cannot be won at once: each foe is destroyed as it
    /// comes in, and our ships are picked as the battle asks.
    void destroyEveryFoe()
    {
        TakeLeave(pilot);
        const auto inBattle = [] { return GameActivity.is(ACT_ENCOUNTER); };
        ASSERT_TRUE(pilot.waitUntil(inBattle));
        for (int ships = 0; ships < 30 && inBattle(); ++ships) {
            const auto bothIn = [&]() -> bool {
                return !inBattle() || (IsFighting(kPlayerSide) && IsFighting(kAlienSide));
            };
            if (!pilot.waitUntil(bothIn, 10s)) {
                pilot.tap(kSelect); // The first ship on offer.
            } else if (inBattle()) {
                ASSERT_NO_FATAL_FAILURE(DestroyShipOf(pilot, kAlienSide));
            }
        }
        ASSERT_FALSE(inBattle()) << "The battle never ended.";
    }

    /// It waits for a key, unless the story goes straight on.
    void readTheSalvageReport()
    {
        const auto goesOn = [] {
            return IsFlyingInSystem() || IsFlyingInHyperspace() || Dialogue::isRunning() ||
                   PlanetIsLoaded();
        };
        for (int tries = 0; tries < 10 && !pilot.waitUntil(goesOn, 3s); ++tries)
            pilot.tap(kSelect);
        ASSERT_TRUE(goesOn());
    }

    // Saved games.

    /// By the game menu of flight in a star system, into the first slot; then loads it again.
    void saveAndLoad()
    {
        // Until then it counts down in flight.
        ASSERT_TRUE(pilot.waitUntil([] { return Story.escapeCounter == 0; }));
        const auto saved = GlobData.GameState;
        const auto date = GlobData.clock.date;
        OpenFromFlight(pilot, MenuItem::GameMenu);
        PickSlot(pilot);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
        pilot.tap({kDown, kSelect}); // Back from the menu to the flight.
        ASSERT_TRUE(pilot.waitUntil([&] { return GlobData.clock.date != date; }, 5min));

        OpenFromFlight(pilot, MenuItem::GameMenu);
        pilot.tap(kDown);
        PickSlot(pilot);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
        EXPECT_EQ(GlobData.GameState, saved);
        EXPECT_EQ(GlobData.clock.date, date);
    }

    Pilot pilot;
};

TEST_F(Playthrough, FromTheMainMenuToTheEndingSlow)
{
    const auto began = std::chrono::steady_clock::now();
    StartNewGame(pilot);
    ASSERT_NO_FATAL_FAILURE(winDoorstepOver());
    ASSERT_NO_FATAL_FAILURE(saveAndLoad());
    ASSERT_NO_FATAL_FAILURE(meetTheVidezi());
    ASSERT_NO_FATAL_FAILURE(leaveTheBackstairs());
    ASSERT_NO_FATAL_FAILURE(fetchTheWadding());
    ASSERT_NO_FATAL_FAILURE(fetchThePolly());
    ASSERT_NO_FATAL_FAILURE(sendTheVidizirToWar());
    ASSERT_NO_FATAL_FAILURE(buyTheQuakeShield());
    ASSERT_NO_FATAL_FAILURE(takeTheUrn());
    ASSERT_NO_FATAL_FAILURE(gatherTwoUrnParts());
    ASSERT_NO_FATAL_FAILURE(fetchTheHelix());
    ASSERT_NO_FATAL_FAILURE(mendTheUrn());
    ASSERT_NO_FATAL_FAILURE(fetchTheBoiler());
    ASSERT_NO_FATAL_FAILURE(learnWhatBurstCadence());
    ASSERT_NO_FATAL_FAILURE(bringBackTheRoruzeShips());
    ASSERT_NO_FATAL_FAILURE(takeThePilotLight());
    ASSERT_NO_FATAL_FAILURE(haveTheKeyCut());
    ASSERT_NO_FATAL_FAILURE(sendTheGuardsAway());
    ASSERT_NO_FATAL_FAILURE(beatTheLastGuards());
    ASSERT_NO_FATAL_FAILURE(beginTheLastBattle());
    ASSERT_NO_FATAL_FAILURE(watchTheEnding());

    const auto took = std::chrono::steady_clock::now() - began;
    std::printf("Played %lld minutes by the virtual clock in %lld seconds.\n",
                static_cast<long long>(pilot.now() / 1min),
                static_cast<long long>(took / std::chrono::seconds(1)));
}

TEST_F(Playthrough, ACaptainWhoDawdlesLosesEarthToTheClearanceSlow)
{
    StartNewGame(pilot);
    refuel();
    JumpIntoHyperspace(pilot, {5000, 9500});
    // Four years go by a fortnight at a time, each with its events, and a day of flight between.
    const auto isLost = [] { return Story.clearanceComplete.get(); };
    for (int fortnights = 0; fortnights < 200 && !isLost(); ++fortnights) {
        const GameDate date = GlobData.clock.date;
        pilot.run([] { MoveGameClockDays(14); });
        ASSERT_NO_FATAL_FAILURE(
            waitInSpace([&] { return isLost() || GlobData.clock.date.day != date.day; }));
    }
    ASSERT_TRUE(isLost());
    EXPECT_GE(GlobData.clock.date, (GameDate{.year = 2159, .month = 2, .day = 17}));
    // The DudoVi have the last word, and the game is over.
    ASSERT_TRUE(pilot.waitUntil([] { return IsTalking("dudovi"); }));
    WaitForParting(pilot);
    EXPECT_TRUE(pilot.waitUntil([] { return GameActivity.is(ACT_MELEE); }, 1min));
}

} // namespace
} // namespace ovn
