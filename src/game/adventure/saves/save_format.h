// The bytes of a saved game, as docs/saved-games.md describes them: a plain summary for the list of
// slots, then the compressed body. Nothing here changes the running game.

#pragma once

#include "game/adventure/menus/devices.h"
#include "game/adventure/records/state_file.h"
#include "game/planets/star_table.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"

#include <optional>

namespace ovn {

/// An ACT_ code, or one of three places that these do not tell apart.
enum class SavedPlace : std::uint8_t {
    FinalBattle = ACT_FINAL_BATTLE,
    Hyperspace = ACT_HYPERSPACE,
    SolarSystem = ACT_SOLAR_SYSTEM,
    Quasispace = 6,
    Orbit,
    Starbase,
};

inline constexpr std::size_t kSummarySize = 164;
inline constexpr std::size_t kMaxSummaryDevices = 16;

struct SUMMARY_DESC {
    SIS_STATE sis; ///< The body does not repeat it.
    SavedPlace place{};
    int lander_upgrades = 0; ///< The kLander flags.
    bool bomb_fitted = false;
    GameDate date;
    int credits = 0;
    std::vector<Race> escorts;
    std::vector<Device> devices;
};

/// What the body holds besides the global record.
struct SavedSituation {
    ActivityWord activity = 0;
    StateFiles files;
    STAR_DESC star; ///< The current one, all zero for none. A load knows it by its position alone.
};

struct SavedBody {
    GLOBDATA data;
    SavedSituation situation;
};

std::vector<std::uint8_t> EncodeSummary(const SUMMARY_DESC& summary);

/// Nothing when it is cut short, or holds values that could not be shown.
std::optional<SUMMARY_DESC> DecodeSummary(ByteSpan bytes);

/// Before compression.
std::vector<std::uint8_t> EncodeBody(const GLOBDATA& data, const SavedSituation& situation);

/// Nothing when it is cut short or does not fit the queues; IsPlayable judges the values. Fleets
/// and ships get their looks from the running game's fleets.
std::optional<SavedBody> DecodeBody(ByteSpan bytes);

} // namespace ovn
