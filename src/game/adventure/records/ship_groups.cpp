/*
 * Moves groups of NPC ships between two state files and two queues. PutGroupInfo stores and
 * GetGroupInfo restores: a whole set is launched into ip_group_q, a single group is met by loading
 * its ships into npc_ship_q, and afterwards the flying groups are resumed. Meeting saves the
 * flying list and empties both queues; resuming saves the surviving ships and rebuilds the list,
 * so the two must alternate. The random file also holds that list when the ships belong to a
 * defined set. InitGroupInfo has to come first, since a set without a readable header accepts
 * nothing.
 */
#include "game/adventure/records/ship_groups.h"

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/records/group_rolls.h"
#include "game/adventure/records/ship_fields.h"
#include "game/adventure/records/state_file.h"
#include "game/adventure/star_lookup.h"
#include "game/battle/allies.h"
#include "game/planets/solar_system.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

// Also the star of a blank header, which is therefore stale at any real star.
constexpr std::uint16_t kNoStar = 0xFFFF;
constexpr int kDaysUntilStale = 7;

// Takes 268 bytes in the file: 8 for the fields and 4 for each of 65 records. The size is fixed,
// so a header can be rewritten without touching what follows it.
struct GROUP_HEADER {
    int group_count = 0;
    GameDate expiry;
    std::uint16_t star = kNoStar;
    /// Where the list of flying groups is in the file, and then each group; 0 for nowhere.
    std::array<std::uint32_t, 1 + kMaxGroupNumber> records{};
};

void TransferHeader(auto& io, auto& header)
{
    io.u8(header.group_count);
    io.u8(header.expiry.day);
    io.u8(header.expiry.month);
    io.zeros(1);
    io.u16(header.star);
    io.u16(header.expiry.year);
    for (auto& record : header.records)
        io.u32(record);
}

void WriteGroupHeader(STATE_FILE& file, std::uint32_t offset, const GROUP_HEADER& header)
{
    FieldWriter out;
    TransferHeader(out, header);
    file.write(offset, out.take());
}

void ForgetRandomSet()
{
    // Dropping the file discards the groups and the flying list together. The blank header is
    // needed so that later stores find a set that exists.
    state_files.random_groups = {};
    WriteGroupHeader(state_files.random_groups, kRandomGroupSet, {});
}

std::uint16_t CurrentStarIndex()
{
    return CurStarDescPtr ? StarIndex(*CurStarDescPtr) : kNoStar;
}

/// Groups and the list of flying groups are stored alike: a byte, a count, and the entries.
template <typename Entry>
std::vector<std::uint8_t> EncodeList(auto first, const QUEUE<Entry>& queue, auto transfer)
{
    FieldWriter out;
    out.u8(first);
    out.u8(CountLinks(queue));
    for (const Entry& entry : queue) {
        // The race stands in front of each entry as well as inside it. With 16 bytes for an entry,
        // three of them make a list of 2 + 3 * 17 = 53 bytes.
        out.u8(entry.race);
        transfer(out, entry);
    }
    return out.take();
}

template <typename Entry>
struct StoredList {
    std::uint8_t first = 0;
    std::vector<Entry> entries;
};

/// Leaves out the entries that are cut off or of no race.
template <typename Entry>
StoredList<Entry> DecodeList(ByteSpan bytes, auto transfer)
{
    FieldReader in(bytes);
    StoredList<Entry> list;
    int count = 0;
    in.u8(list.first);
    in.u8(count);
    for (int i = 0; i < count; ++i) {
        Entry entry;
        // The leading race is skipped, as the one within the entry is used.
        in.zeros(1);
        transfer(in, entry);
        // The check on the race matters to ResumeFlyingGroups, which looks up each group's fleet
        // without testing the result. Once the reader has failed, the remaining entries are left
        // out too.
        if (in.ok() && IsRace(entry.race))
            list.entries.push_back(entry);
    }
    return list;
}

