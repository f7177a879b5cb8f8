/*
 * Follows settings and resources through the index: lines of text become keys, descriptors of the
 * form TYPE:value become typed entries, getters read them, and saving turns them back into text.
 * Objects of an installed type are not made when the index is read but on request, either as a
 * fresh instance or as a shared, counted reference. The index belongs to the process and not to a
 * test object, so tests restart it or redefine keys where old entries would matter.
 */
#include "libs/resource/char_hash_table.h"
#include "libs/resource/property_file.h"
#include "libs/resource/resource.h"
#include "libs/resource/resource_file.h"
#include "libs/resource/settings.h"
#include "support/mounted_directory.h"

#include <gmock/gmock.h>

#include <climits>

namespace ovn {
namespace {

using testing::ElementsAre;

using Note = std::optional<std::string>;

// Tells a fresh load from a reused object; the fixture sets it back to zero for each test.
int notesLoaded = 0;

// An empty note stands for a failed load, which lets the tests provoke one with the text "broken".
Note LoadNote(std::string_view descriptor)
{
    ++notesLoaded;
    return descriptor == "broken" ? Note() : Note(descriptor);
}

class Resources : public testing::Test {
protected:
    Resources()
    {
        InstallResTypeVectors("NOTE", LoadNote);
        notesLoaded = 0;
    }

    MountedDirectory dir;
};

TEST(PropertyFile, ReadsKeyLinesAndWarnsOfOthers)
{
    // The first equals sign splits a line, so "key = a = b" has the value "a = b". A # ends the
    // line wherever it stands: in "key # = note" the equals sign is lost, leaving a key without a
    // value, yet the next line is still read. An empty key is allowed and yields the bare prefix.
    const std::vector<std::array<std::string_view, 3>> cases{
        {"  a key  =  value  # note\r\n\r\nb=\r\n", "[p.a key|value][p.b|]", ""},
        {"key = a = b\n = #x", "[p.key|a = b][p.|]", ""},
        {" # a = comment\n\t\n#", "", ""},
        {"key # = note\nnext=1", "[p.next|1]", "Warning: Key without value\n"},
        {"a=1\nkey", "[p.a|1]", "Warning: Bare keyword at EOF\n"},
    };
    for (const auto& [text, pairs, warnings] : cases) {
        std::string seen;
        const auto record = [&](std::string_view key, std::string_view value) {
            seen.append("[").append(key).append("|").append(value).append("]");
        };
        testing::internal::CaptureStderr();
        PropFile_from_string(text, record, "p.");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), warnings) << text;
        EXPECT_EQ(seen, pairs);
    }
}

TEST(PropertyFile, CutsAPrefixedKeyTo255Characters)
{
    const std::string key(300, 'k');
    std::vector<std::string> seen;
    const auto record = [&](std::string_view name, std::string_view) { seen.emplace_back(name); };
    // The prefix counts towards the limit: "p." leaves room for 253 of the 300 letters. Without a
    // prefix nothing is cut.
    PropFile_from_string(key + " = 1", record, "p.");
    PropFile_from_string(key + " = 1", record);
    EXPECT_THAT(seen, ElementsAre(("p." + key).substr(0, 255), key));
}

TEST(CharHashTable, KeepsTheOrderThatSettingsFilesAreWrittenIn)
{
    static_assert(HashText("abc") == 0x675A);
    static_assert(HashText("\x80") == 0xFFC00F80);

    CharHashTable<int> table;
    const auto order = [&] {
        std::string keys;
        table.forEach([&](std::string_view key, int /*value*/) { keys += key; });
        return keys;
    };
    // With eight buckets, a (0x61), q (0x71) and i (0x69) all fall into bucket 1. Each newcomer
    // goes to the front of its chain, hence i, q, a, followed by buckets 2 to 5.
    for (const char* key : {"a", "q", "i", "b", "c", "d", "e"})
        table.add(key, 1);
    EXPECT_FALSE(table.add("a", 2));
    EXPECT_EQ(*table.find("a"), 1);
    EXPECT_EQ(order(), "iqabcde");

    // The eighth key doubles the table. i moves to bucket 9, behind f in bucket 6, while q and
    // then a are put at the front of bucket 1, giving a, q.
    table.add("f", 1); // Sixteen buckets, and each chain turned round.
    EXPECT_EQ(order(), "aqbcdefi");
    EXPECT_TRUE(table.remove("f") && !table.remove("f"));
    EXPECT_EQ(order(), "aqbcdei");
    // Seven keys left the table at sixteen buckets; the sixth is the point where it shrinks, and
    // the chains turn round once more.
    table.remove("e"); // Eight again.
    EXPECT_EQ(order(), "iqabcd");
}

