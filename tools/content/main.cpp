// orvanta-content: turns assets/ into the content that the game mounts. See docs/content.md.

#include "core/build.h"
#include "core/manifest.h"
#include "core/package.h"
#include "picture/contact_sheet.h"
#include "picture/layers.h"
#include "picture/png_file.h"

#include <cstdio>
#include <filesystem>

namespace ovn::content {

namespace {

constexpr const char* kUsage = R"(usage: orvanta-content COMMAND
  build            build the content
  preview PREFIX [zoom=3] [frames=0..7] [width=1600] [over] [to=FILE]
                   draw the assets whose names begin with PREFIX
  sheets           draw a contact sheet of every picture and font
  masters          render the masters whose drawings have changed
  pin              accept the present collision masks)";

// The build directory gets the masks of the latest `build`, while the pinned list is a path
// relative to the source tree. It resolves there because Run changes the current directory before
// any command starts.
constexpr const char* kBuiltMasks = OVN_BINARY_DIR "/collision_masks.txt";
constexpr const char* kPinnedMasks = "tests/content/collision_masks.txt";

// All errors are printed before the throw, so one run reports every failed asset. Callers receive
// products only from a build without errors, and therefore write nothing after a failed one.
std::vector<Product> Build(const Catalogue& catalogue, std::string_view prefix = "")
{
    // One cache serves all presets.
    const Cache cache(OVN_BINARY_DIR "/../content-cache", CodeEdition("tools/content"));
    BuildResult result = BuildAssets(catalogue, cache, prefix);
    for (const std::string& error : result.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    if (!result.errors.empty())
        throw ContentError("The content has errors.");
    if (result.rebuilt > 0)
        std::printf("Built %d of %zu assets.\n", result.rebuilt, result.products.size());
    // The products are a member of a local, which a plain return would copy; the move hands the
    // vector over.
    return std::move(result.products);
}

/// The cache would file what old code makes under the digest of the new.
void RefuseToRunStale()
{
    namespace fs = std::filesystem;
    // On Linux this link leads to the running executable, and the time read is that of the file
    // behind it.
    const auto built = fs::last_write_time("/proc/self/exe");
    for (const std::string& path : ListFiles("tools/content")) {
        const bool isOwnCode =
            path.ends_with(".h") || (path.ends_with(".cpp") && !path.ends_with("text_names.cpp"));
        if (isOwnCode && fs::last_write_time(path) > built)
            throw ContentError(path + " has changed: build orvanta-content first");
    }
}

// `build` and `pin` both write this form, one line of key and digest for each mask, so the two
// files can be compared as text.
std::string MaskList(const std::vector<Product>& products)
{
    std::string list;
    for (const Product& product : products)
        for (const auto& [key, digest] : product.masks)
            list.append(key).append(" ").append(digest).append("\n");
    return list;
}

// An empty prefix matches every name, which is how `masters` covers the whole catalogue.
void RenewAllMasters(const Catalogue& catalogue, std::string_view prefix = "")
{
    for (const auto& [name, asset] : catalogue)
        if (name.starts_with(prefix))
            for (const std::string& path : RenewMasters(asset))
                std::printf("Rendered %s\n", path.c_str());
}

// Masters under the prefix are rendered before Build runs on the same prefix. Apart from
// `masters`, this is the one command here that calls RenewAllMasters.
void Preview(const Catalogue& catalogue, const Statement& command,
             const std::filesystem::path& callersFolder)
{
    command.allowOptions({"zoom", "frames", "width", "to"});
    RenewAllMasters(catalogue, command.word(0));
    // Zoom is kept at 1 or more because ContactSheet divides the width by it. With zoom 3 and
    // width 1600 the page is laid out 533 pixels wide and enlarged afterwards.
    const SheetOptions options{.zoom = std::max(1, command.integer("zoom", 3)),
                               .width = command.integer("width", SheetOptions().width),
                               .frames = command.toIntegers(command.option("frames").value_or("")),
                               .onFirst = command.hasWord("over")};
    const Image sheet = ContactSheet(catalogue, Build(catalogue, command.word(0)), options);
    if (sheet.box().empty())
        throw ContentError("No picture or font has such a name.");
    // A relative `to` lands in the folder the command was called from, although the current
    // directory has changed since. An absolute one replaces that folder, as the path operator `/`
    // does: called from /tmp, a.png becomes /tmp/a.png, but /srv/a.png stays.
    const std::string path =
        callersFolder / command.option("to").value_or(OVN_BINARY_DIR "/preview.png");
    WriteFile(path, EncodePng(sheet));
    std::printf("%s\n", path.c_str());
}

void WriteSheets(const Catalogue& catalogue)
{
    for (const Product& product : Build(catalogue))
        if (const Image sheet = ContactSheet(catalogue, {&product, 1}, {.zoom = 2});
            !sheet.box().empty())
            WriteFile(OVN_BINARY_DIR "/sheets/" + product.keys.begin()->first + ".png",
                      EncodePng(sheet));
    std::puts(OVN_BINARY_DIR "/sheets");
}

void Run(const Statement& command)
{
    // Must be read before the next line replaces it, since Preview resolves `to` against it.
    const std::filesystem::path callersFolder = std::filesystem::current_path();
    std::filesystem::current_path(OVN_SOURCE_DIR);
    RefuseToRunStale();
    const Catalogue catalogue = ScanAssets("assets");
    if (command.keyword == "build") {
        const std::vector<Product> products = Build(catalogue);
        WriteContent(OVN_BINARY_DIR "/content", OVN_VERSION, products);
        WriteFile(kBuiltMasks, MaskList(products));
    } else if (command.keyword == "preview") {
        Preview(catalogue, command, callersFolder);
    } else if (command.keyword == "sheets") {
        WriteSheets(catalogue);
    } else if (command.keyword == "masters") {
        RenewAllMasters(catalogue);
    } else if (command.keyword == "pin") {
        WriteFile(kPinnedMasks, MaskList(Build(catalogue)));
    } else {
        // A missing command ends here too, as an empty Statement, and the usage text leaves
        // through main with exit code 1. The check for stale code and the scan of the assets come
        // first, so their errors take precedence.
        throw ContentError(kUsage);
    }
}

/// The arguments have the form of a line of a manifest.
Statement ParseCommand(std::span<char*> arguments)
{
    // Joining with spaces drops the borders between arguments: a quoted "a b" and the two words a
    // and b give the same line.
    std::string line;
    for (const char* argument : arguments)
        line.append(argument).append(" ");
    const std::vector<Statement> commands = ParseManifest("arguments", line);
    return commands.empty() ? Statement{} : commands.front();
}

} // namespace

} // namespace ovn::content

int main(int argc, char** argv)
try {
    ovn::content::Run(ovn::content::ParseCommand({argv + 1, argv + argc}));
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
