// Five races' homes, and the systems in which each of them guards a treasure.

#include "game/adventure/star_lookup.h"
#include "game/planets/generate/generators.h"
#include "game/planets/generate/meetings.h"
#include "game/planets/generate/sites.h"
#include "game/planets/system_layout.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

// The DAZ, and the Tapers in Ombry's collection.

constexpr Site kTapers = {.picture = "graphics.maidens",
                          .report = "text.maidens",
                          .spot = POINT{kMapSize.width / 3, 46},
                          .gone = [](auto&) { return Story.tapersTaken.get(); },
                          .visit =
                              [](auto& info, int) {
                                  // The first flag is the one that .gone reads, so the site is
                                  // left out once the Tapers are taken.
                                  return TakeDevice(info, {Story.tapersTaken, Story.tapersAboard});
                              }};

void GenerateDaz_generatePlanets(SOLARSYS_STATE& state)
{
    RollPlanetsAndFix(state, {.type = PlanetType("redux"), .radius = 215, .angle = 40, .moons = 1});
    // Fixing a body leaves its rolled seed alone, so the seed is replaced here by one drawn from
    // the location. This has to follow the fix, which is what sets the radius and angle.
    state.planets[0].seed = SeedAt(state.planets[0].location);
}

void GenerateOmbry_generatePlanets(SOLARSYS_STATE& state)
{
    // The system is the second that the star's seed gives.
    GenerateDefault_generatePlanets(state);
    // Rolls all the planets again over the first result. The roll above counts only for the random
    // numbers that it uses up, and without it the whole system would come out differently.
    RollPlanetsAndFix(state, {.type = PlanetType("redux"), .radius = 1085});
}

void GenerateOmbry_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    // The tests run from left to right, so the fleet is looked for only at the first planet and
    // only while the Hearthrug is undelivered.
    if (kFirstPlanet.holds(state, world) && !Story.hearthrugDelivered && RevealFleet(Race::Daz)) {
        const Outcome outcome = Meet(Race::Daz, kMetAtSite);
        // The flag is read afresh, because the talk may have changed it since the test above.
        if (!GoesOnIntoOrbit(outcome, Story.hearthrugDelivered.get()))
            return;
    }
    // The climate is meant for the first planet alone, which is the default place. Other worlds
    // pass through here too and keep what was analysed.
    OrbitWithClimate(state, world, kDazClimate);
}

NodeList GenerateOmbry_generateLife(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    if (!kFirstPlanet.holds(state, world))
        return GenerateDefault_generateLife(state, world);
    // Twelve creatures in three herds of four, whatever the climate set in orbit would have
    // allowed.
    return PlaceHerds(
        state.worldInfo,
        {{.species = 9, .count = 4}, {.species = 14, .count = 4}, {.species = 18, .count = 4}});
}

// The Ravuvuzid, and the Aqua Helix.

bool TakeHelix(WORLD_INFO& info, int)
{
    // The visits are cleared before the device is taken, whatever TakeDevice then answers.
    Story.ravuvuzidSiteVisits.clear();
    // The third flag is the one that IsHelixGuarded reads, which ties the theft to later
    // approaches.
    return TakeDevice(info, {Story.helixTaken, Story.helixAboard, Story.helixUnguarded});
}

constexpr Site kHelix = {.picture = "graphics.aquahelix",
                         .report = "text.aquahelix",
                         .gone = [](auto&) { return Story.helixTaken.get(); },
                         .visit = TakeHelix};

// The Helix is guarded unless it has been marked unguarded or the fleet is away on campaign.
bool IsHelixGuarded()
{
    constexpr int kFleetSetsOut = 1;
    constexpr int kFleetIsHome = 4;
    // The range is half open: at stages 1, 2 and 3 the fleet is away, while at 0 and from 4 on it
    // is at home.
    const bool onCampaign =
        Story.ravuvuzidCampaign >= kFleetSetsOut && Story.ravuvuzidCampaign < kFleetIsHome;
    return !Story.helixUnguarded && !onCampaign;
}

