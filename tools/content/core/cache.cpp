#include "core/cache.h"

#include "libs/bytes/byte_reader.h"
#include "libs/bytes/byte_writer.h"

#include <algorithm>

namespace ovn::content {

namespace {

constexpr std::map<std::string, std::string> Product::*kTables[] = {
    &Product::inputs, &Product::keys, &Product::masks, &Product::files};

void WriteText(ByteWriter& writer, std::string_view text)
{
    writer.u32(static_cast<std::uint32_t>(text.size()));
    writer.bytes(AsBytes(text));
}

std::string ReadText(ByteReader& reader)
{
    return std::string(AsText(reader.bytes(reader.u32())));
}

} // namespace

Cache::Cache(std::string folder, std::uint64_t edition)
    : folder_(std::move(folder)), edition_(std::to_string(edition))
{
}

std::optional<Product> Cache::fetch(const Catalogue& catalogue, const std::string& name) const
{
    const std::string bytes = ReadFileIfPresent(folder_ + "/" + name).value_or("");
    ByteReader reader(AsBytes(bytes));
    if (ReadText(reader) != edition_)
        return std::nullopt;

    Product product{.delivery = Delivery{reader.u8()}, .pack = ReadText(reader)};
    for (const auto table : kTables) {
        for (std::uint32_t count = reader.u32(); count > 0 && reader.ok(); --count) {
            const std::string key = ReadText(reader);
            (product.*table)[key] = ReadText(reader);
        }
    }
    const auto unchanged = [&](const auto& input) {
        return InputDigest(catalogue, input.first) == input.second;
    };
    if (!reader.ok() || !std::all_of(product.inputs.begin(), product.inputs.end(), unchanged))
        return std::nullopt;
    return product;
}

void Cache::store(const std::string& name, const Product& product) const
{
    ByteWriter writer;
    WriteText(writer, edition_);
    writer.u8(static_cast<std::uint8_t>(product.delivery));
    WriteText(writer, product.pack);
    for (const auto table : kTables) {
        writer.u32(static_cast<std::uint32_t>((product.*table).size()));
        for (const auto& [key, value] : product.*table) {
            WriteText(writer, key);
            WriteText(writer, value);
        }
    }
    WriteFile(folder_ + "/" + name, AsText(writer.data()));
}

std::uint64_t CodeEdition(const std::string& folder)
{
    std::uint64_t edition = Digest("");
    for (const std::string& path : ListFiles(folder)) {
        const bool onlyRegisters = RegisteringFiles().contains(path) &&
                                   !ReadFileIfPresent(path.substr(0, path.rfind('.')) + ".h");
        if (!onlyRegisters)
            edition = Digest(ReadFile(path), edition);
    }
    return edition;
}

} // namespace ovn::content
