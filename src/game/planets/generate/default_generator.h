// An ordinary star system, which the story's own systems build on.

#pragma once

#include "game/planets/nodes.h"
#include "game/planets/system_state.h"

namespace ovn {

// The alien groups: on arriving from hyperspace, on coming back from elsewhere, and on flying out.
void GenerateDefault_initNpcs(SOLARSYS_STATE& state);
void GenerateDefault_reinitNpcs(SOLARSYS_STATE& state);
void GenerateDefault_uninitNpcs(SOLARSYS_STATE& state);

// These draw from the global generator, which has been seeded for the star or the planet.
void GenerateDefault_generatePlanets(SOLARSYS_STATE& state);
void GenerateDefault_generateMoons(SOLARSYS_STATE& state, PLANET_DESC& planet);

void GenerateDefault_generateName(SOLARSYS_STATE& state, PLANET_DESC& world);

/// Surveys the world and enters orbit.
void GenerateDefault_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world);

/// Fills worldInfo: the analysis, the scan seeds and any site.
void SurveyWorld(SOLARSYS_STATE& state, PLANET_DESC& world);

NodeList GenerateDefault_generateMinerals(SOLARSYS_STATE& state, PLANET_DESC& world);
NodeList GenerateDefault_generateEnergy(SOLARSYS_STATE& state, PLANET_DESC& world);
NodeList GenerateDefault_generateLife(SOLARSYS_STATE& state, PLANET_DESC& world);

bool GenerateDefault_pickupMinerals(SOLARSYS_STATE& state, PLANET_DESC& world, int node);
bool GenerateDefault_pickupEnergy(SOLARSYS_STATE& state, PLANET_DESC& world, int node);
bool GenerateDefault_pickupLife(SOLARSYS_STATE& state, PLANET_DESC& world, int node);

} // namespace ovn
