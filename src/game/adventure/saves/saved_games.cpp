/*
 * Saves and loads whole games, as a plain summary followed by a compressed body. Saving first has
 * the current flight write itself into the global record, then encodes that record and the state
 * files. Loading decodes and judges everything in separate objects, and only then replaces the
 * running game, so a file that is refused changes nothing. Installing ends by setting
 * NextActivity, from which play goes on.
 */
#include "game/adventure/saves/saved_games.h"

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/encounter.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/records/ship_groups.h"
#include "game/adventure/saves/save_checks.h"
#include "game/adventure/star_lookup.h"
#include "game/adventure/universe.h"
#include "game/battle/starship.h"
#include "game/planets/lander.h"
#include "game/planets/solar_system.h"
#include "game/shell/game_text.h"
#include "game/state/story.h"
#include "libs/bytes/byte_reader.h"
#include "libs/compress/lz_stream.h"
#include "libs/file/directories.h"
#include "libs/vfs/file.h"

namespace ovn {
namespace {

constexpr int kLastYear = 2185;
// 4 MiB, or 4,194,304 bytes, for the body once expanded.
constexpr std::size_t kMaxBodySize = std::size_t{4} << 20;

// Saving.

SavedPlace CurrentPlace()
{
    if (GameActivity.is(ACT_HYPERSPACE) && InQuasispace())
        return SavedPlace::Quasispace;
    if (GameActivity.is(ACT_SOLAR_SYSTEM) && EncounterFlags == kMetAtStarbase)
        return SavedPlace::Starbase;
    if (GameActivity.is(ACT_SOLAR_SYSTEM) && playerInPlanetOrbit())
        return SavedPlace::Orbit;
    return static_cast<SavedPlace>(GameActivity.code());
}

SUMMARY_DESC Summarize()
{
    SUMMARY_DESC summary = {.sis = GlobData.sis,
                            .place = CurrentPlace(),
                            .lander_upgrades = LanderUpgrades(),
                            .bomb_fitted = BombStage >= RefitStage::Begun,
                            .date = GlobData.clock.date,
                            .credits = OzevariCredit.get(),
                            .escorts = {},
                            .devices = InventoryDevices(kMaxSummaryDevices)};
    for (const SHIP_FRAGMENT& escort : GlobData.escort_q)
        summary.escorts.push_back(escort.race);

    // Renames the planet in the summary's copy only; GlobData.sis keeps its own name.
    if (GameActivity.is(ACT_FINAL_BATTLE))
        summary.sis.planet_name = GameString(GameText::VaZuder);
    else if (GameActivity.is(ACT_SOLAR_SYSTEM))
        summary.sis.planet_name = GetPlanetOrMoonName();
    return summary;
}

/// Has whoever flies the flagship, and the groups about it, put their state into the records.
void RecordFlight()
{
    if (GameActivity.is(ACT_HYPERSPACE))
        SaveSisHyperState();
    else if (playerInSolarSystem())
        SaveSolarSysLocation();

    // The groups are put away only while they fly: in an encounter, or on the way into a system,
    // PutGroupInfo is not called.
    if (GameActivity.is(ACT_SOLAR_SYSTEM) &&
        !GameActivity.has(ACTF_GO_ENCOUNTER | ACTF_GO_SOLAR_SYSTEM))
        PutGroupInfo(kRandomGroupSet, kAllGroups);
}

std::vector<std::uint8_t> CaptureBody()
{
    // Recording may change ip_location for the sake of the file, so the running game's value is
    // kept here and put back once the body is encoded.
    const POINT locationInFlight = GlobData.ip_location;
    RecordFlight();
    std::vector<std::uint8_t> body =
        EncodeBody(GlobData, {.activity = GameActivity.word(),
                              .files = state_files,
                              .star = CurStarDescPtr ? *CurStarDescPtr : STAR_DESC{}});
    GlobData.ip_location = locationInFlight;
    // The orbit matters to the encoded body alone; the running game goes on with none recorded.
    GlobData.in_orbit = 0;
    return body;
}

// Loading.

void WarnOfDamage()
{
    log_add(LogLevel::Error, "Warning: Savegame is corrupt");
}

std::optional<SUMMARY_DESC> ReadSummary(ByteSpan file)
{
    std::optional<SUMMARY_DESC> summary = DecodeSummary(file);
    if (!summary)
        WarnOfDamage();
    return summary;
}

std::optional<SavedBody> ReadBody(ByteSpan compressed, const SIS_STATE& flagship)
{
    // The stream begins with its expanded size, which is tested before LzExpand is asked to
    // produce that much.
    if (ByteReader(compressed).u32() > kMaxBodySize)
        return std::nullopt;
    const auto plain = LzExpand(compressed);
    std::optional<SavedBody> body = plain ? DecodeBody(*plain) : std::nullopt;
    if (!body)
        return std::nullopt;
    // Must come before IsPlayable, which looks for a star near the flagship's log position.
    body->data.sis = flagship;
    return IsPlayable(*body) ? std::move(body) : std::nullopt;
}

/// The screens that a load unwinds still point into the running game's queues, so the loaded
/// entries move into that storage.
template <typename Entry>
void AdoptStorage(QUEUE<Entry>& loaded, QUEUE<Entry>& running)
{
    // Empties the running queue, copies the loaded entries in and swaps the two. The running
    // storage then belongs to the loaded record and returns to GlobData when ReplaceGlobData moves
    // that record into place.
    ReinitQueue(running);
    for (const Entry& entry : loaded)
        AppendLink(running, entry);
    std::swap(loaded, running);
}

// Every queue must be adopted before the final move, or the pointers into its old storage would be
// left dangling.
void ReplaceGlobData(GLOBDATA loaded)
{
    AdoptStorage(loaded.clock.event_q, GlobData.clock.event_q);
    AdoptStorage(loaded.race_q, GlobData.race_q);
    AdoptStorage(loaded.npc_ship_q, GlobData.npc_ship_q);
    AdoptStorage(loaded.ip_group_q, GlobData.ip_group_q);
    AdoptStorage(loaded.encounter_q, GlobData.encounter_q);
    AdoptStorage(loaded.escort_q, GlobData.escort_q);
    // The file holds only the stamp's origin, so the frame is carried over from the running game.
    loaded.ship_stamp.frame = GlobData.ship_stamp.frame;
    GlobData = std::move(loaded);
}

// Keeps the code and three flags and drops the other bits. A game saved in flight within a system
// gets ACTF_GO_SOLAR_SYSTEM as well, so that the system is entered anew; one saved in an encounter
// there does not.
ActivityWord ResumedActivity(ActivityWord saved)
{
    const ActivityWord code = ActivityCode(saved);
    const ActivityWord flags = saved & (ACTF_BATTLE_ON | ACTF_GO_ENCOUNTER | ACTF_GO_SOLAR_SYSTEM);
    const bool wasInFlight = code == ACT_SOLAR_SYSTEM && (flags & ACTF_GO_ENCOUNTER) == 0;
    return static_cast<ActivityWord>(code | flags | (wasInFlight ? ACTF_GO_SOLAR_SYSTEM : 0));
}

void Install(SavedBody body)
{
    ReplaceGlobData(std::move(body.data));
    state_files = std::move(body.situation.files);
    // The decoded star has little more than its position, so the pointer is looked up anew and
    // never aims at the body, which ends with this call.
    CurStarDescPtr = FindStar(nullptr, body.situation.star.position(), 0, 0);
    NextActivity = ResumedActivity(body.situation.activity);

    // What is left of an encounter or battle in the running game must not reach into the loaded
    // one.
    EncounterGroup = 0;
    EncounterRace = Race::None;
    for (QUEUE<STARSHIP>& side : race_q)
        ReinitQueue(side);
    if (GS_SPAWNED_PORTAL != 0) // The file does not say where.
        portal_pt = LogToUniverse({GlobData.sis.log_x, GlobData.sis.log_y});
}

} // namespace

// Pads to two digits: 7 becomes 07, while 12 stays as it is.
std::string SlotNumber(int slot)
{
    return (slot < 10 ? "0" : "") + std::to_string(slot);
}

std::string SaveFileName(int slot)
{
    return "vantrel2." + SlotNumber(slot);
}

std::vector<std::uint8_t> SerializeGame()
{
    // The body has to be captured before the summary is made, because RecordFlight within it
    // updates the records that Summarize copies.
    const std::vector<std::uint8_t> body = LzCompress(CaptureBody());
    std::vector<std::uint8_t> file = EncodeSummary(Summarize());
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

bool RestoreGame(ByteSpan file)
{
    const std::optional<SUMMARY_DESC> summary = ReadSummary(file);
    if (!summary)
        return false;
    if (summary->date.year < kFirstDate.year || summary->date.year > kLastYear) {
        log_add(LogLevel::Error, "Warning: Savegame corrupt or from an incompatible platform.");
        return false;
    }

    // A summary that was decoded proves that the file is long enough for this offset.
    std::optional<SavedBody> body = ReadBody(file.subspan(kSummarySize), summary->sis);
    if (body)
        Install(std::move(*body));
    else
        WarnOfDamage();
    // Moving the contents out leaves the optional engaged, so this still tells whether there was a
    // body.
    return body.has_value();
}

bool SaveGame(int slot)
{
    const std::string name = SaveFileName(slot);
    const std::vector<std::uint8_t> file = SerializeGame();
    log_add(LogLevel::Debug, "'%s' is %zu bytes long", name.c_str(), file.size());
    return uio_replaceFile(saveDir, name, file);
}

std::optional<SUMMARY_DESC> LoadGameSummary(int slot)
{
    // An empty slot gives nothing without a warning; only a file that exists but cannot be decoded
    // is logged.
    const auto file = uio_readFile(saveDir, SaveFileName(slot));
    return file ? ReadSummary(*file) : std::nullopt;
}

bool LoadGame(int slot)
{
    const auto file = uio_readFile(saveDir, SaveFileName(slot));
    return file && RestoreGame(*file);
}

} // namespace ovn
