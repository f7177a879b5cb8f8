/*
 * Lists the artefacts aboard and carries out the use of one. InventoryDevices builds the list from
 * the story state, and UseDevice hands a device to a function that checks whether it can work
 * here, changes the story or the flagship, and reports the result. Uses that lead to a talk do not
 * hold it themselves: they raise ACTF_GO_ENCOUNTER and leave their flags behind for it.
 */
#include "game/adventure/menus/devices.h"

#include "game/adventure/encounter.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/records/ship_groups.h"
#include "game/adventure/star_lookup.h"
#include "game/battle/allies.h"
#include "game/planets/solar_system.h"
#include "game/shell/sounds.h"
#include "game/state/activity.h"
#include "game/state/story.h"
#include "libs/graphics/fade.h"

namespace ovn {
namespace {

using enum DeviceResult;

// The flag is a handle, not a value: the table is constant, yet InventoryDevices reads the present
// state through it.
struct Possession {
    Device device;
    StoryFlag aboard;
};

/// The urn is not here: which of its four states is aboard is one number.
constexpr std::array<Possession, 20> kPossessions = {{
    {Device::PocketDoor, Story.pocketDoorAboard},
    {Device::Polly, Story.pollyAboard},
    {Device::Boiler, Story.boilerAboard},
    {Device::PilotLight, Story.pilotLightAboard},
    {Device::Infuser, Story.infuserAboard},
    {Device::Helix, Story.helixAboard},
    {Device::Spindle, Story.spindleAboard},
    {Device::Tapers, Story.tapersAboard},
    {Device::DovedHailer, Story.dovedHailerAboard},
    {Device::ErudavHailer, Story.erudavHailerAboard},
    {Device::Wadding, Story.waddingAboard},
    {Device::FirstEggshell, Story.firstEggshellAboard},
    {Device::SecondEggshell, Story.secondEggshellAboard},
    {Device::ThirdEggshell, Story.thirdEggshellAboard},
    {Device::VaultTicket, Story.vaultTicketAboard},
    {Device::Hearthrug, Story.hearthrugAboard},
    {Device::Hinge, Story.hingeAboard},
    {Device::GoldStar, Story.goldStarAboard},
    {Device::LoyaltyCard, Story.loyaltyCardAboard},
    {Device::TallyPost, Story.tallyPostAboard},
}};

bool IsInOrdinaryHyperspace()
{
    return GameActivity.is(ACT_HYPERSPACE) && !InQuasispace();
}

bool IsOrbitingDaredHome()
{
    constexpr int kHomePlanet = 1;
    return IsCurrentSystem(SpecialSystem::DaredHome) && playerOrbitsPlanet(kHomePlanet);
}

/// Breaks the flight off for a talk, after which the flagship goes on from where and how it flew.
void InterruptFlight(int encounterFlags)
{
    NextActivity |= ACTF_LOAD;
    GameActivity.raise(ACTF_GO_ENCOUNTER);
    EncounterFlags.set(encounterFlags);
    // In hyperspace the flight is stopped and its state saved; elsewhere the place is saved only
    // in orbit round a planet.
    if (GameActivity.is(ACT_HYPERSPACE)) {
        GameActivity.clear(ACTF_BATTLE_ON);
        SaveSisHyperState();
    } else {
        EncounterGroup = 0;
        if (playerInPlanetOrbit())
            SaveSolarSysLocation();
    }
}

DeviceResult OpenPocketDoor()
{
    constexpr int kFuelNeeded = 10 * kFuelScale;
    // Checked before the fuel is taken, so a refusal costs nothing. Exactly the needed amount is
    // enough.
    if (!IsInOrdinaryHyperspace() || GlobData.sis.fuel < kFuelNeeded)
        return Refused;
    DeltaSISGauges(0, -kFuelNeeded, 0);
    GS_SPAWNED_PORTAL.set(1);
    return Used;
}

DeviceResult UncoverPolly()
{
    if (GameActivity.is(ACT_HYPERSPACE)) {
        if (!GlobData.encounter_q.empty())
            Story.pollyHasCompany.set();
    } else {
        // Company is noted before the groups are dismissed. In hyperspace the fleets stay in their
        // queue.
        if (!GlobData.ip_group_q.empty()) {
            Story.pollyHasCompany.set();
            DismissFlyingGroups();
        }
        if (IsCurrentSystem(SpecialSystem::VaZuder))
            Story.pollyUsedAtVaZuder.set();
    }
    InterruptFlight(0);
    return Used;
}

DeviceResult SetOffBoiler()
{
    Story.boilerTaken.clear();
    GameActivity.clear(ACTF_BATTLE_ON);
    GlobData.sis.crew = kFlagshipLost;
    return Used;
}

DeviceResult ShinePilotLight()
{
    constexpr TimeCount kGlareTime = 2 * kOneSecond;
    if (!GameActivity.is(ACT_SOLAR_SYSTEM) || !playerInPlanetOrbit())
        return Refused;

    PlayMenuSound(MenuSound::Invoke);
    // Waits for the end of the one-second fade and then two seconds more, so that the white lasts.
    SleepThreadUntil(FadeScreen(Fade::ToWhite, kOneSecond) + kGlareTime);
    // Only the Dared home planet answers, and there the screen is left white. At other planets it
    // fades back, and the light still counts as used.
    if (IsOrbitingDaredHome()) {
        Story.daredEmerging.set();
        EncounterGroup = 0;
        GameActivity.raise(ACTF_GO_ENCOUNTER);
        DismissFlyingGroups();
        CloneShipFragment(Race::Dared, GlobData.npc_ship_q);
    } else {
        FadeScreen(Fade::ToColor, kGlareTime);
    }
    return UsedAndHeard;
}

DeviceResult FitToVuzizi(StoryFlag partAboard)
{
    const VuziziStage stage = Story.vuziziStage.get();
    if (stage == VuziziStage::NotHeld)
        return Refused;
    // Each part moves the urn up one stage, whichever part it is, so the order of fitting does not
    // matter. Clearing the part's flag takes it out of the inventory, so it is not offered a
    // second time.
    Story.vuziziStage.set(static_cast<VuziziStage>(static_cast<int>(stage) + 1));
    partAboard.clear();
    Story.vuziziDiscussed.clear();
    Story.verozHintGiven.clear();
    return Used;
}

/// How the meeting takes place, if anybody in this star system answers a hailer.
std::optional<int> AnswerToHail()
{
    if (IsOrbitingDaredHome() && !Story.daredFree)
        return kMetAtHome;
    const bool atVidizirHome = IsCurrentSystem(SpecialSystem::VidizirHome);
    const IP_GROUP* nearest = GlobData.ip_group_q.head;
    // Only the head of the queue is looked at. RevealFleet is called only at the Vidizir home,
    // where a Vidizir group at the head will also do.
    if ((atVidizirHome && RevealFleet(Race::Vidizir)) ||
        (nearest && nearest->race == Race::Vidizir))
        return atVidizirHome ? kMetByHailerAtHome : kMetByHailerInSpace;
    return std::nullopt;
}

DeviceResult Hail()
{
    if (IsInOrdinaryHyperspace()) {
        // Counts as used even if nobody comes. The next check_hyperspace_encounter takes the call
        // into account and then clears it.
        GS_OZEVARI_CALL.set();
        return Used;
    }
    const auto meeting = GameActivity.is(ACT_SOLAR_SYSTEM) ? AnswerToHail() : std::nullopt;
    if (!meeting)
        return Refused;
    DismissFlyingGroups();
    InterruptFlight(*meeting);
    return Used;
}

} // namespace

std::vector<Device> InventoryDevices(std::size_t limit)
{
    std::vector<Device> devices;
    for (const Possession& possession : kPossessions) {
        if (possession.aboard)
            devices.push_back(possession.device);
    }
    const VuziziStage urn = Story.vuziziStage.get();
    if (urn >= VuziziStage::Broken && urn <= VuziziStage::Perfect) {
        // With the urn two stages past Broken, repairs is 2 and the device number is 7 + 2 = 9,
        // MendedVuzizi.
        const int repairs = static_cast<int>(urn) - static_cast<int>(VuziziStage::Broken);
        devices.push_back(static_cast<Device>(static_cast<int>(Device::BrokenVuzizi) + repairs));
    }
    // The urn was added last but belongs before Tapers, and the limit must cut the list in Device
    // order.
    std::sort(devices.begin(), devices.end());
    devices.resize(std::min(devices.size(), limit));
    return devices;
}

// Expects a device that is aboard and does not look for itself. Those without a case, such as the
// urn and the eggshells, are refused.
DeviceResult UseDevice(Device device)
{
    switch (device) {
    case Device::PocketDoor:
        return OpenPocketDoor();
    case Device::Polly:
        return UncoverPolly();
    case Device::Boiler:
        return SetOffBoiler();
    case Device::PilotLight:
        return ShinePilotLight();
    case Device::Infuser:
        return FitToVuzizi(Story.infuserAboard);
    case Device::Helix:
        return FitToVuzizi(Story.helixAboard);
    case Device::Spindle:
        return FitToVuzizi(Story.spindleAboard);
    case Device::DovedHailer:
    case Device::ErudavHailer:
        return Hail();
    default:
        return Refused;
    }
}

} // namespace ovn