constexpr auto kShipLayout = [](auto& io, auto& ship) { TransferShip(io, ship); };
constexpr auto kIpGroupLayout = [](auto& io, auto& group) { TransferIpGroup(io, group); };

/// One set of a group file, with its header read.
class GroupSet {
public:
    // The header is a copy that goes back to the file in store(). Two sets open at the same offset
    // would overwrite each other's changes, which is why the methods reuse the set at hand.
    explicit GroupSet(std::uint32_t offset)
        : file_(offset == kRandomGroupSet ? state_files.random_groups : state_files.defined_groups),
          offset_(offset)
    {
        FieldReader in(file_.from(offset));
        TransferHeader(in, header_);
        exists_ = in.ok();
        // The stored count is a byte and could reach 255, beyond the end of the records.
        header_.group_count = exists_ ? std::min(header_.group_count, kMaxGroupNumber) : 0;
    }

    [[nodiscard]] int groupCount() const { return header_.group_count; }

    [[nodiscard]] bool has(int which) const
    {
        return exists_ && (which == kFlyingGroups || IsGroupNumber(which)) && record(which) != 0 &&
               record(which) < file_.length();
    }

    [[nodiscard]] bool isStale() const
    {
        return header_.star != CurrentStarIndex() || !ValidateEvent(header_.expiry);
    }

    // Changes the copy alone; the new star and date reach the file with the next store.
    void renew()
    {
        header_.star = CurrentStarIndex();
        header_.expiry = DateFromToday({.days = kDaysUntilStale});
    }

    [[nodiscard]] StoredList<SHIP_FRAGMENT> group(int number) const
    {
        return DecodeList<SHIP_FRAGMENT>(bytesOf(number), kShipLayout);
    }

    /// `first` is the group that was being met.
    [[nodiscard]] StoredList<IP_GROUP> flyingGroups() const
    {
        return DecodeList<IP_GROUP>(bytesOf(kFlyingGroups), kIpGroupLayout);
    }

    /// A group that is stored again takes its old place, so it must not have grown.
    void storeGroup(int number)
    {
        if (!exists_ || !IsGroupNumber(number))
            return;
        // A number above the count is new and goes at the end of the file. Storing group 5 in a
        // set of 2 raises the count to 5 and leaves 3 and 4 without a place. A number within the
        // count that has no place belongs to a group that is gone, and it stays gone.
        if (number > header_.group_count) {
            header_.group_count = number;
            place(number, file_.length());
        } else if (!has(number)) {
            return;
        }
        const QUEUE<SHIP_FRAGMENT>& ships = GlobData.npc_ship_q;
        // LaunchGroups takes the first byte as the race of the group. An empty queue is stored
        // with a count of 0, and such a group is skipped at launch.
        store(number, EncodeList(ships.empty() ? Race{} : ships.head->race, ships, kShipLayout));
    }

    /// Stores the NPC ship queue as a group of the system being visited, whichever set that has.
    void storeVisitedGroup(int number)
    {
        // The ships of a defined set live in the other file, so a second GroupSet is opened for
        // them; this one keeps its own header.
        if (GlobData.battle_group_ref != kRandomGroupSet) {
            GroupSet defined(GlobData.battle_group_ref);
            defined.renew();
            defined.storeGroup(number);
        } else {
            storeGroup(number);
        }
    }

    void storeFlyingGroups()
    {
        if (!exists_)
            return;
        // Departed groups leave the queue before it is encoded, so that they are not in the stored
        // list.
        ForAllLinks(GlobData.ip_group_q, [this](IP_GROUP& group) {
            if (!group.in_system)
                dropDeparted(group);
        });
        if (!has(kFlyingGroups))
            place(kFlyingGroups, file_.length());
        store(kFlyingGroups, EncodeList(LastEncGroup, GlobData.ip_group_q, kIpGroupLayout));
    }

private:
    [[nodiscard]] std::uint32_t record(int which) const
    {
        return header_.records.at(static_cast<std::size_t>(which));
    }