void GenerateHelix_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    // The fleet is looked for before the guard is asked about, so RevealFleet runs on an approach
    // to the first planet even while the campaign keeps the guards away.
    if (kFirstPlanet.holds(state, world) && RevealFleet(Race::Ravuvuzid) && IsHelixGuarded()) {
        const Outcome outcome = Meet(Race::Ravuvuzid, kMetAtSite);
        // Asked a second time because the meeting can change the answer. If the Helix is no longer
        // guarded, the way may be clear without a victory.
        if (!GoesOnIntoOrbit(outcome, !IsHelixGuarded()))
            return;
    }
    GenerateDefault_generateOrbital(state, world);
}

// The Razur, and the Boiler, for which the Zivizi lie in wait.

bool TakeBoiler(WORLD_INFO& info, int)
{
    // Both Zivizi counters start over when the Boiler is picked up, so that their talk can begin
    // afresh, and the last flag below marks them as hostile.
    Story.ziviziSpaceGreetings.clear();
    Story.ziviziHomeVisits.clear();
    return TakeDevice(info, {Story.boilerTaken, Story.boilerAboard, Story.ziviziHostile});
}

// Places count from 0, so this is the second moon of the sixth planet.
constexpr Site kBoiler = {.place = {5, 1},
                          .picture = "graphics.razurbomb",
                          .report = "text.razurbomb",
                          .gone = [](auto&) { return Story.boilerTaken.get(); },
                          .visit = TakeBoiler};

void GenerateBoiler_initNpcs(SOLARSYS_STATE& state)
{
    // Until the Boiler is gone the usual ships are not set up at all, and the system looks empty
    // on arrival.
    if (Story.boilerTaken)
        GenerateDefault_initNpcs(state);
}

// Two races may bar the way, and the Razur are tried first. The answer is true only if the ship
// may go on into orbit.
bool GetsPastBoilerGuards()
{
    constexpr int kAmbushers = 5;
    // While the Vuzizi has not been returned, a Razur fleet that is there ends the approach
    // whatever comes of the meeting, which is why its outcome is not kept.
    if (!Story.vuziziReturned && RevealFleet(Race::Razur)) {
        Meet(Race::Razur, kMetAtSite);
        return false;
    }
    // Once the ambush is beaten it does not come again, and the fleet is not even looked for.
    if (Story.ziviziAmbushBeaten || !RevealFleet(Race::Zivizi))
        return true;
    const Outcome outcome = Waylay(Race::Zivizi, kMetAtSite, kAmbushers);
    // Recorded before the answer is given, so that a later approach skips the fight.
    if (outcome == Outcome::Beaten)
        Story.ziviziAmbushBeaten.set();
    return GoesOnIntoOrbit(outcome, outcome == Outcome::Beaten);
}

void GenerateBoiler_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    // A world without a site goes straight into orbit. The guards are asked only at the Boiler's
    // own moon, because the right side is skipped when the left is true.
    if (!FindSite(state, world) || GetsPastBoilerGuards())
        GenerateDefault_generateOrbital(state, world);
}

// The Vudad, their Pilot Light, and the worlds in which they have baked their eggs.

bool TakePilotLight(WORLD_INFO& info, int)
{
    // The Vudad greetings in space start over once their device is picked up.
    Story.vudadSpaceGreetings.clear();
    return TakeDevice(info, {Story.pilotLightTaken, Story.pilotLightAboard});
}

constexpr Site kPilotLight = {.picture = "graphics.sundevice",
                              .report = "text.sundevice",
                              .gone = [](auto&) { return Story.pilotLightTaken.get(); },
                              .visit = TakePilotLight};

bool TakeEggshell(WORLD_INFO& info, int)
{
    // Ordered as the systems are in the series, so the first system gives index 0 and the third
    // gives 2. An index beyond that makes at() throw instead of reading past the end.
    constexpr std::array kAboard = {Story.firstEggshellAboard, Story.secondEggshellAboard,
                                    Story.thirdEggshellAboard};
    return TakeDevice(info, {kAboard.at(PlaceInSeries(SpecialSystem::FirstEggshell))});
}

