/*
 * Sorts the products into packs and writes each pack as an uncompressed ZIP archive with a text
 * index inside. SortIntoPacks finishes all its checks for clashing files and keys before
 * WriteContent writes anything. Packs hold views of the file contents rather than copies, so the
 * products must outlive the writing. WriteZip builds the members and the directory side by side,
 * then joins them and adds the end record.
 */
#include "core/package.h"

#include "libs/bytes/byte_writer.h"
#include "libs/vfs/zip_signatures.h"

#include <zlib.h>

namespace ovn::content {

namespace {

/// The game does not start without this add-on.
constexpr const char* kRequiredPack = "kestrane";

constexpr std::uint16_t kZipVersion = 10;
// A DOS date keeps the day in the low five bits, the month in the next four and the years since
// 1980 above: 1 << 5 | 1 is 0x21. A fixed date lets equal content give equal archives.
constexpr std::uint16_t kFirstOfJanuary1980 = 0x21;
// The end record counts members in 16 bits, and 65535 is the mark that sends readers to a Zip64
// record.
constexpr std::size_t kMostMembers = 65534;

using Members = std::map<std::string, std::string_view>;

struct Pack {
    Members members;
    std::string index = "# Written by the content builder.\n";
};

/// The fields that a member's own header shares with its entry in the directory.
std::vector<std::uint8_t> MemberFields(std::string_view name, ByteSpan bytes)
{
    const auto size = static_cast<std::uint32_t>(bytes.size());
    ByteWriter fields;
    fields.u16(kZipVersion);
    fields.zeros(6); // No flags, stored, midnight.
    fields.u16(kFirstOfJanuary1980);
    fields.u32(static_cast<std::uint32_t>(crc32(0, bytes.data(), size)));
    // The size appears twice, as compressed and as original size, which are equal for a stored
    // member.
    fields.u32(size);
    fields.u32(size);
    fields.u16(static_cast<std::uint16_t>(name.size()));
    fields.u16(0); // No extra field.
    return fields.take();
}

/// Members are stored: pictures are compressed already, and the game loads the rest sooner so.
void WriteZip(const std::string& path, const Members& members)
{
    if (members.size() > kMostMembers)
        throw ContentError(path + " would have too many members");
    ByteWriter archive;
    ByteWriter directory;
    for (const auto& [name, bytes] : members) {
        const std::vector<std::uint8_t> fields = MemberFields(name, AsBytes(bytes));
        directory.u32(zip::kCentralHeaderSignature);
        directory.u16(kZipVersion);
        directory.bytes(fields);
        directory.zeros(10); // No comment, first disk, no attributes.
        // This is where the member's local header will begin, so it has to be read before anything
        // of the member is appended to the archive.
        directory.u32(static_cast<std::uint32_t>(archive.size()));
        directory.bytes(AsBytes(name));

        archive.u32(zip::kLocalHeaderSignature);
        archive.bytes(fields);
        archive.bytes(AsBytes(name));
        archive.bytes(AsBytes(bytes));
    }
    const auto directoryStart = static_cast<std::uint32_t>(archive.size());
    archive.bytes(directory.data());
    archive.u32(zip::kEndRecordSignature);
    archive.zeros(4); // One disk.
    archive.u16(static_cast<std::uint16_t>(members.size()));
    archive.u16(static_cast<std::uint16_t>(members.size()));
    archive.u32(static_cast<std::uint32_t>(directory.size()));
    archive.u32(directoryStart);
    archive.u16(0); // No comment.
    WriteFile(path, AsText(archive.data()));
}

std::string MountPoint(const std::string& pack)
{
    return pack.empty() ? "" : "addons/" + pack + "/";
}

std::map<std::string, Pack> SortIntoPacks(const std::vector<Product>& products)
{
    // Both packs are entered up front, so their archives are written even when no product belongs
    // to them.
    std::map<std::string, Pack> packs = {{"", {}}, {kRequiredPack, {}}};
    std::set<std::string> keys;
    for (const Product& product : products) {
        if (product.delivery == Delivery::Internal)
            continue;
        Pack& pack = packs[product.pack];
        const std::string mountPoint = MountPoint(product.pack);
        for (const auto& [path, bytes] : product.files) {
            // Names in an add-on's archive are relative to its mount point:
            // `addons/kestrane/a.png` becomes `a.png`. A path from elsewhere is kept whole.
            const std::size_t start = path.starts_with(mountPoint) ? mountPoint.size() : 0;
            if (!pack.members.emplace(path.substr(start), bytes).second)
                throw ContentError("two assets make the file " + path);
        }
        if (product.delivery == Delivery::Unlisted)
            continue;
        for (const auto& [key, value] : product.keys) {
            // Keys must be unique over all packs, files only within their own.
            if (!keys.insert(key).second)
                throw ContentError("two assets define the key " + key);
            pack.index.append(key).append(" = ").append(value).append("\n");
        }
    }
    return packs;
}

} // namespace

void WriteContent(const std::string& folder, const std::string& version,
                  const std::vector<Product>& products)
{
    for (auto& [name, pack] : SortIntoPacks(products)) {
        // The view is taken only now that the index is complete; appending to the string later
        // could leave it dangling.
        pack.members[(name.empty() ? "ovn" : name) + ".rmp"] = pack.index;
        const std::string archive =
            name.empty() ? "packages/ovn-" + version + "-content" : MountPoint(name) + name;
        WriteZip(folder + "/" + archive + ".ovn", pack.members);
    }
    // Comes last, so an archive that fails leaves this file unwritten.
    WriteFile(folder + "/version", version + "\n");
}

} // namespace ovn::content
