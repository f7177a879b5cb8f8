/*
 * Runs the content builder on small sources and checks its products, its errors and how much it
 * rebuilt. Tests on the Builder fixture write into a temporary assets directory, which build scans
 * afresh each time, with a cache beside it. That cache lasts from one build to the next within a
 * test, and the rebuild counts depend on it.
 */
#include "core/build.h"
#include "core/manifest.h"
#include "picture/layers.h"
#include "picture/picture_file.h"
#include "support/temporary_directory.h"

#include <gmock/gmock.h>

namespace ovn::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A needle that points up from the origin, on a wall, and a lamp to put in its place.
constexpr const char* kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-16 -16 32 32">
    <rect id="wall" x="-16" y="-16" width="32" height="32" fill="#00f"/>
    <rect id="needle" x="-2" y="-12" width="4" height="16" fill="#fff"/>
    <rect id="lamp" x="6" y="6" width="2" height="2" fill="#f00"/></svg>)";

/// A font of two glyphs, each of which advances by 3.
constexpr const char* kFont = "font small\n glyphs small.glyphs ascent=1\n";

class Builder : public testing::Test {
protected:
    Builder()
    {
        write("a.svg", kDrawing);
        write("small.glyphs", "glyphs space a\n.. ##\n");
    }

    void write(const std::string& name, std::string_view text)
    {
        root_.write("assets/" + name, text);
    }
    Catalogue scan() { return ScanAssets(root_ / "assets"); }

    BuildResult build(std::string_view prefix = "", std::uint64_t edition = 1)
    {
        return BuildAssets(scan(), Cache(root_ / "cache", edition), prefix);
    }

    Product product(std::string_view name)
    {
        const BuildResult result = build(name);
        EXPECT_THAT(result.errors, IsEmpty());
        return result.products.at(0);
    }

private:
    TemporaryDirectory root_;
};

TEST(Manifest, ExpandsLoopsMacrosAndArithmetic)
{
    const std::vector<Statement> lines = ParseManifest("m", R"(
define spot n size=2
    dot {n:2} "a b=c" at={-size*cos(90*n)} // A comment.
for i in 2..1
    spot {i} size={i+1}
        extra {i}
)");
    ASSERT_EQ(lines.size(), 2U);
    // The loop counts down, so i = 2 comes first: n is padded to 02, and a size of 3 gives -3 *
    // cos(180) = 3. Then i = 1 gives -2 * cos(90) = 0.
    EXPECT_THAT(lines[0].words, ElementsAre("02", "a b=c"));
    EXPECT_EQ(lines[0].option("at"), "3");
    EXPECT_EQ(lines[1].option("at"), "0");
    EXPECT_EQ(lines[1].require("extra").word(0), "1");
    EXPECT_EQ(lines[1].line, 5);
    // A macro that uses itself has to be refused, as expanding it would not end.
    EXPECT_THROW(ParseManifest("m", "define again\n again\nagain"), ContentError);
}

TEST_F(Builder, RebuildsOnlyWhatAChangeReaches)
{
    const std::string pictures = "picture drawn a.svg\n frame needle\n"
                                 "picture captioned\n frame\n  caption small a\n";
    write("a.manifest", pictures + kFont);
    // The two pictures and the font.
    EXPECT_EQ(build().rebuilt, 3);
    write("a.manifest", "// Lines that only move.\n" + pictures + kFont);
    EXPECT_EQ(build().rebuilt, 0);
    write("a.svg", std::string(kDrawing) + "\n");
    // Only `drawn` uses the drawing.
    EXPECT_EQ(build().rebuilt, 1);
    write("a.manifest", pictures + kFont + " bold\n");
    // The font, and `captioned`, which is written with it.
    EXPECT_EQ(build().rebuilt, 2);
    EXPECT_EQ(build("", 2).rebuilt, 3);
}

TEST_F(Builder, GivesEveryPhraseAClipAndKeepsWantedBlanks)
{
    // \s stands for a blank at the end of a line. The aside and the last empty line are left out,
    // and entry 2, which has no name, goes by its number.
    write("a.texts", "conversation comm.a\n#1 Hello: Good day,\\s\n// Aside.\n#2\nOne\nTwo\n\n");
    const Product table = product("comm.a");
    EXPECT_EQ(table.files.at("comm/a.txt"), "#(Hello) 1.ogg\nGood day, \n#(2) 2.ogg\nOne\nTwo\n");
    EXPECT_EQ(table.keys.at("comm.a"), "CONVERSATION:comm/a.txt:comm/a/");
}

