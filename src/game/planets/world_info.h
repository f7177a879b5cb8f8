// What is known of the world that the flagship has come to examine.

#pragma once

#include "game/planets/world_tables.h"
#include "libs/graphics/font.h"
#include "libs/graphics/frame.h"
#include "libs/strings/string_table.h"

namespace ovn {

/// The atmosphere density of a gas giant.
inline constexpr int kGasGiantAtmosphere = 0xFFFF;

/// The orbit radius that is printed as one unit of distance.
inline constexpr int kEarthOrbit = 512;

struct PLANETARY_ANALYSIS {
    int axialTilt = 0;         ///< Degrees.
    int tectonics = 0;         ///< Class 0 to 7.
    int weather = 0;           ///< Class 0 to 7.
    int density = 0;           ///< Hundredths of Earth's.
    int radius = 0;            ///< Hundredths of Earth's.
    int gravity = 0;           ///< Hundredths of Earth's.
    int temperature = 0;       ///< Degrees Celsius.
    int rotationPeriod = 0;    ///< Tenths of an hour.
    int atmosphereDensity = 0; ///< Fiftieths of Earth's.
    int lifeChance = 0;        ///< In 1024; GenerateLifeForms works it out.
    int sunDistance = 0;       ///< In location units.
};

/// The three kinds of node, by which their seeds and masks are indexed.
enum ScanType : std::uint8_t { kMineralScan, kEnergyScan, kLifeScan };

inline constexpr int kScanTypeCount = 3;

struct WORLD_INFO {
    int starSize = 0;
    int starIntensity = 0;
    int starEnergy = 0;
    PLANETARY_ANALYSIS analysis;
    const PLANET_TYPE_DATA* typeData = nullptr;

    std::array<std::uint32_t, kScanTypeCount> scanSeeds{};
    std::array<std::uint32_t, kScanTypeCount> retrievedMasks{}; ///< A bit for each node taken.

    // A generator loads these for a world with something to discover; FreePlanet releases them.
    DRAWABLE energyNodeFrames;
    StringTablePtr reportTable;
    int reportIndex = 0; ///< The entry that is to be shown next.
    OwnedFont landerFont;
    DRAWABLE landerFontEffect;
};

} // namespace ovn
