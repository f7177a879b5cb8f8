/*
 * Turns a star system's story tag into the table of callbacks that builds its worlds and handles
 * arrivals there. The tables themselves are defined in other files, and the list here holds only
 * pointers to them. A lookup walks the list from the top, and a system without a row falls back on
 * a table in which nothing is replaced.
 */
#include "game/planets/generate/generators.h"

namespace ovn {
namespace {

// Leaves each member at its own initial value. It has static storage, so a reference to it can be
// handed out.
constexpr GenerateFunctions generateDefaultFunctions;

// The first row that matches wins, so a second row for the same system would have no effect. Rows
// may share a table: the nine Ozevari systems have one, and so do the three Eggshell systems,
// whose callbacks must then find out for themselves which system they are in.
constexpr std::pair<SpecialSystem, const GenerateFunctions*> kGenerators[] = {
    {SpecialSystem::Vuz, &generateVuzFunctions},
    {SpecialSystem::RorezezuHome, &generateRorezezuFunctions},
    {SpecialSystem::Ombry, &generateOmbryFunctions},
    {SpecialSystem::Colony, &generateColonyFunctions},
    {SpecialSystem::ZedereHome, &generateZedereFunctions},
    {SpecialSystem::VavEzaZizHome, &generateVavEzaZizFunctions},
    {SpecialSystem::Ozevari1, &generateOzevariFunctions},
    {SpecialSystem::Ozevari2, &generateOzevariFunctions},
    {SpecialSystem::Ozevari3, &generateOzevariFunctions},
    {SpecialSystem::Ozevari4, &generateOzevariFunctions},
    {SpecialSystem::Ozevari5, &generateOzevariFunctions},
    {SpecialSystem::Ozevari6, &generateOzevariFunctions},
    {SpecialSystem::Ozevari7, &generateOzevariFunctions},
    {SpecialSystem::Ozevari8, &generateOzevariFunctions},
    {SpecialSystem::Ozevari9, &generateOzevariFunctions},
    {SpecialSystem::DovedHome, &generateTalkingPetFunctions},
    {SpecialSystem::DaredHome, &generateDaredFunctions},
    {SpecialSystem::RoruzeHome, &generateRoruzeFunctions},
    {SpecialSystem::ErudavRuins, &generateErudavFunctions},
    {SpecialSystem::ZerizuvevHome, &generateZerizuvevFunctions},
    {SpecialSystem::ZiviziHome, &generateZiviziFunctions},
    {SpecialSystem::BoilerSite, &generateBoilerFunctions},
    {SpecialSystem::HelixSite, &generateHelixFunctions},
    {SpecialSystem::PilotLightSite, &generatePilotLightFunctions},
    {SpecialSystem::WaddingSite, &generateWaddingFunctions},
    {SpecialSystem::Vault, &generateVaultFunctions},
    {SpecialSystem::Wreck, &generateWreckFunctions},
    {SpecialSystem::HearthrugSite, &generateHearthrugFunctions},
    {SpecialSystem::VaZuder, &generateVaZuderFunctions},
    {SpecialSystem::VavEzaZizScout, &generateVavEzaZizScoutFunctions},
    {SpecialSystem::VudadHome, &generateVudadFunctions},
    {SpecialSystem::FirstEggshell, &generateEggshellFunctions},
    {SpecialSystem::SecondEggshell, &generateEggshellFunctions},
    {SpecialSystem::ThirdEggshell, &generateEggshellFunctions},
    {SpecialSystem::ZivavHome, &generateZivavFunctions},
    {SpecialSystem::RazurHome, &generateRazurFunctions},
    {SpecialSystem::VerozHome, &generateVerozFunctions},
    {SpecialSystem::RorarHome, &generateRorarFunctions},
    {SpecialSystem::DazHome, &generateDazFunctions},
    {SpecialSystem::ZuzHome, &generateZuzFunctions},
    {SpecialSystem::RavuvuzidHome, &generateRavuvuzidFunctions},
    {SpecialSystem::RainbowWorld, &generateRainbowWorldFunctions},
    {SpecialSystem::VidizirHome, &generateVidizirFunctions},
    {SpecialSystem::VarozeruviRuins, &generateVarozeruviFunctions},
    {SpecialSystem::Trap, &generateTrapFunctions},
};

} // namespace

const GenerateFunctions& getGenerateFunctions(SpecialSystem system)
{
    for (const auto& [special, table] : kGenerators) {
        if (special == system)
            return *table;
    }
    // Reached by ordinary stars, and by a special system whose row has been forgotten, which then
    // gets plain worlds without any warning.
    return generateDefaultFunctions;
}

} // namespace ovn