TEST_F(Builder, NamesTheFileAndLineOfAFault)
{
    struct Case {
        const char* file;
        const char* source;
        const char* message;
    };
    // A glyph advances by 3 and is 2 wide, so 'aa' is 3 + 2 = 5 pixels and just fits, while 'aaa'
    // is 8. In a width of 9, 'aa aa' would need 14, so each word takes its own line; in a width of
    // 99 it is \r that breaks them.
    constexpr Case kCases[] = {
        {"a.texts", "text t\n#0: a\n#2: a", "a.texts:3: this should be entry 1"},
        {"a.texts", "text t\n count 2\n#0: a", "a.texts:2: there are 1 entries"},
        {"a.texts", "text t\n font small\n#0: ab", "a.texts:3: the font has no glyph for U+62"},
        {"a.texts", "text t\n fit all small 5\n#0: aa\n#1: aaa", "a.texts:4: 'aaa' is 8 pixels"},
        {"a.texts", "text t\n fit 0 small 9 rows=6\n#0: aa aa aa", "a.texts:3: the text takes 3"},
        {"a.texts", "text t\n fit 0 small 99 rows=6\n#0: aa\raa\raa",
         "a.texts:3: the text takes 3"},
        {"a.manifest", "file gone.key", "a.manifest:1: cannot read"},
        {"a.manifest", "picture p a.svg\n count 2\n frame wall",
         "a.manifest:2: there are 1 frames"},
        {"a.manifest", "picture p a.svg\n limit 0 4 15\n frame needle", "frame 0 is 4 by 16"},
        {"a.manifest", "picture p a.svg\n frame door", "a.svg: has no element 'door'"},
        {"a.manifest", "picture p a.svg\n collides\n frame needle",
         "takes its shape from 'master'"},
    };
    write("font.manifest", kFont);
    for (const Case& fault : kCases) {
        // Both files are made faultless again first, because exactly one error is expected from
        // each case.
        write("a.texts", "text t\n#0: a");
        write("a.manifest", "");
        write(fault.file, fault.source);
        EXPECT_THAT(build().errors, ElementsAre(HasSubstr(fault.message))) << fault.source;
    }
}

TEST_F(Builder, TurnsAndHalvesAMasterAboutTheHotSpot)
{
    write("a.manifest", "picture p a.svg\n sizes large medium\n collides\n for turn in 0 90 45\n"
                        "  frame\n   master needle rotate={turn}\n");
    // Masters must be made before the build. The three frames share one.
    EXPECT_THAT(RenewMasters(scan().at("p")), ElementsAre(HasSubstr("a.needle.master.png")));
    const Product ship = product("p");
    const std::vector<Image> large = ReadPicture(ship, "p/large.ani");
    EXPECT_EQ(large.at(0).box(), (RECT{-2, -12, 4, 16}));
    // A quarter turn takes (x, y) to (-y, x): x from -2 to 2 and y from -12 to 4 become x from -4
    // to 12 and y from -2 to 2. The medium size halves that.
    EXPECT_EQ(large.at(1).box(), (RECT{-4, -2, 16, 4}));
    EXPECT_EQ(ReadPicture(ship, "p/medium.ani").at(1).box(), (RECT{-2, -1, 8, 2}));
    // Slanted edges must not blend: a pixel is either fully in the shape or out of it.
    for (const COLOR pixel : large.at(2).pixels())
        EXPECT_THAT(pixel, testing::AnyOf(kWhite, kTransparent));

    write("a.svg", std::string(kDrawing) + "\n");
    EXPECT_THAT(build().errors, ElementsAre(HasSubstr("out of date")));
}

TEST_F(Builder, CutsCelsToWhatChangesAndGivesThemOnePalette)
{
    write("a.manifest", R"(
colortable colortable.main 0..3
picture p a.svg
    frame wall needle
    animation
        cel
        cel needle as=lamp
    paletted 3 table=t keep=#f00
        map
        map
            recolour #f00 #0f0
)");
    const Product portrait = product("p");
    const std::vector<Image> frames = ReadPicture(portrait, "p.ani");
    ASSERT_EQ(frames.size(), 3U);
    // The union of both shapes, x from -2 to 8 and y from -12 to 8, since the second cel puts the
    // lamp in the needle's place.
    const RECT needleAndLamp{-2, -12, 10, 20};
    EXPECT_EQ(frames[1].pixels(), Reframed(frames[0], needleAndLamp).pixels());
    EXPECT_EQ(frames[2].box(), needleAndLamp);
    EXPECT_EQ(frames[2].at(0, 0), Rgb(0, 0, 255));
    EXPECT_EQ(frames[2].at(6, 6), Rgb(255, 0, 0));
    // The 2 12 at the end is the corner of the box, negated.
    EXPECT_THAT(portrait.files.at("p.ani"), HasSubstr("p-2.png -1 3 2 12\n"));

    constexpr std::size_t kHeader = 20;
    constexpr std::size_t kEntry = 770;
    const std::string& table = portrait.files.at("t.ct");
    // The length is given because the literal contains zero bytes, which would otherwise end the
    // string. The second map has green where the first has red, as its recolour asks.
    EXPECT_EQ(table.substr(kHeader, 5), std::string("\3\3\xFF\0\0", 5));
    EXPECT_EQ(table.substr(kHeader + kEntry, 5), std::string("\3\3\0\xFF\0", 5));
}

TEST(CollisionMasks, AreThePinnedOnes)
{
    const std::string built = ReadFile(OVN_BUILD_DIR "/collision_masks.txt");
    const std::string pinned = ReadFile(OVN_SOURCE_DIR "/tests/content/collision_masks.txt");
    // The order of the lines does not matter, but each must have its match.
    EXPECT_THAT(Split(built, '\n'), testing::UnorderedElementsAreArray(Split(pinned, '\n')))
        << "Games with other masks fall out of sync. If you meant it, run: orvanta-content pin";
}

} // namespace
} // namespace ovn::content