TEST_F(Resources, ValuesAreWrittenBackInTheirPlainForm)
{
    // Numbers are read up to the first character that does not fit, and clamped: 300 becomes 0xff
    // and -1 becomes 0x00. Five-bit parts are widened by repeating their top bits, so 16 gives 128
    // + 4 = 0x84. A leading 0 means octal, so 010 is 8. Full alpha is written in the short rgb
    // form, and a colour with too few parts becomes all zeros.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"STRING:a: b", "STRING:a: b"},
        {"INT32: -20x", "INT32:-20"},
        {"INT32:99999999999999999999", "INT32:2147483647"},
        {"INT32:none", "INT32:0"},
        {"BOOLEAN:TRUE", "BOOLEAN:true"},
        {"BOOLEAN:yes", "BOOLEAN:false"},
        {"COLOR:rgb15(31, 0, 16)", "COLOR:rgb(0xff, 0x00, 0x84)"},
        {"COLOR: rgb ( 300,-1, 0x10 junk", "COLOR:rgb(0xff, 0x00, 0x10)"},
        {"COLOR:rgba(1, 2, 010, 4)", "COLOR:rgba(0x01, 0x02, 0x08, 0x04)"},
        {"COLOR:rgb(1, 2)", "COLOR:rgba(0x00, 0x00, 0x00, 0x00)"},
    };
    for (const auto& [given, written] : cases) {
        process_resource_desc("key", given);
        ASSERT_TRUE(SaveResourceIndex(dir.root(), "out", "", false));
        EXPECT_EQ(dir.read("out"), std::string("key = ") + written + "\r\n");
    }
}

TEST_F(Resources, AKeyOfAnUnknownTypeCanStillBeReadAsText)
{
    // A descriptor with an unknown or absent type is kept whole, whereas the name UNKNOWNRES
    // itself is stripped, leaving "a:b".
    const std::vector<std::pair<const char*, const char*>> cases{
        {"FOO:bar", "FOO:bar"},
        {"bare", "bare"},
        {"UNKNOWNRES:a:b", "a:b"},
    };
    for (const auto& [given, text] : cases) {
        process_resource_desc("odd", given);
        EXPECT_EQ(res_GetResourceType("odd"), "UNKNOWNRES");
        // The cast is valid because the lookup was given the same type; asking for another type
        // yields null, as checked below.
        const auto* held = static_cast<const ResourceOf<std::string>*>(
            res_GetResource("odd", typeid(std::string)));
        ASSERT_NE(held, nullptr) << given;
        EXPECT_EQ(held->owner, text);
        EXPECT_EQ(res_GetResource("odd", typeid(Note)), nullptr);
        EXPECT_FALSE(res_IsString("odd"));
    }
    EXPECT_EQ(res_GetResource("config.sfxvol", typeid(std::string)), nullptr);
}

TEST_F(Resources, ALongerStringIsNotedAndALongValueIsSavedCut)
{
    const auto notes = [](auto put) {
        testing::internal::CaptureStderr();
        put();
        return testing::internal::GetCapturedStderr();
    };
    const std::string note = "Reallocating string space for 'name'\n";
    EXPECT_EQ(notes([] { res_PutString("name", "undefined"); }), "");
    EXPECT_EQ(notes([] { res_PutString("name", "short"); }), "");
    // The new text is measured against the value now held, not the longest so far: "longer" has 6
    // characters against 5 in "short", although "undefined" with 9 was there before.
    EXPECT_EQ(notes([] { res_PutString("name", "longer"); }), note);
    res_PutInteger("name", 1);
    EXPECT_EQ(notes([] { res_PutString("name", "a text longer than undefined"); }), note);
    EXPECT_EQ(res_GetString("name"), "a text longer than undefined");

    // The limit of 255 applies to the value alone, without the key and type name.
    res_PutString("name", std::string(300, 'v'));
    ASSERT_TRUE(SaveResourceIndex(dir.root(), "out", "", false));
    EXPECT_EQ(dir.read("out"), "name = STRING:" + std::string(255, 'v') + "\r\n");
}

