// The generator table of each star system. The story's own systems replace some of the default
// callbacks; docs/star-systems.md tells how.

#pragma once

#include "game/planets/generator_table.h"
#include "game/planets/star_table.h"

namespace ovn {

// Has an answer for any value, since a system without a table of its own gets the default one. The
// reference is to an object with static storage, so it may be kept and must not be freed.
const GenerateFunctions& getGenerateFunctions(SpecialSystem system);

// home_system.cpp
extern const GenerateFunctions generateVuzFunctions;

// final_system.cpp
extern const GenerateFunctions generateVaZuderFunctions;

// polly_system.cpp
extern const GenerateFunctions generateTalkingPetFunctions;

// home_worlds.cpp
extern const GenerateFunctions generateDaredFunctions;
// A const object at namespace scope is local to its file in C++ unless a declaration marked extern
// comes first. A file that defines one of these tables must therefore include this header, or the
// link fails.
extern const GenerateFunctions generateRorarFunctions;
extern const GenerateFunctions generateRoruzeFunctions;
extern const GenerateFunctions generateVavEzaZizFunctions;
extern const GenerateFunctions generateVerozFunctions;
extern const GenerateFunctions generateVidizirFunctions;
extern const GenerateFunctions generateZedereFunctions;
extern const GenerateFunctions generateZerizuvevFunctions;
extern const GenerateFunctions generateZivavFunctions;
extern const GenerateFunctions generateZiviziFunctions;

// guarded_sites.cpp: five races' homes, and the treasures that they keep elsewhere
extern const GenerateFunctions generateDazFunctions;
extern const GenerateFunctions generateOmbryFunctions;
extern const GenerateFunctions generateRavuvuzidFunctions;
extern const GenerateFunctions generateHelixFunctions;
extern const GenerateFunctions generateRazurFunctions;
extern const GenerateFunctions generateBoilerFunctions;
extern const GenerateFunctions generateVudadFunctions;
extern const GenerateFunctions generatePilotLightFunctions;
// Serves three systems, and works out which eggshell is meant from the system's place in the
// series.
extern const GenerateFunctions generateEggshellFunctions;
extern const GenerateFunctions generateZuzFunctions;
// Shares its orbit callback with the Zuz home table, so a change to that callback touches both
// systems.
extern const GenerateFunctions generateWaddingFunctions;

// deserted_sites.cpp
extern const GenerateFunctions generateErudavFunctions;
extern const GenerateFunctions generateHearthrugFunctions;
extern const GenerateFunctions generateRainbowWorldFunctions;
extern const GenerateFunctions generateTrapFunctions;
extern const GenerateFunctions generateVarozeruviFunctions;
extern const GenerateFunctions generateVaultFunctions;
extern const GenerateFunctions generateWreckFunctions;

// lone_ships.cpp
extern const GenerateFunctions generateColonyFunctions;
// Serves all nine Ozevari systems.
extern const GenerateFunctions generateOzevariFunctions;
extern const GenerateFunctions generateRorezezuFunctions;
extern const GenerateFunctions generateVavEzaZizScoutFunctions;

} // namespace ovn