// Three systems share this site, so one story flag could not tell them apart. The site asks the
// world's own record instead, where the shell is node 0 of the energy scan.
constexpr Site kEggshell = {
    .picture = "graphics.eggcase",
    .report = "text.eggcase",
    .gone = [](auto& info) { return isNodeRetrieved(info, kEnergyScan, 0); },
    .visit = TakeEggshell};

void GenerateVudad_generatePlanets(SOLARSYS_STATE& state)
{
    RollPlanetsAndFix(state, {.type = PlanetType("shattered"), .radius = 409});
    // Caps the roll rather than fixing it: a planet rolled with 4 moons keeps 2, and one rolled
    // with 1 keeps 1. It must follow the roll, which would otherwise overwrite it.
    state.planets[0].moonCount = std::min(state.planets[0].moonCount, 2);
}

/// Whether the way into orbit is clear once the Vudad there have had their say.
bool BeatsVudad(int where, int ships)
{
    // The caller picks the place and the number of ships, so the home fleet and the guards of the
    // device can share this code.
    const Outcome outcome = Meet(Race::Vudad, where, ships);
    // Only the guards of the sun device leave it unguarded when they fall, not a fleet at home.
    if (outcome == Outcome::Beaten && where == kMetAtSite)
        Story.pilotLightGuardsBeaten.set();
    return GoesOnIntoOrbit(outcome, outcome == Outcome::Beaten);
}

void GenerateVudad_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    const bool guarded = kFirstPlanet.holds(state, world) && RevealFleet(Race::Vudad);
    // The fleet at home is endless, and beating it leaves no flag behind, so it is met again on
    // the next approach.
    if (!guarded || BeatsVudad(kMetAtHome, kEndless))
        GenerateDefault_generateOrbital(state, world);
}

void GeneratePilotLight_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    constexpr int kRearguard = 5;
    // Beating the guards sets the flag in BeatsVudad, and from then on this is false and the
    // planet is open.
    const bool guarded = kFirstPlanet.holds(state, world) && RevealFleet(Race::Vudad) &&
                         !Story.pilotLightGuardsBeaten;
    // Luring the Vudad away is what makes the fight finite: five ships stay behind instead of an
    // endless fleet.
    if (!guarded || BeatsVudad(kMetAtSite, Story.vudadLured ? kRearguard : kEndless))
        GenerateDefault_generateOrbital(state, world);
}

void GenerateEggshell_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    // The stage is raised on the approach, so it counts even if no lander is sent down.
    if (kFirstPlanet.holds(state, world))
        Story.cadenceStage.raiseTo(CadenceStage::BurstWorldSeen);
    GenerateDefault_generateOrbital(state, world);
}

NodeList NoLife(SOLARSYS_STATE&, PLANET_DESC&)
{
    // An empty list keeps all worlds of the three systems that use this lifeless, whatever their
    // climate.
    return {};
}

// The Zuz, and the Ovize Wadding.

constexpr Site kWadding = {
    .place = {1, 2},
    .picture = "graphics.ovizedevice",
    .report = "text.ovizedevice",
    .gone = [](auto&) { return Story.waddingTaken.get(); },
    .visit =
        [](auto& info, int) {
            return TakeDevice(info, {Story.waddingTaken, Story.waddingAboard});
        }};

// Serves both the Zuz home and the Wadding's system, and tells them apart by the current system.
bool GetsPastZuz()
{
    const bool atHome = IsCurrentSystem(SpecialSystem::ZuzHome);
    // A function rather than a value, because it is asked both before and after the talk, which
    // may open the site. At home it is false even when the site is open.
    const auto isWelcome = [atHome] { return !atHome && Story.zuzSiteOpen; };
    if (isWelcome() || !RevealFleet(Race::Zuz))
        return true;
    // At home Meet uses its default number of ships, while the site is held by as many as an
    // encounter can have.
    const Outcome outcome =
        atHome ? Meet(Race::Zuz, kMetAtHome) : Meet(Race::Zuz, kMetAtSite, kMaxNpcShips);
    return GoesOnIntoOrbit(outcome, outcome == Outcome::Beaten || isWelcome());
}

