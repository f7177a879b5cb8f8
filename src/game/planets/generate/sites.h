// What a lander can discover: ruins, devices and the like, each with its picture and its report.

#pragma once

#include "game/planets/generate/story_places.h"
#include "game/state/story_field.h"

#include <initializer_list>

namespace ovn {

/// Shows the report's current entry, if there is one, and ends the report.
void GenerateDefault_landerReport(WORLD_INFO& info);

/// The same, but goes on to the next entry, and ends only after the last.
void GenerateDefault_landerReportCycle(WORLD_INFO& info);

// Ways to visit a site. Each answers whether its node is taken away.

bool ReadOn(WORLD_INFO& info, int node);

/// Reports, sets the flags and sends the lander home.
bool TakeDevice(WORLD_INFO& info, std::initializer_list<StoryFlag> flags);

/// For a device in a place that stays: the first visit takes it, and later ones only report.
bool SearchFor(WORLD_INFO& info, StoryFlag taken, StoryFlag aboard);

struct Site {
    WorldPlace place = kFirstPlanet;
    std::string_view picture{}; ///< The key of its energy nodes' frames.
    std::string_view report{};  ///< The key of its texts.
    int nodeCount = 1;
    std::optional<POINT> spot{}; ///< On the flat map, for one node that is not placed at random.

    bool (*gone)(const WORLD_INFO& info) = nullptr;
    /// Where the report opens. Past its last entry there is nothing more to read.
    int (*firstEntry)(const WORLD_INFO& info) = nullptr;
    bool (*visit)(WORLD_INFO& info, int node) = ReadOn;
};

inline constexpr int kRuinCount = 16;

/// The remains of a home world.
constexpr Site Ruins(std::string_view report, decltype(Site::firstEntry) firstEntry = nullptr,
                     decltype(Site::visit) visit = ReadOn, WorldPlace place = kFirstPlanet)
{
    return {.place = place,
            .picture = "graphics.ruins",
            .report = report,
            .nodeCount = kRuinCount,
            .firstEntry = firstEntry,
            .visit = visit};
}

inline constexpr Site kPlainRuins = Ruins("text.ruins");

/// The generator table's site on that world, unless it is gone.
const Site* FindSite(const SOLARSYS_STATE& state, const PLANET_DESC& world);

/// Loads that site's picture and report, if there is one.
void LoadSite(SOLARSYS_STATE& state, const PLANET_DESC& world);

} // namespace ovn