    void place(int which, std::uint32_t offset)
    {
        header_.records.at(static_cast<std::size_t>(which)) = offset;
    }

    [[nodiscard]] ByteSpan bytesOf(int which) const
    {
        return has(which) ? file_.from(record(which)) : ByteSpan();
    }

    // The record must have a place already, or the bytes would be written to the start of the
    // file.
    void store(int which, ByteSpan bytes)
    {
        WriteGroupHeader(file_, offset_, header_);
        file_.write(record(which), bytes);
    }

    /// In flight the NPC ship queue is empty, so storing it erases the group.
    void dropDeparted(IP_GROUP& group)
    {
        // Storing comes before the place is cleared, because storeGroup passes over a known group
        // that has no place. The check on the number keeps a 0 from clearing the flying list's own
        // record.
        storeVisitedGroup(group.group_number);
        if (IsGroupNumber(group.group_number))
            place(group.group_number, 0);
        EraseLink(GlobData.ip_group_q, group);
    }

    STATE_FILE& file_;
    std::uint32_t offset_;
    GROUP_HEADER header_;
    bool exists_ = false;
};

void EmptyQueues()
{
    ReinitQueue(GlobData.ip_group_q);
    ReinitQueue(GlobData.npc_ship_q);
}

std::vector<POINT> PlanetLocations()
{
    std::vector<POINT> planets;
    for (int planet = 0; planet < SystemPlanetCount(); ++planet)
        planets.push_back(planetOuterLocation(planet));
    return planets;
}

// For the random set, true means that it is still valid for this star, even if no group is left in
// it. For a defined set, it means that at least one group was launched.
bool LaunchGroups(std::uint32_t offset)
{
    ReinitQueue(GlobData.ip_group_q);
    const GroupSet set(offset);
    if (offset == kRandomGroupSet && set.isStale()) {
        ForgetRandomSet();
        return false;
    }

    const std::vector<POINT> planets = PlanetLocations();
    for (int number = 1; number <= set.groupCount(); ++number) {
        const StoredList<SHIP_FRAGMENT> ships = set.group(number);
        if (ships.entries.empty())
            continue;
        if (IP_GROUP* group = BuildGroup(GlobData.ip_group_q, static_cast<Race>(ships.first))) {
            // The number leads back to the group's record, so it is kept even when earlier groups
            // were skipped.
            group->group_number = static_cast<std::uint8_t>(number);
            group->in_system = true;
            PlaceGroup(*group, planets);
        }
    }
    if (offset == kRandomGroupSet)
        return true;
    // From now on the random file holds just the flying list of this defined set, so the groups of
    // an earlier star must go.
    ForgetRandomSet();
    return !GlobData.ip_group_q.empty();
}

bool MeetGroup(std::uint32_t offset, int number)
{
    GroupSet set(offset);
    if (!set.has(number))
        return false;

    // Set before the flying groups are stored, because their list begins with this number and
    // ResumeFlyingGroups reads it back.
    LastEncGroup = static_cast<std::uint8_t>(number);
    // With the random set already open here, storing through it keeps its header current;
    // PutGroupInfo would open a second copy.
    if (offset == kRandomGroupSet)
        set.storeFlyingGroups();
    else
        PutGroupInfo(kRandomGroupSet, kFlyingGroups);
    // The flying groups are encoded from the queue, so it can be emptied only after they are
    // stored.
    EmptyQueues();

    for (const SHIP_FRAGMENT& stored : set.group(number).entries) {
        // A fresh ship of the race supplies what the record does not hold, and the stored values
        // are then put over it.
        if (SHIP_FRAGMENT* ship = CloneShipFragment(stored.race, GlobData.npc_ship_q)) {
            ship->captain = stored.captain;
            ship->slot = stored.slot;
            ship->crew_level = stored.crew_level;
            ship->max_crew = stored.max_crew;
            ship->energy_level = stored.energy_level;
            ship->max_energy = stored.max_energy;
        }
    }
    return !GlobData.npc_ship_q.empty();
}

