/*
 * Turns description files and glyph images into drawables and fonts. A picture file that starts
 * with the zip signature is mounted over its own directory and read again, so that the description
 * inside it answers to the same path. Each line of a description goes through LoadCel, and the
 * frames that succeed are gathered into one drawable. A font is a directory, or an archive mounted
 * as one, with an image for each character. Images are opened by their path in the content, so a
 * mount is held until the function that made it returns.
 */
#include "libs/graphics/graphic_resources.h"

#include "libs/file/directories.h"
#include "libs/graphics/backend/canvas_loading.h"
#include "libs/graphics/font_record.h"
#include "libs/graphics/frame_set.h"
#include "libs/log/log.h"
#include "libs/resource/resource.h"
#include "libs/resource/resource_file.h"
#include "libs/strings/text_scanner.h"
#include "libs/vfs/file.h"

namespace ovn {

namespace {

constexpr std::string_view kZipSignature = "PK\3\4";
constexpr std::size_t kMaxImagePath = 259;

/// In a description, for no transparency and for no colour map.
constexpr int kNone = -1;

/// One line of a description.
struct Cel {
    std::string path;
    int transparency = kNone;
    std::optional<int> colorMapSlot;
    POINT hotSpot;
};

/// Up to and including the last separator.
std::string DirectoryOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t separator = slash != std::string_view::npos ? slash : path.rfind('\\');
    // A backslash counts only in a path without a slash. With neither, npos + 1 wraps to 0 and the
    // directory is empty.
    return std::string(path.substr(0, separator + 1));
}

/// Lays an archive of the content over one of its directories.
ScopedMount MountArchive(std::string_view archive, std::string_view directory)
{
    const std::string mountPoint = '/' + std::string(directory);
    return ScopedMount(uio_mountDir(*contentDir.repository, {.mountPoint = mountPoint,
                                                             .type = uio_FileSystemID::Zip,
                                                             .sourceDir = &contentDir,
                                                             .sourcePath = archive,
                                                             .readOnly = true}));
}

// The fields are read in the order of the line: file, transparency, colour map slot, hot spot. In
// the directory "ships/", the line "a.png 0 -1 12 8" gives ships/a.png, transparency 0, no slot
// and the hot spot (12, 8).
std::optional<Cel> ParseCel(std::string_view line, const std::string& directory)
{
    TextScanner fields(line);
    const std::string path = directory + std::string(fields.word());
    const auto transparency = fields.number();
    const auto slot = fields.number();
    const auto x = fields.number<std::int16_t>();
    const auto y = fields.number<std::int16_t>();
    if (!transparency || !slot || !x || !y)
        return std::nullopt;
    if (*slot < kNone || *slot >= kColorMapSlots || path.size() > kMaxImagePath)
        return std::nullopt;
    return Cel{path, *transparency, *slot == kNone ? std::nullopt : slot, {*x, *y}};
}

// For a paletted canvas the number is an index. A true-colour one has no indexes, so there 0 means
// that black is transparent, and a higher number changes nothing.
void ApplyTransparency(ZEB_Canvas canvas, int transparency)
{
    if (transparency == kNone || (transparency >= 0 && ZEB_DrawCanvas_IsPaletted(canvas)))
        ZEB_DrawCanvas_SetTransparentIndex(canvas, transparency);
    else if (transparency == 0)
        ZEB_DrawCanvas_SetTransparentColor(canvas, kBlack);
}

std::optional<Frame> LoadCel(std::string_view line, const std::string& directory)
{
    const std::optional<Cel> cel = ParseCel(line, directory);
    OwnedCanvas canvas = cel ? ZEB_DrawCanvas_LoadFromFile(contentDir, cel->path) : nullptr;
    if (!canvas) {
        log_add(LogLevel::Warning, "_GetCelData: Unable to load image!");
        // The driver is asked only if a load was tried; after a line that did not parse, its last
        // error would belong to something else.
        if (const std::string error(ZEB_DrawCanvas_GetError()); cel && !error.empty())
            log_add(LogLevel::Warning, "Gfx Driver reports: %s", error.c_str());
        return std::nullopt;
    }
    // This has to come first, because MakeFrame takes the canvas away.
    ApplyTransparency(canvas.get(), cel->transparency);
    return MakeFrame(std::move(canvas), cel->hotSpot, cel->colorMapSlot);
}

// A line that fails leaves no gap: if the second of three is bad, the third becomes frame 1, and
// later numbers shift with it.
DRAWABLE LoadCels(ByteSpan description, const std::string& directory)
{
    std::vector<Frame> frames;
    for (TextScanner lines(AsText(description)); !lines.rest().empty();) {
        if (std::optional<Frame> frame = LoadCel(lines.upTo('\n'), directory))
            frames.push_back(std::move(*frame));
    }
    return MakeDrawable(std::move(frames));
}

/// The archive holds the images, and a description that has the archive's own name.
DRAWABLE LoadArchivedCels(std::string_view path)
{
    const std::string directory = DirectoryOf(path);
    const ScopedMount mount = MountArchive(path, directory);
    const auto description = mount ? uio_readFile(contentDir, path) : std::nullopt;
    // If the path still reads as a zip, the archive has no description of that name and the read
    // has reached the archive itself again.
    if (!description || AsText(*description).starts_with(kZipSignature))
        return {};
    return LoadCels(*description, directory);
}

/// A glyph's file is named after its code point: 41.png is the letter A.
std::optional<char32_t> CharacterOfFile(std::string_view name)
{
    constexpr int kHexadecimal = 16;
    TextScanner scanner(name);
    // Sixteen bits limit the names to code points up to FFFF. The dot must follow the digits at
    // once, so other files in the directory are passed over.
    const auto code = scanner.number<std::uint16_t>(kHexadecimal);
    return code && scanner.rest().starts_with('.') ? std::optional<char32_t>(*code) : std::nullopt;
}

void LoadGlyph(Font& font, const std::string& directory, const std::string& name)
{
    const std::optional<char32_t> character = CharacterOfFile(name);
    if (!character)
        return;
    const OwnedCanvas picture = ZEB_DrawCanvas_LoadFromFile(contentDir, directory + '/' + name);
    if (!picture || MakeRect({}, ZEB_DrawCanvas_GetExtent(picture.get())).empty())
        return;
    // 41.png and 041.png both name character 0x41, so the second finds it taken.
    if (!font.add(*character, picture.get()))
        log_add(LogLevel::Debug, "Duplicate image for character %d for font %s.",
                static_cast<int>(*character), directory.c_str());
}

/// The load of a "GFXRES" key.
DRAWABLE LoadCelFile(std::string_view path)
{
    return LoadResourceFromPath(path, [path](ByteSpan file) {
        // The content decides between the two forms, not the extension of the name.
        DRAWABLE drawable = AsText(file).starts_with(kZipSignature)
                                ? LoadArchivedCels(path)
                                : LoadCels(file, DirectoryOf(path));
        if (!drawable)
            log_add(LogLevel::Warning, "Couldn't get cel data for '%s'", std::string(path).c_str());
        return drawable;
    });
}

/// The load of a "FONTRES" key.
OwnedFont LoadGlyphFiles(std::string_view path)
{
    const ResourceFileLoad loading(path);
    // Declared out here so that the mount lasts while the glyphs are read below.
    ScopedMount archive;
    if (!uio_isDirectory(contentDir, path)) {
        if (res_OpenResFile(path))
            archive = MountArchive(path, path);
        // Once mounted at its own path, the archive can be listed like a directory. A path that is
        // neither a directory nor an archive ends here.
        if (!archive)
            return {};
    }
    const auto names = LoadDirEntryTable(contentDir, path, ".", match_MatchType::Substring);
    if (names.empty())
        return {};

    // From here on a font is returned even if none of the names yields a glyph.
    OwnedFont font(new Font);
    for (const std::string& name : names)
        LoadGlyph(*font, std::string(path), name);
    return font;
}

} // namespace

// Gives an empty drawable during another load instead of nesting a second one inside it.
DRAWABLE LoadGraphicFile(std::string_view path)
{
    return ResourceFileLoad::current() ? DRAWABLE() : LoadCelFile(path);
}

OwnedFont LoadFontFile(std::string_view path)
{
    return ResourceFileLoad::current() ? OwnedFont() : LoadGlyphFiles(path);
}

// These are the loaders that LoadGraphicFile and LoadFontFile call directly, so a key and a path
// lead to the same parsing.
void InstallGraphicResTypes()
{
    InstallResTypeVectors("GFXRES", LoadCelFile);
    InstallResTypeVectors("FONTRES", LoadGlyphFiles);
}

DRAWABLE LoadGraphicInstance(std::string_view key)
{
    return res_LoadInstance<DRAWABLE>(key);
}

OwnedFont LoadFontInstance(std::string_view key)
{
    return res_LoadInstance<OwnedFont>(key);
}

} // namespace ovn
