/*
 * Finds the site on a world, loads its picture and report, and turns the report's pages as a
 * lander visits. LoadSite() sets up worldInfo, and the visit functions then work on that alone. An
 * empty reportTable is their shared sign that nothing is left to read.
 */
#include "game/planets/generate/sites.h"

#include "game/planets/generator_table.h"
#include "game/planets/lander.h"
#include "game/planets/orbit.h"
#include "game/shell/kernel.h"

namespace ovn {
namespace {

constexpr int kTypingSound = 0;

void OpenReportAt(WORLD_INFO& info, int entry)
{
    info.reportIndex = entry;
    // With three entries, 0 to 2 can be read; moving on to 3 drops the table.
    if (info.reportTable && entry >= info.reportTable->count())
        info.reportTable.reset();
}

} // namespace

void GenerateDefault_landerReportCycle(WORLD_INFO& info)
{
    if (!info.reportTable)
        return;
    DoDiscoveryReport(MenuSounds[kTypingSound]);
    OpenReportAt(info, info.reportIndex + 1);
}

void GenerateDefault_landerReport(WORLD_INFO& info)
{
    GenerateDefault_landerReportCycle(info);
    // Ends the report even if entries remain.
    info.reportTable.reset();
}

bool ReadOn(WORLD_INFO& info, int)
{
    GenerateDefault_landerReportCycle(info);
    return false;
}

bool TakeDevice(WORLD_INFO& info, std::initializer_list<StoryFlag> flags)
{
    GenerateDefault_landerReport(info);
    SetLanderTakeoff();
    for (const StoryFlag flag : flags)
        flag.set();
    return true;
}

bool SearchFor(WORLD_INFO& info, StoryFlag taken, StoryFlag aboard)
{
    GenerateDefault_landerReportCycle(info);
    // firstTime() asks and sets in one step, so a second visit cannot bring the device aboard
    // again.
    if (taken.firstTime()) {
        aboard.set();
        SetLanderTakeoff();
    }
    return false;
}

const Site* FindSite(const SOLARSYS_STATE& state, const PLANET_DESC& world)
{
    for (const Site* site : state.generatorTable->sites) {
        // A site that is gone ends the search, so a second site at the same place would not be
        // found.
        if (site && site->place.holds(state, world))
            return site->gone && site->gone(state.worldInfo) ? nullptr : site;
    }
    return nullptr;
}

void LoadSite(SOLARSYS_STATE& state, const PLANET_DESC& world)
{
    const Site* const site = FindSite(state, world);
    if (!site)
        return;
    WORLD_INFO& info = state.worldInfo;
    LoadStdLanderFont(info);
    if (!site->picture.empty())
        info.energyNodeFrames = LoadGraphicInstance(site->picture);
    info.reportTable = LoadStringTableInstance(site->report);
    OpenReportAt(info, site->firstEntry ? site->firstEntry(info) : 0);
}

} // namespace ovn
