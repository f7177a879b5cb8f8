/*
 * Builds small PNG pictures in memory, stores them with their descriptions and loads them back
 * through the resource system as drawables and fonts. Each test runs twice, once with loose files
 * in a folder and once with a zip archive, and must give the same result both times. The fixture
 * registers the graphic resource types first, so that the GFXRES and FONTRES entries in the tests
 * can be resolved. Loaded pictures and text are then checked by drawing them on the dummy screen.
 */
#include "libs/graphics/graphic_resources.h"

#include "drawing_fixture.h"
#include "libs/bytes/byte_writer.h"
#include "libs/resource/resource.h"
#include "libs/resource/resource_file.h"
#include "libs/strings/string_table.h"
#include "support/mounted_directory.h"
#include "support/zip_builder.h"

#include <zlib.h>

namespace ovn {
namespace {

// The values are the colour types of the PNG format and go into the header as they are.
enum class PngKind : std::uint8_t { Opaque = 2, Paletted = 3, WithAlpha = 6 };

// Writes length, type, data and checksum, as PNG lays out a chunk. The checksum covers type and
// data but not the length, which is why the two are joined first. The writer must be big-endian.
void AddChunk(ByteWriter& file, const std::string& type, ByteSpan data)
{
    const std::string body = type + std::string(AsText(data));
    file.u32(static_cast<std::uint32_t>(data.size()));
    file.bytes(AsBytes(body));
    file.u32(static_cast<std::uint32_t>(crc32_z(0, AsBytes(body).data(), body.size())));
}

// Encodes rows of letters as a PNG with 8 bits per channel or index. A paletted picture stores
// each letter's place in kInkLetters. Its palette has no alpha, so a blank becomes an opaque black
// entry until a description names index 0 as transparent.
std::string Png(PngKind kind, const Rows& rows)
{
    ByteWriter header(ByteOrder::Big);
    header.s32(ExtentOf(rows).width);
    header.s32(ExtentOf(rows).height);
    // Two values fill an array of five. The remaining zeros are the header's compression, filter
    // and interlace methods.
    header.bytes(std::array<std::uint8_t, 5>{8, static_cast<std::uint8_t>(kind)});

    const auto add = [](ByteWriter& out, COLOR ink, bool withAlpha) {
        out.bytes(std::span<const std::uint8_t>(std::array{ink.r, ink.g, ink.b, ink.a})
                      .first(withAlpha ? 4 : 3));
    };
    ByteWriter palette;
    for (const COLOR ink : kInks)
        add(palette, ink, false);

    ByteWriter pixels;
    for (const std::string& row : rows) {
        // Each row of PNG data begins with the number of its filter, and 0 means unfiltered.
        pixels.u8(0);
        for (const char letter : row) {
            const std::size_t index = kInkLetters.find(letter);
            if (kind == PngKind::Paletted)
                pixels.u8(static_cast<std::uint8_t>(index));
            else
                add(pixels, kInks.at(index), kind == PngKind::WithAlpha);
        }
    }
    uLongf size = compressBound(pixels.size());
    std::vector<std::uint8_t> packed(size);
    // The call changes `size` from the upper bound to the length really used, and only that much
    // of the buffer goes into the file.
    compress(packed.data(), &size, pixels.data().data(), pixels.size());

    ByteWriter file(ByteOrder::Big);
    file.bytes(AsBytes("\x89PNG\r\n\x1A\n"));
    AddChunk(file, "IHDR", header.data());
    AddChunk(file, "PLTE", palette.data());
    AddChunk(file, "IDAT", ByteSpan(packed).first(size));
    AddChunk(file, "IEND", {});
    return std::string(AsText(file.data()));
}

using Files = std::vector<std::pair<std::string, std::string>>;

/// The parameter says whether the files are in an archive.
class GraphicResources : public DrawingTest, public testing::WithParamInterface<bool> {
protected:
    GraphicResources() { InstallGraphicResTypes(); }

    // Writes the files into `folder`, or packs them into one zip at the path `archive`. For an
    // animation, that path is the one its loose description would have. For a font, it is the path
    // of the folder itself. The tests can therefore load the same path in both runs.
    void store(const Files& files, const std::string& folder, const std::string& archive)
    {
        std::vector<ZipEntry> members;
        for (const auto& [name, contents] : files) {
            if (GetParam())
                members.push_back(DeflatedEntry(name, contents));
            else
                content_.write(folder + '/' + name, contents);
        }
        if (GetParam())
            content_.write(archive, BuildZip(members));
    }

