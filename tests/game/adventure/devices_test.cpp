/*
 * Checks when a device may be used and what its use changes. Each test sets up the activity,
 * place, fuel or story flags in the global game state, calls `UseDevice` and compares both the
 * answer and the state left behind. A refusal is often followed by the same call with the missing
 * condition met.
 */
#include "game/adventure/menus/devices.h"
#include "game/adventure/records/ship_groups.h"
#include "support/unseen_adventure.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

using enum DeviceResult;

class Devices : public testing::Test {
protected:
    Devices() { StartUnseenAdventure(); }
};

TEST_F(Devices, AnUrnPartIsUsedUpInTheUrn)
{
    Story.helixAboard.set();
    Story.tapersAboard.set();
    EXPECT_EQ(UseDevice(Device::Helix), Refused);
    Story.vuziziStage.set(VuziziStage::Patched);
    EXPECT_EQ(UseDevice(Device::Helix), Used);
    // The helix has left the inventory and the urn is now mended, while the tapers, which were not
    // used, are still there.
    EXPECT_EQ(InventoryDevices(), (std::vector{Device::MendedVuzizi, Device::Tapers}));
}

TEST_F(Devices, ThePocketDoorNeedsHyperspaceAndTenUnitsOfFuel)
{
    EXPECT_EQ(UseDevice(Device::PocketDoor), Refused);
    GameActivity.set(ACT_HYPERSPACE);
    // Fuel is counted in hundredths of a unit, so 1000 is the price of ten and 999 falls just
    // short.
    GlobData.sis.fuel = 999;
    EXPECT_EQ(UseDevice(Device::PocketDoor), Refused);
    GlobData.sis.fuel = 1000;
    EXPECT_EQ(UseDevice(Device::PocketDoor), Used);
    EXPECT_EQ(GlobData.sis.fuel, 0u);
    EXPECT_EQ(GS_SPAWNED_PORTAL.get(), 1);
}

TEST_F(Devices, AHailerIsAnsweredOnlyByTheVidizirAndTheTraders)
{
    GameActivity.set(ACT_SOLAR_SYSTEM);
    EXPECT_EQ(UseDevice(Device::DovedHailer), Refused);
    // The answering group is taken out of the system's queue once the encounter is set up.
    BuildGroup(GlobData.ip_group_q, Race::Vidizir)->in_system = true;
    EXPECT_EQ(UseDevice(Device::DovedHailer), Used);
    EXPECT_EQ(EncounterFlags.get(), kMetByHailerInSpace);
    EXPECT_TRUE(GameActivity.has(ACTF_GO_ENCOUNTER) && GlobData.ip_group_q.empty());

    VisitStar(SpecialSystem::VidizirHome);
    EXPECT_EQ(UseDevice(Device::ErudavHailer), Used);
    EXPECT_EQ(EncounterFlags.get(), kMetByHailerAtHome);

    GameActivity.set(ACT_HYPERSPACE);
    // In hyperspace no encounter starts here. The call is left as a flag, which the next
    // `check_hyperspace_encounter` takes up.
    EXPECT_EQ(UseDevice(Device::ErudavHailer), Used);
    EXPECT_TRUE(GS_OZEVARI_CALL);
}

TEST_F(Devices, ThePollyEndsAFlightAndKnowsWhenItHasCompany)
{
    GameActivity.set(ACT_HYPERSPACE | ACTF_BATTLE_ON);
    AppendLink(GlobData.encounter_q);
    EXPECT_EQ(UseDevice(Device::Polly), Used);
    // Comparing the whole word also shows that the battle flag was cleared.
    EXPECT_EQ(GameActivity.word(), ACT_HYPERSPACE | ACTF_GO_ENCOUNTER);
    EXPECT_TRUE(Story.pollyHasCompany && !Story.pollyUsedAtVaZuder);
}

} // namespace
} // namespace ovn