bool ResumeFlyingGroups()
{
    GroupSet set(kRandomGroupSet);
    if (!set.has(kFlyingGroups))
        return false;

    const StoredList<IP_GROUP> stored = set.flyingGroups();
    // Has to be read before the queues are emptied, since an empty ship queue is the sign that
    // nobody survived the meeting.
    const bool metGroupDestroyed = GlobData.npc_ship_q.empty();
    LastEncGroup = stored.first;
    // Puts the surviving ships back into their group. If there are none, the group is stored as
    // empty and does not launch again.
    set.storeVisitedGroup(LastEncGroup);
    EmptyQueues();

    for (IP_GROUP group : stored.entries) {
        // The icon is not part of the stored record, so it is looked up anew.
        group.icon = FindFleet(group.race)->looks.melee_icons;
        const bool destroyed = metGroupDestroyed && group.group_number == LastEncGroup;
        if (IsGroupNumber(group.group_number) && !destroyed)
            AppendLink(GlobData.ip_group_q, group);
    }
    return !GlobData.ip_group_q.empty();
}

} // namespace

void InitGroupInfo()
{
    ForgetRandomSet();
    state_files.defined_groups.data = {0}; // So that no defined set is at kRandomGroupSet.
}

void UninitGroupInfo()
{
    state_files.defined_groups = {};
    state_files.random_groups = {};
}

// The new group has just a race and an icon; null means that the race has no fleet. LaunchGroups
// adds the number and the place.
IP_GROUP* BuildGroup(QUEUE<IP_GROUP>& queue, Race race)
{
    const FLEET_INFO* fleet = FindFleet(race);
    return fleet ? AppendLink(queue, {.race = race, .icon = fleet->looks.melee_icons}) : nullptr;
}

// Returns the offset of the set. For a new one, this is the only handle by which it can be found
// again.
std::uint32_t PutGroupInfo(std::uint32_t set, int which)
{
    if (set == kNewGroupSet) {
        // The new set starts at the end of the file, and its blank header must be there before
        // GroupSet reads it below.
        set = state_files.defined_groups.length();
        WriteGroupHeader(state_files.defined_groups, set, {});
    }
    if (which == kAllGroups)
        LastEncGroup = 0;

    // The flying list goes to the random file whatever set is named, while kAllGroups stores it in
    // the named set.
    GroupSet groups(which == kFlyingGroups ? kRandomGroupSet : set);
    groups.renew();
    if (which == kFlyingGroups || which == kAllGroups)
        groups.storeFlyingGroups();
    else
        groups.storeGroup(which);
    return set;
}

bool GetGroupInfo(std::uint32_t set, int which)
{
    if (which == kAllGroups)
        return LaunchGroups(set);
    return which == kFlyingGroups ? ResumeFlyingGroups() : MeetGroup(set, which);
}

// Expects a current star, a blank random set and an empty ship queue; ships left over in the queue
// would join the first group.
void BuildGroups()
{
    if (const std::optional<Patrol> patrol = RollPatrol(*CurStarDescPtr)) {
        for (int number = 1; number <= patrol->groupCount; ++number) {
            RollGroupShips(patrol->race);
            PutGroupInfo(kRandomGroupSet, number);
            // Without this, each group would also contain the ships of those before it.
            ReinitQueue(GlobData.npc_ship_q);
        }
    }
    LaunchGroups(kRandomGroupSet);
}

void DismissFlyingGroups()
{
    // The groups are stored while they are still in the queue, and LastEncGroup becomes 0 on the
    // way.
    PutGroupInfo(kRandomGroupSet, kAllGroups);
    ReinitQueue(GlobData.ip_group_q);
}

} // namespace ovn