void GenerateZuz_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    // Only the world with the site is guarded: the ruins at home, or in the Wadding's system the
    // third moon of the second planet.
    if (FindSite(state, world)) {
        if (!GetsPastZuz())
            return;
        // Also set from the home system. Beating the Zuz there, or finding no fleet, opens the
        // Wadding's site as well.
        Story.zuzSiteOpen.set();
    }
    GenerateDefault_generateOrbital(state, world);
}

} // namespace

const GenerateFunctions generateDazFunctions = {
    .generatePlanets = GenerateDaz_generatePlanets,
    .generateOrbital =
        [](auto& state, auto& world) { GenerateHomeOrbital(state, world, Race::Daz, kDazClimate); },
    .sites = {&kPlainRuins},
};

// Members that a table leaves out keep their defaults, so moons, names and ships here are made as
// usual.
const GenerateFunctions generateOmbryFunctions = {
    .generatePlanets = GenerateOmbry_generatePlanets,
    .generateOrbital = GenerateOmbry_generateOrbital,
    .generateLife = GenerateOmbry_generateLife,
    .sites = {&kTapers},
};

const GenerateFunctions generateRavuvuzidFunctions = {
    .generatePlanets =
        [](auto& state) {
            RollPlanetsAndFix(state, {.type = PlanetType("water"), .radius = 501, .moons = 0});
        },
    .generateOrbital = HomeOf<Race::Ravuvuzid>,
    .sites = {&kPlainRuins},
};

const GenerateFunctions generateHelixFunctions = {
    .generatePlanets =
        [](auto& state) {
            RollPlanetsAndFix(state, {.type = PlanetType("primordial"), .radius = 332});
        },
    .generateOrbital = GenerateHelix_generateOrbital,
    .sites = {&kHelix},
};

const GenerateFunctions generateRazurFunctions = {
    .generatePlanets =
        [](auto& state) {
            RollPlanetsAndFix(state, {.type = PlanetType("water"), .radius = 890, .moons = 1});
        },
    .generateOrbital =
        [](auto& state, auto& world) {
            GenerateHomeOrbital(state, world, Race::Razur, {.tectonics = 1, .weather = 1});
        },
    .sites = {&kPlainRuins},
};

// The planets are rolled as usual, so the Boiler's place holds only as long as the star's seed
// gives a sixth planet with at least two moons.
const GenerateFunctions generateBoilerFunctions = {
    .initNpcs = GenerateBoiler_initNpcs,
    .generateOrbital = GenerateBoiler_generateOrbital,
    .sites = {&kBoiler},
};

// Lists no site, so there are no ruins to find even when the fleet is gone.
const GenerateFunctions generateVudadFunctions = {
    .generatePlanets = GenerateVudad_generatePlanets,
    .generateOrbital = GenerateVudad_generateOrbital,
    .generateLife = NoLife,
};

const GenerateFunctions generatePilotLightFunctions = {
    .generatePlanets = GenerateVudad_generatePlanets,
    .generateOrbital = GeneratePilotLight_generateOrbital,
    .generateLife = NoLife,
    .sites = {&kPilotLight},
};

const GenerateFunctions generateEggshellFunctions = {
    .generatePlanets = GenerateVudad_generatePlanets,
    .generateOrbital = GenerateEggshell_generateOrbital,
    .generateLife = NoLife,
    .sites = {&kEggshell},
};

const GenerateFunctions generateZuzFunctions = {
    .generatePlanets =
        [](auto& state) {
            RollPlanetsAndFix(state, {.type = PlanetType("water"), .radius = 798, .moons = 0});
        },
    .generateOrbital = GenerateZuz_generateOrbital,
    .sites = {&kPlainRuins},
};

// Like the Boiler's, this place rests on the roll: the second planet must come out with at least
// three moons.
const GenerateFunctions generateWaddingFunctions = {
    .generateOrbital = GenerateZuz_generateOrbital,
    .sites = {&kWadding},
};

} // namespace ovn
