#include "core/build.h"

#include "core/manifest.h"
#include "text/text_file.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace ovn::content {

namespace {

std::vector<Statement> AssetsOf(const std::string& path)
{
    if (path.ends_with(".manifest"))
        return ParseManifest(path, ReadFile(path));
    if (path.ends_with(".texts"))
        return {ParseTextHead(path, ReadFile(path))};
    return {};
}

void InParallel(std::size_t count, const auto& work)
{
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = 0; (index = next++) < count;)
                work(index);
        });
    }
}

} // namespace

Catalogue ScanAssets(const std::string& folder)
{
    Catalogue catalogue;
    for (const std::string& path : ListFiles(folder)) {
        for (const Statement& asset : AssetsOf(path)) {
            const auto [entry, isNew] = catalogue.emplace(asset.word(0), asset);
            if (!isNew)
                asset.fail("'" + entry->first + "' is also defined in " + entry->second.file);
        }
    }
    return catalogue;
}

BuildResult BuildAssets(const Catalogue& catalogue, const Cache& cache, std::string_view prefix)
{
    std::vector<const Statement*> assets;
    for (const auto& [name, asset] : catalogue)
        if (name.starts_with(prefix))
            assets.push_back(&asset);

    BuildResult result{.products = std::vector<Product>(assets.size())};
    std::mutex resultLock;
    InParallel(assets.size(), [&](std::size_t index) {
        const std::string& name = assets[index]->word(0);
        if (std::optional<Product> cached = cache.fetch(catalogue, name)) {
            result.products[index] = std::move(*cached);
            return;
        }
        try {
            result.products[index] = Job(catalogue, *assets[index]).run();
            cache.store(name, result.products[index]);
            const std::scoped_lock guard(resultLock);
            ++result.rebuilt;
        } catch (const std::exception& error) {
            const std::scoped_lock guard(resultLock);
            result.errors.push_back(error.what() + (" [" + name + "]"));
        }
    });
    std::sort(result.errors.begin(), result.errors.end());
    return result;
}

} // namespace ovn::content