TEST_F(Resources, SettingsComeBackAfterARestartAndOtherKeysAreNotSaved)
{
    dir.write("ovn.cfg", "volume = STRING:loud\nodd = FOO:bar\nbare = text\nnote = NOTE:n\n");
    ASSERT_TRUE(LoadResourceIndex(dir.root(), "ovn.cfg", "config."));
    EXPECT_EQ(res_GetResourceType("config.odd"), "UNKNOWNRES");
    EXPECT_FALSE(res_IsString("config.bare") || res_IsInteger("config.volume"));
    EXPECT_EQ(res_GetInteger("config.volume"), 0);

    // Putting a value of another type replaces the entry's type too: volume was loaded as a
    // string.
    res_PutInteger("config.volume", INT_MIN);
    res_PutString("config.name", "first");
    res_PutString("config.name", "a longer one");
    res_PutBoolean("config.full", true);
    res_PutColor("config.tint", {1, 2, 3, 4});
    res_PutInteger("keys.other", 1);
    ASSERT_TRUE(SaveResourceIndex(dir.root(), "ovn.cfg", "config.", true));

    // Empties the index, so whatever is found afterwards must have come from the file.
    UninitResourceSystem();
    EXPECT_FALSE(res_HasKey("config.name"));
    ASSERT_TRUE(LoadResourceIndex(dir.root(), "ovn.cfg", "config."));
    EXPECT_EQ(res_GetInteger("config.volume"), INT_MIN);
    EXPECT_EQ(res_GetString("config.name"), "a longer one");
    EXPECT_TRUE(res_GetBoolean("config.full"));
    EXPECT_EQ(res_GetColor("config.tint"), (ColorValue{1, 2, 3, 4}));
    // Four lines are volume, name, full and tint. The unknown types, the note and the key outside
    // the prefix are left out.
    EXPECT_EQ(std::ranges::count(dir.read("ovn.cfg"), '\n'), 4);
}

TEST_F(Resources, AnInstanceIsAFreshObjectOfTheRightTypeOrNothing)
{
    // The later of two lines for one key wins, and the sys.NOTE line must not disturb the
    // installed type of that name.
    dir.write("index", "sys.NOTE = INT32:1\nnote = NOTE:old\nnote = NOTE:new\nbad = NOTE:broken\n"
                       "number = INT32:7\ntypo = NOET:x\n");
    ASSERT_TRUE(LoadResourceIndex(dir.root(), "index"));
    EXPECT_EQ(notesLoaded, 0);
    EXPECT_EQ(res_LoadInstance<Note>("note"), "new");
    EXPECT_EQ(res_LoadInstance<Note>("note"), "new");
    // Two requests caused two loads, so instances are not shared.
    EXPECT_EQ(notesLoaded, 2);

    // In turn: a failed load, another type, an unknown type, a missing key, two names of types,
    // and an empty key.
    for (const char* key : {"bad", "number", "typo", "undefined", "sys.NOTE", "sys.STRING", ""})
        EXPECT_EQ(res_LoadInstance<Note>(key), std::nullopt) << key;
    EXPECT_EQ(res_LoadInstance<std::unique_ptr<int>>("note"), nullptr);
    EXPECT_FALSE(InstallResTypeVectors("NOTE", LoadNote));
}

TEST_F(Resources, ASharedObjectStaysInTheIndexUntilItsLastReferenceGoes)
{
    process_resource_desc("note", "NOTE:text");
    const Resource* shared = res_GetResource("note", typeid(Note));
    // While a shared reference is out, no separate instance is handed out.
    EXPECT_EQ(res_LoadInstance<Note>("note"), std::nullopt);
    EXPECT_EQ(res_GetResource("note", typeid(Note)), shared);
    // Two lookups took two references, so two releases are needed before the object goes and the
    // next request loads it again.
    res_FreeResource("note");
    res_FreeResource("note");
    EXPECT_EQ(notesLoaded, 1);
    EXPECT_EQ(res_LoadInstance<Note>("note"), "text");
    EXPECT_EQ(notesLoaded, 2);
}

TEST_F(Resources, OnlyRealFilesLoadAndList)
{
    // The listing is sorted and skips hidden names and folders, without descending into them.
    for (const char* name : {"teams/b", "teams/a", "teams/.hidden", "teams/folder/c"})
        dir.write(name, "x");
    dir.write("empty", "");

    EXPECT_THAT(LoadDirEntryTable(dir.root(), "teams"), ElementsAre("a", "b"));
    EXPECT_THAT(LoadResourceFromPath("teams/a").value(), ElementsAre('x'));
    for (const char* name : {"teams", "empty", "missing"})
        EXPECT_FALSE(LoadResourceFromPath(name)) << name;
    EXPECT_FALSE(LoadResourceIndex(dir.root(), "teams"));
}

} // namespace
} // namespace ovn
