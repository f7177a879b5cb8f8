#include "core/job.h"

#include <algorithm>

namespace ovn::content {

namespace {

/// Tells the name of an asset from the path of a file, among a product's inputs.
constexpr char kAssetMark = '@';

/// Leaves out the lines that any asset may have, so that no kind need know them.
Statement WithoutDelivery(Statement asset)
{
    std::erase_if(asset.body, [](const Statement& line) {
        return line.keyword == "pack" || line.keyword == "unlisted" || line.keyword == "internal";
    });
    return asset;
}

} // namespace

std::string InputDigest(const Catalogue& catalogue, const std::string& input)
{
    if (input.starts_with(kAssetMark)) {
        const auto asset = catalogue.find(input.substr(1));
        return asset == catalogue.end() ? "" : std::to_string(asset->second.digest());
    }
    const auto bytes = ReadFileIfPresent(input);
    return bytes ? std::to_string(Digest(*bytes)) : "";
}

Job::Job(const Catalogue& catalogue, const Statement& asset)
    : catalogue_(catalogue), asset_(WithoutDelivery(asset))
{
    if (const Statement* pack = asset.find("pack"))
        product_.pack = pack->word(0);
    if (asset.find("unlisted"))
        product_.delivery = Delivery::Unlisted;
    if (asset.find("internal"))
        product_.delivery = Delivery::Internal;
}

const std::string& Job::read(const std::string& path)
{
    return once(path, [&] {
        std::optional<std::string> bytes = ReadFileIfPresent(path);
        if (!bytes)
            asset_.fail("cannot read " + path);
        product_.inputs[path] = std::to_string(Digest(*bytes));
        return std::move(*bytes);
    });
}

const Statement& Job::use(std::string_view name, const Statement& user)
{
    const auto found = catalogue_.find(name);
    if (found == catalogue_.end())
        user.fail("there is no asset '" + std::string(name) + "'");
    return once(found->first, [&] {
        product_.inputs[kAssetMark + found->first] = std::to_string(found->second.digest());
        return WithoutDelivery(found->second);
    });
}

void Job::noteFile(const std::string& path)
{
    if (!product_.inputs.contains(path))
        product_.inputs[path] = InputDigest(catalogue_, path);
}

std::string Job::pathOf(std::string_view key) const
{
    std::string path(key);
    std::replace(path.begin(), path.end(), '.', '/');
    return product_.pack.empty() ? path : "addons/" + product_.pack + "/" + path;
}

void Job::addFile(const std::string& path, std::string_view bytes)
{
    if (bytes.empty())
        asset_.fail(path + " would be empty, which the game cannot load");
    product_.files[path] = bytes;
}

void Job::addKey(const std::string& key, std::string_view type, std::string_view descriptor)
{
    product_.keys[key] = std::string(type).append(":").append(descriptor);
}

void Job::addMaskDigest(const std::string& key, std::uint64_t digest)
{
    product_.masks[key] = std::to_string(digest);
}

void Job::addResource(std::string_view type, std::string_view ending, std::string_view bytes)
{
    const std::string path = pathOf(name()).append(ending);
    addFile(path, bytes);
    addKey(name(), type, path);
}

Product Job::run()
{
    use(name(), asset_);
    const auto build = lookUp<void(Job&)>(asset_.keyword);
    if (!build)
        asset_.fail("there is no kind of asset called '" + asset_.keyword + "'");
    build(*this);
    return std::move(product_);
}

} // namespace ovn::content
