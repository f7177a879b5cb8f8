/*
 * Checks how string tables are read from text, from conversations with clips and time stamps, and
 * from binary data, and how entries are then reached by index. One test takes the whole path:
 * files packed into an archive, an index that maps keys to them, loading by key, and a second
 * index that replaces a key. The last tests cover the splitting of text and a bank that keeps one
 * copy of each string.
 */
#include "libs/resource/resource.h"
#include "libs/strings/string_bank.h"
#include "libs/strings/table_formats.h"
#include "support/mounted_directory.h"

#include <gmock/gmock.h>

namespace ovn {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

// Two entries, of three bytes and of none, after one skipped word.
constexpr auto kBinaryTable = "\xFF\xFF\xFF\xFF\0\0\0\2\0\0\0\1\0\0\0\3\0\0\0\0skipx\0z"sv;

TEST(StringTable, TextEntriesRunFromMarkerToMarker)
{
    // Text before the first marker is dropped, and so are "#()" and "#", which name nothing. An
    // entry with no lines has no text at all, while one with just a blank line has an empty text.
    const StringTablePtr table =
        ParseTextTable("ignored\n#(A)\nHello\n#()\r\n#\nWörld\r\n\n#(B)\n#(C)\n\n#Z\nX");
    ASSERT_EQ(table->count(), 4);
    EXPECT_STREQ(GetStringAddress(&table->entry(0)), "Hello\nWörld");
    // The length counts characters, not bytes: 5 + 1 + 5, with the two-byte ö as one.
    EXPECT_EQ(GetStringLength(&table->entry(0)), 11U);
    EXPECT_STREQ(GetStringAddress(&table->entry(1)), nullptr);
    EXPECT_STREQ(GetStringAddress(&table->entry(2)), "");
    EXPECT_EQ(table->text(3), "X");
    EXPECT_FALSE(ParseTextTable("no marker\n"));

    std::string many;
    for (int i = 0; i < 2049; ++i)
        many.append("#(N)\n").append(std::to_string(i)).append("\n");
    // Of 2049 entries the last is dropped, so the table ends with number 2047.
    EXPECT_EQ(ParseTextTable(many)->entries().back().text(), "2047");
}

TEST(StringTable, ALineLongerThan1023BytesIsReadAsSeveral)
{
    const std::string longLine(3000, 'x');
    EXPECT_EQ(ParseTextTable("#(A)\n" + longLine + "\n#(B)\n")->text(0), longLine);

    // The first 1023 bytes fill one read, so "#(B)" starts the next and counts as a marker
    // although it stands in the middle of a line.
    const StringTablePtr table = ParseTextTable("#(A)\n" + std::string(1023, 'x') + "#(B)\nY\n");
    ASSERT_EQ(table->count(), 2);
    EXPECT_EQ(table->text(0), std::string(1023, 'x'));
    EXPECT_EQ(table->text(1), "Y");
}

TEST(StringTable, IndicesAreCutToSixteenBitsAndWrap)
{
    const StringTablePtr table = ParseTextTable("#A\n#B\n#C\n");
    const STRING first = CaptureStringTable(table.get());
    // Indices are cut to unsigned 16 bits and wrapped by the count of 3: 0x10001 becomes 1, and -1
    // becomes 65535, which leaves 0.
    for (const auto& [index, expected] : {std::pair{3, 0}, {5, 2}, {0x10001, 1}, {-1, 0}})
        EXPECT_EQ(GetStringTableIndex(SetAbsStringTableIndex(first, index)), expected) << index;
    // Offsets are cut to signed 16 bits, so 0xFFFF is -1 and leads from entry 1 to 0. From 1, -2
    // wraps backwards to 2.
    for (const auto& [offset, expected] : {std::pair{-2, 2}, {-7, 0}, {4, 2}, {0xFFFF, 0}})
        EXPECT_EQ(GetStringTableIndex(SetRelStringTableIndex(first + 1, offset)), expected);
    EXPECT_EQ(SetRelStringTableIndex(CaptureStringTable(nullptr), 1), nullptr);
}

TEST(StringTable, OneWrongTimeStampLineDropsThemAllButKeepsTheClips)
{
    const auto parse = [](std::string_view stamps) {
        return ParseConversation("#(HI) hi.ogg\r\nHi\n#(BYE)\nBye\n", "voice/", stamps);
    };
    // A last line broken off after its name still matches its entry; it merely has no stamp.
    const StringTablePtr good = parse("#(HI) \t100,250\n#(BYE");
    EXPECT_STREQ(GetStringTimeStamp(&good->entry(0)), "100,250\n");
    EXPECT_STREQ(GetStringTimeStamp(&good->entry(1)), nullptr);
    EXPECT_STREQ(GetStringSoundClip(&good->entry(1)), nullptr);

    // In turn: a line too few, a name that does not match, and a line without its "#". Each costs
    // the first entry its valid stamp too.
    for (const char* stamps : {"#(HI) 1\n", "#(HI) 1\n#(OTHER) 2\n", "#(HI) 1\n(BYE) 2\n"}) {
        const StringTablePtr table = parse(stamps);
        EXPECT_STREQ(GetStringTimeStamp(&table->entry(0)), nullptr) << stamps;
        EXPECT_STREQ(GetStringSoundClip(&table->entry(0)), "voice/hi.ogg");
    }
}

TEST(StringTable, ABinaryTableMustLieWhollyInsideItsFile)
{
    // Every shorter beginning of the table must be refused, wherever the cut falls.
    for (std::size_t size = 0; size < kBinaryTable.size(); ++size)
        EXPECT_FALSE(ParseBinaryTable(AsBytes(kBinaryTable.substr(0, size)))) << size;
    // These are the offsets of the five 32-bit words before the data. A large high byte spoils the
    // mark at the start or makes a count or length far too big for the file.
    for (const std::size_t field : {0, 4, 8, 12, 16}) {
        std::string altered(kBinaryTable);
        altered[field] = '\xC0';
        EXPECT_FALSE(ParseBinaryTable(AsBytes(altered))) << field;
    }
}

TEST(StringTable, AllThreeKindsLoadByKeyFromAnArchiveAndAnAddOnOverrides)
{
    const MountedDirectory dir;
    // A conversation names its text, then optionally a folder for clips and a file of stamps,
    // parted by colons.
    dir.write("base/index.rmp", "menu = STRTAB:menu.txt\ncolors = BINTAB:colors.ct\n"
                                "talk = CONVERSATION:talk.txt:voice/:talk.ts\n"
                                "mute = CONVERSATION:talk.txt\nfolder = STRTAB:addon\n"
                                "long = CONVERSATION:talk.txt:" +
                                    std::string(1014, 'v') + ":talk.ts\n");
    dir.write("base/menu.txt", "#(START)\nStart\n");
    dir.write("base/colors.ct", kBinaryTable);
    dir.write("base/talk.txt", "#(HELLO) hello.ogg\nGreetings.\n");
    dir.write("base/talk.ts", "#(HELLO) 100");
    dir.write("addon/index.rmp", "menu = STRTAB:addon/menu.txt");
    dir.write("addon/menu.txt", "#(START)\nEngage\n");
    ASSERT_EQ(dir.run("cd base && zip -q ../base.zip *"), 0);
    ASSERT_TRUE(dir.mountArchive("base.zip"));
    InstallStringTableResType();
    ASSERT_TRUE(LoadResourceIndex(dir.root(), "index.rmp"));

    EXPECT_EQ(LoadStringTableInstance("menu")->text(0), "Start");
    const StringTablePtr colors = LoadStringTableInstance("colors");
    // The length is stored in the table, so a zero byte inside an entry does not end it.
    EXPECT_THAT(colors->text(0), "x\0z"sv);
    EXPECT_EQ(colors->entry(1).data, std::nullopt);
    const StringTablePtr talk = LoadStringTableInstance("talk");
    EXPECT_EQ(talk->text(0), "Greetings.");
    EXPECT_EQ(talk->entry(0).soundClip, "voice/hello.ogg");
    EXPECT_EQ(talk->entry(0).timeStamp, "100");
    EXPECT_EQ(LoadStringTableInstance("mute")->entry(0).soundClip, "hello.ogg");
    EXPECT_FALSE(LoadStringTableInstance("folder"));
    // "talk.txt:" and the 1014 letters make 1023 characters, and the rest of the value is cut off.
    // The folder survives whole, but the stamp file is lost.
    const StringTablePtr cut = LoadStringTableInstance("long");
    EXPECT_EQ(cut->entry(0).soundClip, std::string(1014, 'v') + "hello.ogg");
    EXPECT_EQ(cut->entry(0).timeStamp, "");

    // The second index replaces just the key it names. The base file is still there when it is
    // loaded by its path.
    ASSERT_TRUE(LoadResourceIndex(dir.root(), "addon/index.rmp"));
    EXPECT_EQ(LoadStringTableInstance("menu")->text(0), "Engage");
    EXPECT_EQ(LoadStringTableFile(dir.root(), "menu.txt")->text(0), "Start");
}

TEST(SplitString, TheLastPieceHoldsTheRest)
{
    EXPECT_THAT(SplitString("a\n\nb\n", '\n'), ElementsAre("a", "", "b", ""));
    // With a limit of 2 the second piece keeps its separators; a limit of 0 acts like 1.
    EXPECT_THAT(SplitString("a\n\nb", '\n', 2), ElementsAre("a", "\nb"));
    EXPECT_THAT(SplitString("a\nb", '\n', 0), ElementsAre("a\nb"));
}

TEST(StringBank, KeepsOneCopyOfEachTextWhereItWasPut)
{
    StringBank bank;
    const char* first = bank.addOrFind("first");
    std::vector<std::string> texts;
    // Enough text of uneven lengths to make the bank grow, after which the first pointer must
    // still be good.
    for (int i = 0; i < 500; ++i)
        texts.push_back(std::to_string(i) + std::string(static_cast<std::size_t>(i % 40), '.'));
    for (const std::string& text : texts)
        ASSERT_STREQ(bank.addOrFind(text), text.c_str());
    // Compares the addresses, not the characters.
    EXPECT_EQ(bank.addOrFind("first"), first);
    EXPECT_STREQ(first, "first");

    const std::string longest(StringBank::kLongestText, 'l');
    EXPECT_STREQ(bank.addOrFind(longest), longest.c_str());
    EXPECT_EQ(bank.addOrFind(longest + 'l'), nullptr);
    EXPECT_EQ(bank.addOrFind(""), bank.addOrFind(""));
}

} // namespace
} // namespace ovn
