/*
 * Checks reading of zip archives through the uio calls against known text, errno values and the
 * messages sent to stderr. The fixture owns the directory tree; its helper writes an archive as
 * test.zip and mounts it at in/, where it stays until the returned ScopedMount is reset or
 * destroyed. Most archives come from BuildZip, which lets a test spoil a single field, while one
 * test runs the zip tool for real archives. Expected text is tracked beside the stream, so that
 * position and contents are checked together.
 */
#include "libs/vfs/dir_list.h"
#include "libs/vfs/stream.h"
#include "support/mounted_directory.h"
#include "support/zip_builder.h"

#include <fcntl.h>
#include <gmock/gmock.h>

#include <random>
#include <thread>

namespace ovn {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// Lines of random letters, some of them longer than a stream's buffer.
std::string SampleText(std::size_t size)
{
    std::mt19937 random(1);
    std::string text(size, '\n');
    for (char& byte : text) {
        // About one byte in 700 keeps the newline it was filled with, so 200,000 bytes hold some
        // 285 lines of very uneven length.
        if (random() % 700 != 0)
            byte = static_cast<char>('a' + random() % 26);
    }
    return text;
}

/// Reads and seeks at random, and checks every result against `text`.
void Wander(uio_Stream& stream, std::string_view text, unsigned seed)
{
    // Equal seeds and texts give equal sequences of calls, so a failing step number can be
    // reproduced.
    std::mt19937 random(seed);
    std::size_t place = 0;
    for (int step = 0; step < 600; ++step) {
        const std::size_t amount = 1 + random() % 3000;
        // The place may equal the text's size; substr then gives an empty view, and the reads
        // below must return nothing.
        std::string_view expected = text.substr(place, amount);
        std::string got;
        switch (random() % 4) {
        case 0:
            expected = expected.substr(0, 1);
            if (const int byte = uio_fgetc(stream); byte != EOF)
                got += static_cast<char>(byte);
            break;
        case 1:
            // A line includes its newline: one found at index 4 gives 5 characters. Without one,
            // find returns npos, and taking the minimum before adding 1 keeps the sum from
            // wrapping to 0; the whole of the expected text then stands.
            expected = expected.substr(0, std::min(expected.find('\n'), amount) + 1);
            got = uio_fgets(amount, stream).value_or("");
            break;
        case 2:
            got.resize(amount);
            got.resize(uio_fread(got.data(), 1, amount, stream));
            break;
        default:
            const std::array<std::size_t, 3> origins{0, place, text.size()};
            const std::size_t origin = random() % origins.size();
            // The new place is drawn after the origins were stored, so that SEEK_CUR counts from
            // the old one. The subtraction may wrap, but the cast makes it negative again: from 25
            // to 10 gives -15.
            place = random() % (text.size() + 1);
            ASSERT_TRUE(uio_fseek(stream, static_cast<std::int64_t>(place - origins[origin]),
                                  std::array{SEEK_SET, SEEK_CUR, SEEK_END}[origin]));
            expected = {};
        }
        ASSERT_EQ(got, expected) << "step " << step;
        place += got.size();
        ASSERT_EQ(uio_ftell(stream), static_cast<std::int64_t>(place)) << "step " << step;
    }
}

class Zip : public testing::Test {
protected:
    // Overwrites test.zip and reuses the mount point, so a test that mounts in a loop lets the
    // former mount go first.
    [[nodiscard]] ScopedMount mount(const std::string& archive) const
    {
        dir.write("test.zip", archive);
        return ScopedMount(dir.mountArchive("test.zip", "in"));
    }