    MountedDirectory content_;
};

INSTANTIATE_TEST_SUITE_P(PlainAndZipped, GraphicResources, testing::Bool());

TEST_P(GraphicResources, ADescriptionGivesAFrameForEachSoundLine)
{
    // The blank lines make the description far longer than its archive.
    const std::string description = "indexed.png 0 5 0 0\r\n"
                                    "missing.png 0 -1 0 0\n"
                                    "indexed.png 0 250 0 0\n"
                                    "indexed.png 0 -1\n" +
                                    std::string(300, 'x') + " 0 -1 0 0\n" +
                                    std::string(9000, '\n') +
                                    "indexed.png 2 -1 0 0\n"
                                    "opaque.png 0 -1 0 0\n"
                                    "opaque.png -1 -1 0 0\n"
                                    "alpha.png -1 -1 -1 0";
    // Five of the ten lines give a frame. The missing picture, colour map 250, the line with too
    // few numbers and the overlong name are skipped without ending the load.
    store({{"set.ani", description},
           {"indexed.png", Png(PngKind::Paletted, {"R G"})},
           {"opaque.png", Png(PngKind::Opaque, {"R.G"})},
           {"alpha.png", Png(PngKind::WithAlpha, {". G"})}},
          "art", "art/set.ani");
    process_resource_desc("graphics.set", "GFXRES:art/set.ani");

    const DRAWABLE set = LoadGraphicInstance("graphics.set");
    ASSERT_EQ(set.count(), 5);
    // The map is installed after loading and still colours the first frame, so a frame looks up
    // its map when it is drawn.
    SetColorMap(MapsOf(5, 5, kWhite));
    DrawFilledRectangle(kScreenRect, kBlue);
    for (int i = 0; i < set.count(); ++i)
        DrawStamp({{0, i}, set[i]});
    // The first number on a line is what is transparent: index 0 or 2 in a paletted picture,
    // colour 0 (black) in an opaque one, nothing at -1. The last picture has its hot spot at x =
    // -1 and so appears one column to the right.
    EXPECT_EQ(flushed({0, 0, 4, 5}), (Rows{"WBWB", "B.GB", "RBGB", "R.GB", "B.BG"}));
    EXPECT_EQ(LoadGraphicInstance("graphics.set").count(), 5) << "a second time";
}

TEST_P(GraphicResources, ADescriptionWithoutPicturesGivesNothing)
{
    // As loose files, set.ani does not exist and other.ani names a missing picture. As an archive,
    // set.ani exists but has no member of its own name, and other.ani does not exist.
    store({{"other.ani", "none.png 0 -1 0 0"}}, "art", "art/set.ani");
    content_.write("art/cut.ani", "PK\3\4 and no more");
    for (const char* path : {"art/set.ani", "art/other.ani", "art/cut.ani", "art"})
        EXPECT_FALSE(LoadGraphicFile(path)) << path;
}

TEST_P(GraphicResources, AFileIsNotLoadedStraightWhileAnotherLoads)
{
    store({{"set.ani", "dot.png 0 -1 0 0"}, {"dot.png", Png(PngKind::Opaque, {"R"})}}, "art",
          "art/set.ani");
    store({{"49.png", Png(PngKind::Opaque, {"W"})}}, "fonts/test.fon", "fonts/test.fon");
    content_.write("menu.txt", "#(START)\nStart\n");

    const auto loadAll = [&] {
        const DRAWABLE pictures = LoadGraphicFile("art/set.ani");
        const OwnedFont font = LoadFontFile("fonts/test.fon");
        const StringTablePtr table = LoadStringTableFile(content_.root(), "menu.txt");
        return std::tuple(bool(pictures), font != nullptr, table != nullptr);
    };
    // The callback runs while menu.txt is being loaded, so the three loads inside it are nested
    // and each must come back empty. Repeating them afterwards shows that the files were good and
    // that the refusal has ended.
    const auto whileLoading =
        LoadResourceFromPath("menu.txt", [&](ByteSpan) { return std::optional(loadAll()); });
    EXPECT_EQ(whileLoading, std::tuple(false, false, false));
    EXPECT_EQ(loadAll(), std::tuple(true, true, true));
}

TEST_P(GraphicResources, TextIsLaidOutAndDrawnFromTheGlyphFiles)
{
    const std::string bar = Png(PngKind::WithAlpha, {"W", "W"});
    // A glyph's file name is its character code in hexadecimal: 49 is I, 20ac is € and 67 is g.
    // The rest must do no harm: a second name for I, a code above 16 bits that ends like A's 41, a
    // broken picture for B and a text file.
    store({{"49.png", bar},
           {"0049.png", bar},
           {"20ac.png", Png(PngKind::Opaque, {"WWW", "W.."})},
           {"67.png", Png(PngKind::WithAlpha, Rows(9, "WW"))},
           {"10041.png", bar},
           {"42.png", "not a picture"},
           {"readme.txt", "hello"}},
          "fonts/test.fon", "fonts/test.fon");
    process_resource_desc("font.test", "FONTRES:fonts/test.fon");
    OwnedFont font = LoadFontInstance("font.test");
    SetContextFont(font);

    EXPECT_EQ(GetContextFontLeading(), 11);
    EXPECT_EQ(TextCharacterWidths("IAB€g"), (std::vector{2, 0, 0, 4, 2}));
    EXPECT_EQ(TextRect({{50, 20}, "I€g", Align::Center}), (RECT{46, 13, 8, 10}));
    EXPECT_EQ(TextRect({{50, 20}, "I€g", Align::Right, 2}), (RECT{45, 18, 5, 3}));
    EXPECT_EQ(TextRect({{50, 20}, "AB", Align::Right}), (RECT{50, 20, 0, 0}));
    // All 150 letters would need 299 columns. 199 is the width of 100, at 2 each less the last
    // gap.
    EXPECT_EQ(TextWidth(std::string(150, 'I')), 199);

    font_DrawTracedText({{1, 3}, "I€"}, kWhite, kRed);
    const DRAWABLE stripes = PictureOf({"GGGG", "BBBB"});
    SetContextFontEffect(stripes.first());
    font_DrawText({{8, 3}, "I"});
    // The text already queued must still appear after its font is freed, while text drawn from now
    // on must leave nothing in column 9.
    font.reset();
    font_DrawText({{9, 3}, "I"});
    EXPECT_EQ(flushed({0, 0, 10, 4}),
              (Rows{".R.RRR....", "RWRWWWR.G.", "RWRWRR..B.", ".R.R......"}));
}

} // namespace
} // namespace ovn
