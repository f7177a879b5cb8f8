/*
 * Reads the records that describe an archive's members. ReadCentralDirectory searches backwards
 * for the end record, goes to the directory it points to and turns each record there into a
 * NamedMember, leaving out those that Examine wants skipped. ReadLocalHeader completes one member
 * later, when it is opened: it finds where the data starts and takes what the local extra field
 * adds. Both send extra fields through TakeExtraField, told which header they came from. Fields
 * are read in file order through a ByteReader, whose ok() is asked after a run of reads and not
 * after each.
 */
#include "libs/vfs/zip_records.h"

#include "libs/bytes/byte_reader.h"
#include "libs/vfs/failure.h"
#include "libs/vfs/zip_signatures.h"

#include <algorithm>
#include <array>

namespace ovn::zip {

using namespace vfs;

namespace {

/// The end record's signature as it lies in the file, to be searched for.
constexpr std::array<char, 4> kEndSignatureBytes = [] {
    std::array<char, 4> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(kEndRecordSignature >> (8 * i) & 0xFF);
    return bytes;
}();

constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kLongestComment = 0xFFFF;

constexpr std::uint16_t kZip64Count = 0xFFFF;
constexpr std::uint32_t kZip64Size = 0xFFFFFFFF;
// Wider than the Zip64 mark of 0xFFFFFFFF: each offset from 2 GiB upwards is turned away.
constexpr std::uint32_t kZip64Offset = 0x80000000;
constexpr std::uint16_t kEncrypted = 0x0001;

enum class HostSystem : std::uint8_t { Fat = 0, Unix = 3, Ntfs = 11, Vfat = 14 };

enum class ExtraBlock : std::uint16_t {
    PkwareUnix = 0x000D,
    Timestamps = 0x5455,
    OldUnix = 0x5855,
    AsiUnix = 0x756E,
    UnixOwner = 0x7855,
};

enum class Header { Central, Local };
// Skip drops one member and lets the directory go on; Corrupt ends the whole read. For a local
// header either one makes the open fail.
enum class Verdict { Accept, Skip, Corrupt };

struct EndRecord {
    std::uint16_t count = 0;
    std::uint32_t directoryOffset = 0;
};

struct CentralRecord {
    NamedMember named;
    std::uint16_t flags = 0;
    // Points into the directory's buffer in ReadCentralDirectory, so it must be used before that
    // goes.
    ByteSpan extra;
};

// The date holds years since 1980, month and day in 7, 4 and 5 bits; the time holds hours, minutes
// and seconds halved in 5, 6 and 5. No time zone is applied. For 2000-03-01 at midnight, years is
// 20 and the days are 7300 + 59 + 1 - 1 + 6 = 7365, which gives 951868800.
std::int64_t dosToUnixTime(std::uint16_t date, std::uint16_t time)
{
    constexpr std::array kDaysUntilMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    constexpr std::int64_t kStartOf1980 = 315'532'800;
    constexpr int kMarch = 3;

    const int years = date >> 9;
    // The four bits can hold 0 and 13 to 15, which would index outside the month table.
    const int month = std::clamp((date >> 5) & 0xF, 1, 12);
    // 1980 was a leap year, so each begun group of four years adds a day, but in a leap year
    // itself only from March on.
    const int leapDays = years / 4 + (years % 4 != 0 || month >= kMarch ? 1 : 0);
    const std::int64_t days =
        365 * years + kDaysUntilMonth[month - 1] + (date & 0x1F) - 1 + leapDays;
    const std::int64_t minutes = (days * 24 + (time >> 11)) * 60 + ((time >> 5) & 0x3F);
    return kStartOf1980 + minutes * 60 + std::int64_t{time & 0x1F} * 2;
}

mode_t ModeOf(HostSystem system, std::uint32_t attributes)
{
    constexpr std::uint32_t kDosReadOnly = 0x01;
    constexpr std::uint32_t kDosDirectory = 0x10;

    switch (system) {
    case HostSystem::Unix:
        // The upper half is the Unix mode as it stands: 0x81A40000 gives 0100644, a regular file.
        // A mode that is neither file nor directory passes here, and ZipRoot::add skips the
        // member.
        return attributes >> 16;
    case HostSystem::Fat:
    case HostSystem::Ntfs:
    case HostSystem::Vfat:
        // Only the owner gets rights. Attributes 0x11 give a directory with mode 0500, 0x20 a file
        // with mode 0600.
        return (attributes & kDosDirectory ? S_IFDIR | S_IXUSR : S_IFREG) |
               (attributes & kDosReadOnly ? S_IRUSR : S_IRUSR | S_IWUSR);
    }
    std::fputs("Warning: file created by unknown OS.\n", stderr);
    return S_IFREG | S_IRUSR | S_IWUSR;
}

// A field that does not lie inside its extra block is left as it was.

void TakeTime(ByteReader& block, std::int64_t& time)
{
    const std::int32_t value = block.s32();
    if (block.ok())
        time = value;
}

void TakeOwners(ByteReader& block, Member& member)
{
    for (std::uint16_t* id : {&member.owner, &member.group}) {
        const std::uint16_t value = block.u16();
        if (block.ok())
            *id = value;
    }
}

void TakeTimestamps(ByteReader& block, Header header, Member& member)
{
    constexpr std::uint8_t kHasModificationTime = 1;
    constexpr std::uint8_t kHasAccessTime = 2;

    const std::uint8_t present = block.u8();
    if (present & kHasModificationTime)
        TakeTime(block, member.modificationTime);
    // The flags in the central copy describe the local block, so the access bit can be set there
    // with no time behind it. Modification comes first in the block, so the two reads cannot
    // change places.
    if ((present & kHasAccessTime) && header == Header::Local)
        TakeTime(block, member.accessTime);
}

/// False for a link, a device and the like.
bool TakeAsiUnix(ByteReader& block, Member& member)
{
    block.skip(4); // Checksum.
    const mode_t mode = block.u16();
    // The mode is only judged, not stored; the member keeps the one from the central directory. A
    // block too short to hold it decides nothing.
    if (block.ok() && !S_ISREG(mode) && !S_ISDIR(mode))
        return false;
    block.skip(4); // Link length or device number.
    TakeOwners(block, member);
    return true;
}

/// False when the block shows that the member cannot be used.
bool TakeExtraBlock(ExtraBlock id, ByteReader block, Header header, Member& member)
{
    switch (id) {
    case ExtraBlock::PkwareUnix:
    case ExtraBlock::OldUnix:
        // These two blocks put access before modification, the reverse of TakeTimestamps. Their
        // owner ids follow, which is why the case falls through.
        TakeTime(block, member.accessTime);
        TakeTime(block, member.modificationTime);
        [[fallthrough]];
    case ExtraBlock::UnixOwner:
        if (header == Header::Local)
            TakeOwners(block, member);
        break;
    case ExtraBlock::Timestamps:
        TakeTimestamps(block, header, member);
        break;
    case ExtraBlock::AsiUnix:
        return TakeAsiUnix(block, member);
    }
    // An id that is not listed matches no case and is passed over.
    return true;
}

Verdict TakeExtraField(ByteSpan extra, Header header, const char* name, Member& member)
{
    for (ByteReader in(extra); in.remaining() > 0;) {
        const ExtraBlock id{in.u16()};
        // The block gets a reader of its own, so a short one cannot run into the next, and `in`
        // moves past it however much of it is used. A timestamp block with one time takes 9 bytes:
        // id 2, length 2, flags 1, time 4. A length beyond the end of the field makes `in` fail.
        const ByteReader block = in.section(in.u16());
        if (!in.ok())
            return Verdict::Corrupt;
        if (!TakeExtraBlock(id, block, header, member)) {
            std::fprintf(stderr, "Warning: Skipping '%s'; not a regular file, nor a directory.\n",
                         name);
            return Verdict::Skip;
        }
    }
    return Verdict::Accept;
}

std::optional<std::vector<std::uint8_t>> ReadFrom(uio_Handle& archive, std::int64_t offset)
{
    return archive.seek(offset, SEEK_SET) ? uio_readToEnd(archive) : std::nullopt;
}

std::optional<EndRecord> FindEndRecord(uio_Handle& archive)
{
    const auto status = archive.status();
    if (!status)
        return std::nullopt;
    constexpr std::int64_t kSearched = kEndRecordSize + kLongestComment;
    // The comment after the end record can take 65535 bytes, so the record starts within the last
    // 65557. An archive of 100000 bytes is read from 34443, a smaller one than that span from 0.
    const auto tail = ReadFrom(archive, std::max<std::int64_t>(status->st_size - kSearched, 0));
    if (!tail) {
        // Kept before fputs, which may change errno.
        const int error = errno;
        std::fputs("Error: Read error while searching for 'end-of-central-directory record'.\n",
                   stderr);
        return NoResult(error);
    }

    // The search runs backwards from the last place where a whole record still fits: in a tail of
    // 122 bytes, from 100. A tail under 22 bytes is sorted out first, since the subtraction would
    // wrap around.
    const std::size_t start = tail->size() < kEndRecordSize
                                  ? std::string_view::npos
                                  : AsText(*tail).rfind(std::string_view(kEndSignatureBytes.data(),
                                                                         kEndSignatureBytes.size()),
                                                        tail->size() - kEndRecordSize);
    if (start == std::string_view::npos) {
        std::fputs("Error: Zip file corrupt; could not find 'end-of-central-directory record'.\n",
                   stderr);
        return NoResult(EIO);
    }

    ByteReader in(ByteSpan(*tail).subspan(start));
    EndRecord record;
    in.skip(10); // Signature, disk numbers, records on this disk.
    record.count = in.u16();
    in.skip(4); // Size of the directory.
    record.directoryOffset = in.u32();
    return record;
}

/// Reads what follows the signature.
CentralRecord ReadCentralRecord(ByteReader& in)
{
    CentralRecord record;
    Member& member = record.named.member;
    in.skip(1); // Version that made it.
    const HostSystem system{in.u8()};
    in.skip(2); // Version needed.
    record.flags = in.u16();
    member.method = Method{in.u16()};
    // The time lies before the date, but dosToUnixTime wants the date first. As the order in which
    // arguments are evaluated is not fixed, the time is read in a statement of its own.
    const std::uint16_t time = in.u16();
    member.modificationTime = dosToUnixTime(in.u16(), time);
    in.skip(4); // Checksum.
    member.compressedSize = in.u32();
    member.size = in.u32();
    const std::size_t nameLength = in.u16();
    const std::size_t extraLength = in.u16();
    const std::size_t commentLength = in.u16();
    in.skip(4); // Disk number, internal attributes.
    member.mode = ModeOf(system, in.u32());
    member.headerOffset = in.u32();
    // Name, extra field and comment follow the fixed part in this order, so all three lengths must
    // be known by now.
    record.named.name = in.text(nameLength);
    record.extra = in.bytes(extraLength);
    // A comment cut off by the end of the data does not spoil the record, while a name or extra
    // field cut off does.
    in.skip(std::min(commentLength, in.remaining()));
    return record;
}

// The extra field is looked at only once method, sizes, offset and flags have passed; each of the
// other branches warns and ends in Skip.
Verdict Examine(CentralRecord& record)
{
    const char* name = record.named.name.c_str();
    Member& member = record.named.member;
    if (member.method != Method::Stored && member.method != Method::Deflated)
        std::fprintf(stderr,
                     "Warning: File '%s' is compressed with unsupported method %d - skipped.\n",
                     name, static_cast<int>(member.method));
    else if (member.compressedSize == kZip64Size || member.size == kZip64Size ||
             member.headerOffset >= kZip64Offset)
        std::fprintf(stderr, "Warning: Skipping Zip64 file '%s'\n", name);
    else if (record.flags & kEncrypted)
        std::fprintf(stderr, "Warning: Skipping encrypted file '%s'\n", name);
    else
        return TakeExtraField(record.extra, Header::Central, name, member);
    return Verdict::Skip;
}

/// Adds the next record's member to `members`, unless it is one to skip.
bool ReadMember(ByteReader& in, std::vector<NamedMember>& members)
{
    const std::uint32_t signature = in.u32();
    // A record cut off inside its signature gets past this and is found Corrupt below, which gives
    // the bad format error.
    if (in.ok() && signature != kCentralHeaderSignature) {
        std::fputs("Error: Premature end of central directory.\n", stderr);
        return Refuse(EIO);
    }
    CentralRecord record = ReadCentralRecord(in);
    const Verdict verdict = in.ok() ? Examine(record) : Verdict::Corrupt;
    if (verdict == Verdict::Accept)
        members.push_back(std::move(record.named));
    // True for a skipped member too, so that one unusable file does not cost the rest of the
    // archive.
    return verdict != Verdict::Corrupt || RefuseBadFormat();
}

} // namespace

uio_Stat Member::status() const
{
    uio_Stat status{};
    status.st_size = size;
    status.st_mode = mode;
    status.st_uid = owner;
    status.st_gid = group;
    status.st_atime = accessTime;
    status.st_mtime = modificationTime;
    status.st_ctime = changeTime;
    return status;
}

std::optional<std::vector<NamedMember>> ReadCentralDirectory(uio_Handle& archive)
{
    const auto end = FindEndRecord(archive);
    if (!end)
        return std::nullopt;
    // This count marks a Zip64 archive, so a plain one with exactly 65535 members is refused as
    // well.
    if (end->count == kZip64Count) {
        std::fputs("Error: Zip64 .zip files are not supported.\n", stderr);
        return NoResult(ENOSYS);
    }
    const auto directory = ReadFrom(archive, end->directoryOffset);
    if (!directory)
        return std::nullopt;

    std::vector<NamedMember> members;
    members.reserve(end->count);
    ByteReader in(*directory);
    // The buffer runs on to the end of the archive, so the count, not the end of the data, says
    // when to stop.
    for (int i = 0; i < end->count; ++i) {
        if (!ReadMember(in, members))
            return std::nullopt;
    }
    return members;
}

bool ReadLocalHeader(uio_Handle& archive, Member& member)
{
    // A known data offset marks the header as read, and later opens stop here.
    if (member.dataOffset)
        return true;

    std::array<std::uint8_t, kLocalHeaderSize> header{};
    const auto count = ReadAt(archive, member.headerOffset, header);
    ByteReader in(header);
    // A failed read has no count and so compares unequal, just like a short one.
    if (count != header.size() || in.u32() != kLocalHeaderSignature)
        return Refuse(EIO);
    in.skip(22); // What the central directory has said already.
    // The 4 bytes of signature and the 22 skipped lead to the two lengths. With the header at
    // 1000, a name of 5 bytes and an extra field of 9, the field starts at 1035 and the data at
    // 1044.
    const std::int64_t extraOffset = member.headerOffset + std::ssize(header) + in.u16();
    std::vector<std::uint8_t> extra(in.u16());
    if (!extra.empty() && ReadAt(archive, extraOffset, extra) != extra.size())
        return Refuse(EIO);

    const Verdict verdict = TakeExtraField(extra, Header::Local, "<unknown>", member);
    if (verdict == Verdict::Skip)
        std::fputs("Warning: according to the central directory of a zip file, some file inside is "
                   "acceptable, but according to the local header it isn't.\n",
                   stderr);
    if (verdict != Verdict::Accept)
        return Refuse(EIO);

    // Set only after all checks, so a header that failed is read again at the next open.
    member.dataOffset = extraOffset + std::ssize(extra);
    // The change time is taken from the modification time, which the extra field may just have
    // replaced; hence this comes after it. An access time of 0 counts as not given.
    member.changeTime = member.modificationTime;
    if (member.accessTime == 0)
        member.accessTime = member.modificationTime;
    return true;
}

// Moves the archive's own position, so users of a shared archive must seek before they read, as
// this does. Fewer bytes than asked for can come back, and callers that need them all compare the
// count.
std::optional<std::size_t> ReadAt(uio_Handle& archive, std::int64_t offset,
                                  std::span<std::uint8_t> buffer)
{
    return archive.seek(offset, SEEK_SET) ? archive.read(buffer) : std::nullopt;
}

bool RefuseBadFormat()
{
    std::fputs("Error: Bad file format for .zip file.\n", stderr);
    return Refuse(EINVAL);
}

} // namespace ovn::zip
