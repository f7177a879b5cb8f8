/*
 * Turns the records into bytes and back with one set of templates, where io is a FieldWriter or a
 * FieldReader, so that a single list of calls fixes the layout for both directions. Overloads on
 * the two kinds of io stand where writing and reading differ, as for lengths, queues, fleets and
 * the star. Fields have no tags, so moving, adding or resizing one shifts all that follow it. A
 * reader's failure is remembered and looked at when decoding ends. The activity word is read early
 * because it decides which queue of ships comes later.
 */
#include "game/adventure/saves/save_format.h"

#include "game/adventure/records/ship_fields.h"
#include "game/adventure/saves/save_checks.h"

namespace ovn {
namespace {

constexpr std::size_t kNameWidth = kMaxNameLength + 1;
constexpr std::size_t kQueuePlaceholder = 24;

// The summary.

void TransferFlagship(auto& io, auto& sis)
{
    io.u32(sis.log_x);
    io.u32(sis.log_y);
    io.u32(sis.resource_units);
    io.u32(sis.fuel);
    io.u16(sis.crew);
    io.u16(sis.element_mass);
    io.u16(sis.bio_mass);
    TransferBytes(io, sis.module_slots);
    TransferBytes(io, sis.drive_slots);
    TransferBytes(io, sis.jet_slots);
    io.u8(sis.landers);
    for (auto& amount : sis.element_amounts)
        io.u16(amount);
    io.text(sis.ship_name, kNameWidth);
    io.text(sis.captain_name, kNameWidth);
    io.text(sis.planet_name, kNameWidth);
    io.zeros(2);
}

void TransferDate(auto& io, auto& date)
{
    io.u8(date.day);
    io.u8(date.month);
    io.u16(date.year);
}

// Takes the unused room only to match the reader's overload, so that one call serves both.
void TransferLength(FieldWriter& out, const auto& list, std::size_t)
{
    out.u8(list.size());
}

// A length beyond the room fails the reader and leaves the list as it was. TransferSummary
// subtracts the list's size from the same room, which therefore cannot go below zero.
void TransferLength(FieldReader& in, auto& list, std::size_t room)
{
    std::size_t length = 0;
    in.u8(length);
    if (length > room)
        in.fail();
    else
        list.resize(length);
}

// Both lengths come before both lists, and zeros fill each list up to its full room: 5 devices
// take 5 bytes and 11 zeros. The summary must keep its fixed size, since the body is looked for
// right behind it.
void TransferSummary(auto& io, auto& summary)
{
    TransferFlagship(io, summary.sis);
    io.u8(summary.place);
    // One byte holds both: the upgrade flags in the low seven bits and the bomb in the top one.
    io.packed(Masked(summary.lander_upgrades, 0x7F), Masked(summary.bomb_fitted, 0x80));
    TransferDate(io, summary.date);
    io.u16(summary.credits);
    TransferLength(io, summary.escorts, kMaxEscorts);
    TransferLength(io, summary.devices, kMaxSummaryDevices);
    TransferBytes(io, summary.escorts);
    io.zeros(kMaxEscorts - summary.escorts.size());
    TransferBytes(io, summary.devices);
    io.zeros(kMaxSummaryDevices - summary.devices.size());
    io.zeros(2);
}

// The fixed part of the body.

void TransferPrices(auto& io, auto& data)
{
    io.u8(data.crew_cost);
    io.u8(data.fuel_cost);
    TransferBytes(io, data.module_costs);
    TransferBytes(io, data.element_worth);
}

void TransferVelocity(auto& io, auto& velocity)
{
    io.u16(velocity.travel_angle);
    // Goes by part and not by axis: x and y of vector, then of fract, then of error. The two incr
    // fields follow apart, as they are unsigned.
    for (const auto part : {&VelocityAxis::vector, &VelocityAxis::fract, &VelocityAxis::error}) {
        io.s16(velocity.x.*part);
        io.s16(velocity.y.*part);
    }
    io.u16(velocity.x.incr);
    io.u16(velocity.y.incr);
}

void TransferFixedPart(auto& io, auto& data, auto& activity)
{
    io.zeros(1);
    // The four options share a byte; combat_speed has its top two bits, so it can be no more than
    // 3.
    io.packed(Masked(data.options.music_off, 0x08), Masked(data.options.sound_off, 0x10),
              Masked(data.options.computer_pilot, 0x20), Masked(data.options.combat_speed, 0xC0));
    TransferPrices(io, data);
    io.zeros(4);
    io.u16(activity);
    io.zeros(2);
    TransferDate(io, data.clock.date);
    io.s16(data.clock.tick_count);
    io.s16(data.clock.day_length);
    io.zeros(12 + kQueuePlaceholder);
    TransferPoint(io, data.autopilot);
    TransferPoint(io, data.ip_location);
    TransferPoint(io, data.ship_stamp.origin);
    io.u16(data.ship_facing);
    io.u8(data.ip_planet);
    io.u8(data.in_orbit);
    TransferVelocity(io, data.velocity);
    io.zeros(2);
    io.u32(data.battle_group_ref);
    io.zeros(4 * kQueuePlaceholder);
    TransferBytes(io, data.GameState);
    io.zeros(1);
}

// The entries of queues.

void TransferFleet(auto& io, auto& fleet)
{
    io.u16(fleet.alliance);
    io.u8(fleet.days_left);
    io.u8(fleet.growth_fraction);
    io.u8(fleet.crew_level);
    io.u8(fleet.max_crew);
    io.u8(fleet.growth);
    io.u8(fleet.max_energy);
    TransferPoint(io, fleet.location);
    io.u16(fleet.strength);
    io.u16(fleet.known_strength);
    TransferPoint(io, fleet.known_location);
    io.u8(fleet.growth_error);
    io.u8(fleet.arrival_event);
    TransferPoint(io, fleet.destination);
    io.zeros(2);
}

void TransferEvent(auto& io, auto& event)
{
    io.zeros(8);
    TransferDate(io, event.date);
    io.u8(event.id);
    io.zeros(3);
}

void TransferEncounterShip(auto& io, auto& ship)
{
    io.zeros(2);
    io.u8(ship.race);
    io.zeros(1);
    io.u8(ship.crew_level);
    io.u8(ship.max_crew);
    io.zeros(1);
    io.u8(ship.max_energy);
    io.zeros(16);
}

void TransferEncounter(auto& io, auto& fleet)
{
    io.zeros(12);
    io.s16(fleet.transition);
    TransferPoint(io, fleet.origin);
    io.u16(fleet.radius);
    TransferPoint(io, fleet.location);
    io.u8(fleet.race);
    // Four bits hold the count, so up to 15 can be read; IsSoundEncounter later compares it with
    // kMaxEncounterShips.
    io.packed(Masked(fleet.ship_count, 0x0F), Masked(fleet.reforming, 0x40),
              Masked(fleet.one_shot, 0x80));
    io.zeros(2);
    // All places are transferred, also those past ship_count, so that each encounter has the same
    // length.
    for (auto& ship : fleet.ships)
        TransferEncounterShip(io, ship);
    io.u32(fleet.log_x);
    io.u32(fleet.log_y);
}

/// The fleet that a record's leading index names. Null, with the reader failed, when it is wrong.
FLEET_INFO* ReadFleetIndex(FieldReader& in, const QUEUE<FLEET_INFO>& fleets)
{
    int index = 0;
    in.u16(index);
    FLEET_INFO* fleet = GetStarShipFromIndex(fleets, index);
    if (!fleet)
        in.fail();
    return fleet;
}

// Writes each fleet behind its position in the queue, counted from 0, by which the reader finds
// the fleet to fill.
void TransferFleets(FieldWriter& out, const QUEUE<FLEET_INFO>& fleets)
{
    out.u16(CountLinks(fleets));
    for (int index = 0; const FLEET_INFO& fleet : fleets) {
        out.u16(index++);
        TransferFleet(out, fleet);
    }
}

// Overwrites fleets that are already in the queue and appends none, so the queue must be filled
// beforehand. A fleet that the file does not mention keeps its values.
void TransferFleets(FieldReader& in, QUEUE<FLEET_INFO>& fleets)
{
    int count = 0;
    in.u16(count);
    // Failing is enough to stop here, since the loop below runs only while the reader is ok.
    if (count > kRaceCount)
        in.fail();
    while (count-- > 0 && in.ok()) {
        if (FLEET_INFO* fleet = ReadFleetIndex(in, fleets))
            TransferFleet(in, *fleet);
    }
}

void TransferQueuedShip(FieldWriter& out, const SHIP_FRAGMENT& ship)
{
    // The raider at the starbase has no race, but must come back as the same design.
    out.u16(IsRace(ship.race) ? static_cast<int>(ship.race) : static_cast<int>(ship.species) - 1);
    TransferShip(out, ship);
}

// The leading index serves only to find species and looks among the running game's fleets; the
// ship's own fields follow in TransferShip.
void TransferQueuedShip(FieldReader& in, SHIP_FRAGMENT& ship)
{
    if (const FLEET_INFO* fleet = ReadFleetIndex(in, GlobData.race_q)) {
        ship.species = fleet->species;
        ship.looks = fleet->looks;
    }
    TransferShip(in, ship);
}

void TransferQueuedGroup(FieldWriter& out, const IP_GROUP& group)
{
    out.u16(group.race);
    TransferIpGroup(out, group);
}

void TransferQueuedGroup(FieldReader& in, IP_GROUP& group)
{
    if (const FLEET_INFO* fleet = ReadFleetIndex(in, GlobData.race_q))
        group.icon = fleet->looks.melee_icons;
    TransferIpGroup(in, group);
}

template <typename Entry>
void TransferQueue(FieldWriter& out, const QUEUE<Entry>& queue, auto transferEntry)
{
    out.u16(CountLinks(queue));
    for (const Entry& entry : queue)
        transferEntry(entry);
}

// The queue must be empty, as in a new GLOBDATA, because the count is compared with its whole
// capacity. Within that, AppendLink has room for each entry. The loop goes on after a failed read,
// but its length is bounded and DecodeBody then discards the result.
template <typename Entry>
void TransferQueue(FieldReader& in, QUEUE<Entry>& queue, auto transferEntry)
{
    std::size_t count = 0;
    in.u16(count);
    if (count > queue.count)
        return in.fail();
    while (count-- > 0)
        transferEntry(*AppendLink(queue));
}

void TransferShips(auto& io, auto& ships)
{
    TransferQueue(io, ships, [&io](auto& ship) { TransferQueuedShip(io, ship); });
}

/// The ships about the flagship. A system that is about to be entered makes its own.
void TransferCompany(auto& io, auto& data, ActivityWord activity)
{
    if ((activity & ACTF_GO_SOLAR_SYSTEM) != 0)
        return;
    if ((activity & ACTF_GO_ENCOUNTER) != 0)
        return TransferShips(io, data.npc_ship_q);
    if (ActivityCode(activity) == ACT_SOLAR_SYSTEM)
        return TransferQueue(io, data.ip_group_q, [&](auto& in) { TransferQueuedGroup(io, in); });

    // A count is still expected here. With room for nobody the writer puts down 0, and the reader
    // fails on anything else.
    QUEUE<IP_GROUP> nobody(0);
    TransferQueue(io, nobody, [](auto&) {});
}

/// As it is, even when it belongs to the other space: the one that the flagship has just left.
void TransferStar(FieldWriter& out, const STAR_DESC& star)
{
    TransferPoint(out, star);
    out.packed(Masked(star.color, 0xE0), Masked(star.size, 0x18));
    out.u8(star.index);
    out.u8(star.prefix);
    out.u8(star.name);
}

/// The rest of the star is in the table.
void TransferStar(FieldReader& in, STAR_DESC& star)
{
    TransferPoint(in, star);
    // Steps over the byte of color and size and the three bytes of index, prefix and name.
    in.zeros(4);
}

// The fleets come before the ships, and the three state files before the star. TransferFixedPart
// must stay first, as TransferCompany depends on the activity that it reads.
void TransferBody(auto& io, auto& data, auto& situation)
{
    TransferFixedPart(io, data, situation.activity);
    TransferFleets(io, data.race_q);
    TransferCompany(io, data, situation.activity);
    TransferShips(io, data.escort_q);
    TransferQueue(io, data.clock.event_q, [&io](auto& event) { TransferEvent(io, event); });
    TransferQueue(io, data.encounter_q, [&io](auto& fleet) { TransferEncounter(io, fleet); });
    io.block(situation.files.star_info.data);
    io.block(situation.files.defined_groups.data);
    io.block(situation.files.random_groups.data);
    TransferStar(io, situation.star);
}

} // namespace

std::vector<std::uint8_t> EncodeSummary(const SUMMARY_DESC& summary)
{
    FieldWriter out;
    TransferSummary(out, summary);
    return out.take();
}

std::optional<SUMMARY_DESC> DecodeSummary(ByteSpan bytes)
{
    FieldReader in(bytes);
    SUMMARY_DESC summary;
    TransferSummary(in, summary);
    // The reader is asked first: after a failure the fields may be only partly filled and are not
    // worth judging.
    if (!in.ok() || !IsShowable(summary))
        return std::nullopt;
    return summary;
}

std::vector<std::uint8_t> EncodeBody(const GLOBDATA& data, const SavedSituation& situation)
{
    FieldWriter out;
    TransferBody(out, data, situation);
    return out.take();
}

std::optional<SavedBody> DecodeBody(ByteSpan bytes)
{
    SavedBody body;
    // Gives TransferFleets the entries that it fills by index. The copies also carry the looks,
    // which the file lacks.
    for (const FLEET_INFO& fleet : GlobData.race_q)
        AppendLink(body.data.race_q, fleet);

    FieldReader in(bytes);
    TransferBody(in, body.data, body.situation);
    if (!in.ok())
        return std::nullopt;
    return body;
}

} // namespace ovn
