// orvanta-content: turns assets/ into the content that the game mounts. See docs/content.md.

#include "core/build.h"
#include "core/package.h"

#include <cstdio>
#include <filesystem>

namespace ovn::content {

namespace {

constexpr const char* kUsage = "usage: orvanta-content build";

/// One cache serves all presets.
Cache OpenCache()
{
    return {OVN_BINARY_DIR "/../content-cache", CodeEdition("tools/content")};
}

std::vector<Product> Build(std::string_view prefix)
{
    BuildResult result = BuildAssets(ScanAssets("assets"), OpenCache(), prefix);
    for (const std::string& error : result.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    if (!result.errors.empty())
        throw ContentError("The content has errors.");
    if (result.rebuilt > 0)
        std::printf("Built %d of %zu assets.\n", result.rebuilt, result.products.size());
    return std::move(result.products);
}

void Run(const std::vector<std::string>& arguments)
{
    std::filesystem::current_path(OVN_SOURCE_DIR);
    if (arguments.size() != 1 || arguments[0] != "build")
        throw ContentError(kUsage);
    WriteContent(OVN_BINARY_DIR "/content", OVN_VERSION, Build(""));
}

} // namespace

} // namespace ovn::content

int main(int argc, char** argv)
try {
    ovn::content::Run({argv + 1, argv + argc});
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