    MountedDirectory dir;
};

TEST_F(Zip, HostFilesAndMembersReadAlikeEvenFromSeveralThreads)
{
    const std::string text = SampleText(200'000);
    for (const char* name : {"host", "sub/stored", "sub/deflated"})
        dir.write(name, text);
    // Level 0 stores and level 9 deflates, so that one archive has a member of either kind with
    // the same contents.
    ASSERT_EQ(dir.run("zip -q0 test.zip sub sub/stored && zip -q9 test.zip sub/deflated"), 0);
    ASSERT_TRUE(dir.mountArchive("test.zip", "in"));

    // Declared after the text, so the threads are joined before the text that they refer to is
    // destroyed. The name is captured by value because the loop variable changes while they run.
    std::vector<std::jthread> readers;
    for (const char* name : {"host", "in/sub/stored", "in/sub/deflated"}) {
        readers.emplace_back([&, name] {
            SCOPED_TRACE(name);
            const StreamPtr stream = uio_fopen(dir.root(), name, "rb");
            ASSERT_TRUE(stream);
            Wander(*stream, text, 7);
        });
    }
}

TEST_F(Zip, ArchivesNestAndOpenMembersOutliveTheirMounts)
{
    const std::string inner = BuildZip({DeflatedEntry("note", "still here")});
    ScopedMount outerMount = mount(BuildZip({DeflatedEntry("inner.zip", inner)}));
    // The inner archive is mounted over the very file it is read from, which turns that path into
    // a directory.
    ScopedMount innerMount(dir.mountArchive("in/inner.zip", "in/inner.zip"));
    const StreamPtr note = uio_fopen(dir.root(), "in/inner.zip/note", "rb");
    ASSERT_TRUE(note);
    EXPECT_TRUE(uio_isDirectory(dir.root(), "in/inner.zip"));
    // The outer mount goes first, although the inner archive and the open note both draw their
    // bytes through it.
    outerMount.reset();
    innerMount.reset();

    EXPECT_EQ(uio_fgets(100, *note), "still here");
    // The note is 10 bytes long, so a seek 1000 past its end stops at 10.
    EXPECT_EQ(uio_lseek(uio_streamHandle(*note), 1000, SEEK_CUR), 10);
    EXPECT_FALSE(uio_write(uio_streamHandle(*note), AsBytes("x")));
    EXPECT_EQ(errno, ENOSYS);
}

TEST_F(Zip, UnusableMembersAreSkippedWithAWarning)
{
    const std::vector<std::pair<ZipEntry, const char*>> cases{
        {{.name = "bad", .method = 12}, "unsupported method 12"},
        {{.name = "bad", .size = 0xFFFFFFFF}, "Skipping Zip64 file 'bad'"},
        {{.name = "bad", .flags = 1}, "Skipping encrypted file 'bad'"},
        {{.name = "bad", .mode = 0120777}, "'bad' is not a regular file, nor a directory"},
        {{.name = "bad", .extra = "nu\6\0....\xFF\xA1"s}, "Skipping 'bad'; not a regular file"},
        {{.name = "bad/"}, "'bad/' is not a valid file name"},
        {{.name = "good"}, "'good' already exists as a dir"},
    };
    for (const auto& [entry, warning] : cases) {
        CaptureStderr();
        // The first entry puts a directory named good into the archive, which gives the last case
        // something to clash with and shows that one bad entry does not cost the others. Its
        // leading slash is dropped.
        const ScopedMount mounted = mount(BuildZip({{.name = "/good/file"}, entry}));
        EXPECT_THAT(GetCapturedStderr(), HasSubstr(warning));
        EXPECT_THAT(uio_getDirList(dir.root(), "in").value(), ElementsAre("good")) << warning;
    }
}

TEST_F(Zip, BrokenArchivesDoNotMount)
{
    const std::string good = BuildZip({{.name = "a"}});
    // Replaces as many bytes as it is given, so the archive keeps its length and the offsets
    // stored in it stay true.
    const auto patched = [&](std::string_view record, std::size_t offset, std::string_view bytes) {
        return std::string(good).replace(good.find(record) + offset, bytes.size(), bytes);
    };
    const std::vector<std::tuple<std::string, int, const char*>> cases{
        {"PK\5\6", EIO, "could not find 'end-of-central-directory record'"},
        {good + std::string(0x10000, ' '), EIO, "could not find"},
        {patched("PK\5\6", 10, "\xFF\xFF"), ENOSYS, "Zip64 .zip files are not supported"},
        {patched("PK\1\2", 0, "XX"), EIO, "Premature end of central directory"},
        {patched("PK\1\2", 29, "\x7F"), EINVAL, "Bad file format"},
        {BuildZip({{.name = "a", .extra = "UT\x09\0\1"s}}), EINVAL, "Bad file format"},
        {BuildZip({{.name = "a"}, {.name = "a"}}), EINVAL, "A component to 'a' is not a directory"},
        {BuildZip({{.name = "a"}, {.name = "a/", .mode = 040755}}), EINVAL, "A component of 'a/'"},
        {BuildZip({{.name = "a/../b"}}), EINVAL, "file 'a/../b' has an invalid path"},
        {BuildZip({{.name = "a//b/", .mode = 040755}}), EINVAL, "directory 'a//b/' has an invalid"},
    };
    for (const auto& [archive, error, message] : cases) {
        CaptureStderr();
        // The errno value is taken before the capture is read, since that may change it. A mount
        // that succeeds is undone at the end of this statement.
        const int result = mount(archive) ? 0 : errno;
        EXPECT_THAT(GetCapturedStderr(), HasSubstr(message));
        EXPECT_EQ(result, error) << message;
    }
    // The longest comment, 0xFFFF bytes, still lets the end record be found; the case above with
    // 0x10000 bytes after the archive does not.
    EXPECT_TRUE(mount(BuildZip({}, std::string(0xFFFF, ' '))));
    // The archive is the one that mounted a line earlier, so this refusal is about the request and
    // not about the contents.
    EXPECT_FALSE(uio_mountDir(
        *dir.root().repository,
        {.type = uio_FileSystemID::Zip, .sourceDir = &dir.root(), .sourcePath = "test.zip"}));
    EXPECT_EQ(errno, EACCES);
}

TEST_F(Zip, DamagedMembersFailToReadAndDoNotHangASeek)
{
    ZipEntry cut = DeflatedEntry("cut", SampleText(5000));
    // Shortened after deflating, so the entry's other fields still describe the full 5000 bytes.
    cut.data.resize(100);
    ZipEntry boastful = DeflatedEntry("boastful", "short");
    // Claims 3.75 GiB for five bytes, yet stays below the 0xFFFFFFFF that would have the entry
    // skipped as Zip64.
    boastful.size = 0xF0000000;
    const ScopedMount mounted =
        mount(BuildZip({cut, boastful, {.name = "noise", .data = "\xFF\xFF", .method = 8}}));

    CaptureStderr();
    for (const char* name : {"in/cut", "in/boastful", "in/noise"})
        EXPECT_EQ(uio_readFile(dir.root(), name) ? 0 : errno, EIO) << name;
    EXPECT_THAT(GetCapturedStderr(), testing::AllOf(HasSubstr("premature end of input file"),
                                                    HasSubstr("Compressed file is corrupted")));
    // The end is where the data really stops, after the 5 letters of "short", and not at the
    // claimed size.
    EXPECT_EQ(uio_lseek(*uio_open(dir.root(), "in/boastful", O_RDONLY), 0, SEEK_END), 5);
}

TEST_F(Zip, TimesComeFromTheDateOrFromExtraFieldsThatReallyHoldThem)
{
    // A date packs the years since 1980, the month and the day: 4, 3 and 1 make 1 March 1984,
    // which is 1521 days after the start of 1980. Months out of range are clamped, so 0 counts as
    // January and 15 as December, whose first day is 335 days into that leap year.
    constexpr std::uint16_t kFirstOfMarch1984 = 4 << 9 | 3 << 5 | 1;
    constexpr std::time_t kStartOf1980 = 315'532'800;
    const std::vector<std::pair<ZipEntry, std::time_t>> cases{
        {{.dosDate = kFirstOfMarch1984}, 446'947'200},
        {{.dosDate = 0 << 5 | 1}, kStartOf1980},
        {{.dosDate = 15 << 5 | 1}, kStartOf1980 + 335 * 86'400},
        {{.extra = "UT\5\0\1\x39\x30\0\0"s}, 12345},
        {{.extra = "UX\x08\0\1\0\0\0\2\0\0\0"s}, 2},
        {{.extra = "UT\1\0\1zz\0\0"s}, kStartOf1980},
    };
    // The entry is a copy, because it still needs a name and the cases are constant.
    for (auto [entry, time] : cases) {
        entry.name = "file";
        const ScopedMount mounted = mount(BuildZip({entry}));
        EXPECT_EQ(uio_stat(dir.root(), "in/file").value().st_mtime, time);
        EXPECT_EQ(uio_fstat(*uio_open(dir.root(), "in/file", O_RDONLY)).value().st_ctime, time);
    }
}

} // namespace
} // namespace ovn
