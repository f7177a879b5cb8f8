// Loads the input as the expanded body of a saved game and, if it is accepted, plays on with it.

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/game_structures.h"
#include "game/adventure/records/scan_records.h"
#include "game/adventure/records/ship_groups.h"
#include "game/adventure/saves/saved_games.h"
#include "game/adventure/star_lookup.h"
#include "libs/compress/lz_stream.h"

namespace ovn {
namespace {

void PlayOn()
{
    constexpr int kDays = 40;
    if (CurStarDescPtr) {
        const WorldAddress moon = {{1, 3}, 1, 2};
        PutPlanetInfo(moon, GetPlanetInfo(moon));
        const std::uint32_t set = GlobData.battle_group_ref;
        GetGroupInfo(set, 1);
        GetGroupInfo(set, kFlyingGroups);
        if (!GetGroupInfo(set, kAllGroups))
            BuildGroups();
        PutGroupInfo(kRandomGroupSet, kAllGroups);
    }
    MoveGameClockDays(kDays);
}

} // namespace
} // namespace ovn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ovn;
    InitGameRecords();
    if (!DecodeBody({data, size})) // Spares most inputs the compression.
        return 0;

    SUMMARY_DESC summary;
    summary.sis = GlobData.sis;
    summary.date = kFirstDate;
    std::vector<std::uint8_t> file = EncodeSummary(summary);
    const std::vector<std::uint8_t> body = LzCompress({data, size});
    file.insert(file.end(), body.begin(), body.end());
    if (RestoreGame(file))
        PlayOn();
    return 0;
}
