/*
 * Exercises a virtual file system in which several host directories and archives are mounted over
 * one another and seen as one tree. A test prepares real files through host, mounts their folders,
 * works through root, and then looks at host again to see which layer was changed. The order of
 * mounting decides which file wins, so it matters in almost every test. Failures are checked by
 * their errno.
 */
#include "libs/vfs/debug_shell.h"
#include "libs/vfs/dir_list.h"
#include "libs/vfs/physical.h"
#include "libs/vfs/stream.h"
#include "support/full_disk.h"
#include "support/temporary_directory.h"
#include "support/zip_builder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <map>

namespace ovn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum uio_MountPosition;

/// The errno of a call that has just failed, or 0.
template <typename Result>
int ErrorOf(const Result& result)
{
    // Holds only right after the failed call, before anything else can change errno.
    return result ? 0 : errno;
}

class FileSystem : public testing::Test {
protected:
    // The members are set up before this body runs, so the repository is opened ahead of uio_init,
    // and the handle to it is destroyed after uio_unInit.
    FileSystem() { uio_init(); }
    ~FileSystem() override { uio_unInit(); }

    // Creates the folder on the host if needed. The options are a copy in which only the host path
    // is filled in, so the caller's other fields stand.
    uio_MountHandle* mount(std::string_view folder, uio_MountOptions options = {})
    {
        host.makeDirectory(folder);
        const std::string path = host / folder;
        options.inPath = path;
        return uio_mountDir(*root.repository, options);
    }

    // Any failure reads as "(missing)", not just an absent file.
    [[nodiscard]] std::string read(std::string_view path) const
    {
        const auto contents = uio_readFile(root, path);
        return contents ? std::string(AsText(*contents)) : "(missing)";
    }

    TemporaryDirectory host;
    uio_DirHandle root{.repository = uio_openRepository()};
};

// Above and Below place a mount directly beside the anchor, pushing earlier ones away from it:
// above2 ends up between above1 and the anchor, and below2 ahead of below1. Unmounting the winner
// each time uncovers the next.
TEST_F(FileSystem, TheHighestMountWinsAndPositionsCountFromTheMomentOfMounting)
{
    std::map<std::string, uio_MountHandle*> mounts;
    const auto add = [&](const std::string& name, uio_MountPosition position,
                         const uio_MountHandle* relative = nullptr) {
        host.write(name + "/who", name);
        mounts[name] = mount(name, {.position = position, .relative = relative});
    };
    add("anchor", Top);
    add("bottom", Bottom);
    add("below1", Below, mounts["anchor"]);
    add("below2", Below, mounts["anchor"]);
    add("above1", Above, mounts["anchor"]);
    add("above2", Above, mounts["anchor"]);
    add("top", Top);

    for (const char* name : {"top", "above1", "above2", "anchor", "below2", "below1", "bottom"}) {
        ASSERT_EQ(read("who"), name);
        uio_unmountDir(mounts[name]);
    }
    EXPECT_EQ(read("who"), "(missing)");
}

TEST_F(FileSystem, RefusesBadMounts)
{
    host.write("a/file", "");
    const uio_MountHandle* first = mount("a/", {.mountPoint = "x/"});
    ASSERT_TRUE(first);
    // Below needs a mount to relate to, and Top must not have one.
    EXPECT_EQ(ErrorOf(mount("a", {.position = Below})), EINVAL);
    EXPECT_EQ(ErrorOf(mount("a", {.position = Top, .relative = first})), EINVAL);
    EXPECT_EQ(ErrorOf(mount("a", {.mountPoint = "a/../b"})), EINVAL);
    EXPECT_EQ(ErrorOf(mount("a", {.mountPoint = "a//b"})), EINVAL);
    // A place inside the repository cannot be given as the source along with a host path, which
    // mount always sets.
    EXPECT_EQ(ErrorOf(mount("a", {.sourcePath = "file"})), EINVAL);
    EXPECT_EQ(ErrorOf(mount("a", {.sourceDir = &root})), EINVAL);
    EXPECT_EQ(ErrorOf(mount("a", {.type = uio_FileSystemID{99}})), ENODEV);
    EXPECT_EQ(ErrorOf(uio_mountDir(*root.repository, {.inPath = host / "a/file"})), ENOENT);
}

TEST_F(FileSystem, FurtherTypesGetFreeIdsAndCannotDisplaceOthers)
{
    const uio_FileSystemInfo type{.name = "again", .mount = stdio_mount};
    EXPECT_EQ(ErrorOf(uio_registerFileSystem(uio_FileSystemID::Zip, type)), EEXIST);
    EXPECT_EQ(ErrorOf(uio_registerFileSystem(uio_FileSystemID::Any, {})), EINVAL);
    // Any picks a free number, where a fixed one that is taken is refused. The test removes its
    // type again because registration is not tied to the repository.
    ASSERT_EQ(uio_registerFileSystem(uio_FileSystemID::Any, type), uio_FileSystemID{16});
    EXPECT_TRUE(mount("a", {.type = uio_FileSystemID{16}}));
    EXPECT_TRUE(uio_unRegisterFileSystem(uio_FileSystemID{16}));
}

TEST_F(FileSystem, PathsResolveAgainstTheirDirectoryAndNeverLeaveItsRoot)
{
    host.write("secret", "outside");
    host.write("tree/top", "top");
    host.write("tree/save/top", "inner");
    mount("tree");
    const uio_DirHandle save = uio_openDirRelative(root, "save/").value();
    // With a root of its own, "/" means the directory itself and ".." cannot climb out of it; for
    // the plain handle both lead to the top of the repository.
    const uio_DirHandle jail = uio_openDirRelative(root, "save", uio_DirRoot::Own).value();
    const auto sizeOf = [](const uio_DirHandle& dir, std::string_view path) {
        // A failed call gives size 0, which cannot be taken for the 3 bytes of "top" or the 5 of
        // "inner".
        return uio_stat(dir, path).value_or(uio_Stat{}).st_size;
    };

    EXPECT_EQ(sizeOf(save, "./top"), 5);
    EXPECT_EQ(sizeOf(save, "../top"), 3);
    EXPECT_EQ(sizeOf(save, "/top"), 3);
    // The part before ".." need not exist, as it is cancelled before anything is looked up.
    EXPECT_EQ(sizeOf(jail, "/nowhere/../top"), 5);
    EXPECT_EQ(ErrorOf(uio_stat(jail, "../top")), ENOENT);
    EXPECT_EQ(read("../secret"), "(missing)");
    // The zero byte belongs to the name, so this must not be cut short and taken for "..".
    EXPECT_FALSE(uio_isDirectory(root, std::string_view("..\0x", 4)));
    EXPECT_EQ(ErrorOf(uio_openDirRelative(root, "top")), ENOTDIR);
    EXPECT_EQ(ErrorOf(uio_readFile(root, "top/below")), ENOTDIR);
    EXPECT_EQ(ErrorOf(uio_readFile(root, "save")), EISDIR);
    EXPECT_FALSE(uio_readFile(uio_DirHandle(), "top"));
}

TEST_F(FileSystem, MountPointsAndTheirForksAreDirectories)
{
    host.write("one/file", "one");
    mount("one", {.mountPoint = "/a/b"});
    EXPECT_EQ(read("a/b/file"), "one");
    // Mount points match by whole names, so "a/b" does not cover "a/bb".
    EXPECT_EQ(read("a/bb/file"), "(missing)");
    EXPECT_TRUE(uio_openDir(root.repository, "/"));
    // With a single mount below it, "a" is no directory yet. It becomes one when a second mount
    // makes the paths part there.
    EXPECT_EQ(ErrorOf(uio_openDirRelative(root, "a")), ENOENT);
    mount("two", {.mountPoint = "a/c"});
    EXPECT_TRUE(uio_openDirRelative(root, "a"));
}

TEST_F(FileSystem, WritingCopiesALowerFileUpAndLeavesItUnchanged)
{
    host.write("content/deep/er/old", "0123456789");
    host.write("content/deep/emptied", "text");
    mount("content", {.readOnly = true});
    // Mounted last and thus on top, so this is the layer that takes the writes.
    mount("user");

    // The stream is a temporary and closes at the end of this statement, so the text is on the
    // host before it is read back. The folders "deep/er" are made in the upper layer along the
    // way.
    ASSERT_TRUE(uio_fputs("ab", *uio_fopen(root, "deep/er/old", "r+b")));
    EXPECT_EQ(host.read("user/deep/er/old"), "ab23456789");
    EXPECT_EQ(host.read("content/deep/er/old"), "0123456789");

    // Truncating alone does not bring a lower file up; without O_CREAT the upper layer simply
    // lacks it. O_EXCL, though, does see the lower file, and "wb" makes a new one on top.
    EXPECT_EQ(ErrorOf(uio_open(root, "deep/emptied", O_WRONLY | O_TRUNC)), ENOENT);
    EXPECT_EQ(ErrorOf(uio_open(root, "deep/emptied", O_WRONLY | O_CREAT | O_EXCL)), EEXIST);
    EXPECT_TRUE(uio_fopen(root, "deep/emptied", "wb"));
    EXPECT_EQ(read("deep/emptied"), "");

    EXPECT_EQ(ErrorOf(uio_fopen(root, "nowhere/new", "wb")), ENOENT);
    EXPECT_EQ(ErrorOf(uio_fopen(root, "new", "r+")), ENOENT);
    // Appending is not offered as a mode.
    EXPECT_EQ(ErrorOf(uio_fopen(root, "new", "a")), EINVAL);
}

TEST_F(FileSystem, ReadOnlyMountsOnTopProtectTheirFilesButLetNewOnesThrough)
{
    host.write("content/teams/shipped", "content");
    host.write("user/teams/shipped", "user");
    mount("user");
    // Mounted over the writable folder. A write to "teams/shipped" below it would stay hidden
    // behind this copy, so it is refused and not passed down.
    mount("content", {.readOnly = true});

    EXPECT_EQ(ErrorOf(uio_fopen(root, "teams/shipped", "wb")), EPERM);
    EXPECT_EQ(ErrorOf(uio_replaceFile(root, "teams/shipped", {})), EPERM);
    EXPECT_EQ(ErrorOf(uio_unlink(root, "teams/shipped")), EROFS);
    EXPECT_EQ(ErrorOf(uio_rename(root, "teams/shipped", root, "moved")), EXDEV);
    EXPECT_EQ(host.read("user/teams/shipped"), "user");

    // No read-only mount has this name, so the file goes to the first writable folder beneath.
    EXPECT_TRUE(uio_replaceFile(root, "teams/mine", AsBytes("mine")));
    EXPECT_EQ(host.read("user/teams/mine"), "mine");
    EXPECT_FALSE(host.has("content/teams/mine"));
}

TEST_F(FileSystem, MakesMovesAndRemovesEntries)
{
    host.write("low/both", "low");
    host.write("high/both", "high");
    mount("low");
    mount("high");

    EXPECT_TRUE(uio_mkdir(root, "dir", S_IRWXU));
    EXPECT_EQ(ErrorOf(uio_mkdir(root, "dir", S_IRWXU)), EEXIST);
    EXPECT_TRUE(uio_copyFile(root, "both", root, "copy"));
    // Renaming does not replace a file that exists.
    EXPECT_EQ(ErrorOf(uio_rename(root, "copy", root, "both")), EEXIST);
    EXPECT_TRUE(uio_rename(root, "copy", root, "dir/moved"));
    // New files land in the upper of the two writable folders, with the contents of the file that
    // wins there.
    EXPECT_EQ(host.read("high/dir/moved"), "high");

    EXPECT_EQ(ErrorOf(uio_unlink(root, "dir")), EISDIR);
    EXPECT_EQ(ErrorOf(uio_rmdir(root, "both")), ENOTDIR);
    EXPECT_EQ(ErrorOf(uio_rmdir(root, "dir")), ENOTEMPTY);
    EXPECT_TRUE(uio_unlink(root, "dir/moved") && uio_rmdir(root, "dir"));
    // Removes the file from both folders. Otherwise the lower copy would come to light, and the
    // list would not be empty.
    EXPECT_TRUE(uio_unlink(root, "both"));
    EXPECT_THAT(uio_getDirList(root, "").value(), IsEmpty());
    EXPECT_EQ(ErrorOf(uio_unlink(root, "both")), ENOENT);
}

TEST_F(FileSystem, ListsMergeSortAndFilter)
{
    for (const char* name : {"one/a.rmp", "one/a.rmp.bak", "two/a.rmp", "two/B.RMP", "two/sub/x"})
        host.write(name, "");
    mount("one");
    mount("two");
    const auto list = [&](std::string_view pattern, match_MatchType type) {
        return uio_getDirList(root, "/", pattern, type).value();
    };

    using enum match_MatchType;
    // A name found in both folders is listed once, and capitals sort before small letters.
    // Matching heeds case as well, so the suffix ".rmp" leaves out "B.RMP".
    EXPECT_THAT(list("", Prefix), ElementsAre("B.RMP", "a.rmp", "a.rmp.bak", "sub"));
    EXPECT_THAT(list("\\.[rR][mM][pP]$", Regex), ElementsAre("B.RMP", "a.rmp"));
    EXPECT_THAT(list("a.rmp", Literal), ElementsAre("a.rmp"));
    EXPECT_THAT(list(".rmp", Suffix), ElementsAre("a.rmp"));
    EXPECT_THAT(list(".rmp", Substring), ElementsAre("a.rmp", "a.rmp.bak"));
    // A directory that does not exist gives an empty list, whereas a broken pattern is an error.
    EXPECT_THAT(uio_getDirList(root, "nowhere").value(), IsEmpty());
    EXPECT_EQ(ErrorOf(uio_getDirList(root, "", "(", Regex)), EIO);
}

TEST_F(FileSystem, AFullDiskIsReportedAndCostsAReplacedFileNothing)
{
    host.write("user/game", "precious");
    mount("user");
    const std::string large(500, 'x');
    {
        // The limit holds as long as this object lives, hence the block around it.
        const FullDisk fullDisk(100);
        EXPECT_EQ(ErrorOf(uio_replaceFile(root, "game", AsBytes(large))), EFBIG);
    }
    EXPECT_EQ(read("game"), "precious");
    // The failed attempt leaves the old text in place and no temporary file beside it.
    EXPECT_THAT(uio_getDirList(root, "").value(), ElementsAre("game"));
    EXPECT_TRUE(uio_replaceFile(root, "game", AsBytes(large)));
    EXPECT_EQ(read("game"), large);

    StreamPtr stream = uio_fopen(root, "buffered", "wb");
    const FullDisk fullDisk(100);
    // The 500 bytes fit into the stream's buffer, so writing seems to work and the failure shows
    // only on closing. Whoever writes must check the result of uio_fclose.
    EXPECT_TRUE(uio_fputs(large, *stream));
    EXPECT_FALSE(uio_fclose(std::move(stream)));
}

TEST_F(FileSystem, AReplacementClearsAwayOnlyTheTemporaryFilesOfEndedWriters)
{
    // Gets the number of a process that has surely ended. The child leaves by _exit, so it runs
    // none of the test program's cleanup, and waitpid makes sure it is gone.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const auto temporary = [](pid_t writer, const char* rest) {
        return "user/." + std::to_string(writer) + rest;
    };
    // A leftover goes only if its name is a dot, a process number, a dash, a counter and ".tmp",
    // and that process has ended. This process and its parent are running, so theirs stay; the
    // last three names do not fit the form.
    const std::pair<std::string, bool> leftovers[] = {
        {temporary(ended, "-0.tmp"), false},   {temporary(getppid(), "-3.tmp"), true},
        {temporary(getpid(), "-9.tmp"), true}, {temporary(ended, "-0.tmp.bak"), true},
        {temporary(ended, ".tmp"), true},      {"user/.-1-0.tmp", true},
    };
    for (const auto& [name, kept] : leftovers)
        host.write(name, "");
    mount("user");
    EXPECT_TRUE(uio_replaceFile(root, "game", AsBytes("saved")));
    for (const auto& [name, kept] : leftovers)
        EXPECT_EQ(host.has(name), kept) << name;
}

TEST_F(FileSystem, StreamsKeepTheirPlaceBetweenWritingAndReading)
{
    mount("user");
    const StreamPtr stream = uio_fopen(root, "file", "w+b");
    ASSERT_TRUE(uio_fprintf(*stream, "a%dc\n%s", 2, "def") && uio_fputc(0xFF, *stream));
    EXPECT_EQ(uio_ftell(*stream), 8);
    // The eight bytes are still in the stream's buffer.
    EXPECT_EQ(host.read("user/file"), "");

    ASSERT_TRUE(uio_fseek(*stream, 0, SEEK_SET));
    EXPECT_EQ(uio_fgets(5, *stream), "a2c\n");
    // Writes at offset 4, straight after a read. C streams need a seek between the two; these keep
    // one position for both.
    ASSERT_TRUE(uio_fputc('D', *stream));
    // The number is the count of characters to read, with no place set aside for an ending zero as
    // in C.
    EXPECT_EQ(uio_fgets(2, *stream), "ef");
    // The byte 0xFF comes back as 255 and must not be confused with the end of the file, which is
    // noticed only by the next read.
    EXPECT_EQ(uio_fgetc(*stream), 0xFF);
    EXPECT_FALSE(uio_feof(*stream));
    EXPECT_EQ(uio_fgets(5, *stream), std::nullopt);
    EXPECT_TRUE(uio_feof(*stream));
    EXPECT_EQ(host.read("user/file"), "a2c\nDef\xFF");

    std::array<char, 40> items{};
    // Six bytes from the end of eight leaves 6 to read: one whole item of 4, and the second meets
    // the end.
    ASSERT_TRUE(uio_fseek(*stream, -6, SEEK_END));
    EXPECT_EQ(uio_fread(items.data(), 0, 10, *stream), 0U);
    EXPECT_EQ(uio_fwrite(items.data(), 0, 10, *stream), 0U);
    EXPECT_EQ(uio_fread(items.data(), 4, 10, *stream), 1U);
    EXPECT_TRUE(uio_feof(*stream));
}

TEST_F(FileSystem, TheDiagnosticShellWorksOnTheMergedTree)
{
    host.write("user/pack.zip", BuildZip({{.name = "packed", .data = "inside"}}));
    // Runs in order up to "exit", so the last "pwd" prints nothing. The mistakes "mv a" and "fly"
    // are reported without stopping the script.
    host.write("script", "mkdir tmp\nmkdir d\ncd d\nwritetest a\nfwritetest b\nmv a c\nrm b\npwd\n"
                         "ls\ncat /packed\nexec view c /packed\nls /tmp/\nmv a\nfly\nexit\npwd\n");
    mount("user");
    // The archive lies in the folder just mounted and is opened through the repository itself, so
    // that mount has to come first.
    uio_mountDir(*root.repository, {.type = uio_FileSystemID::Zip,
                                    .sourceDir = &root,
                                    .sourcePath = "pack.zip",
                                    .readOnly = true});

    std::FILE* script = std::fopen((host / "script").c_str(), "r");
    std::FILE* output = std::fopen((host / "output").c_str(), "w");
    uio_debugInteractive(root.repository, script, output, output);
    std::fclose(script);
    // Closing writes out what is buffered, so it must come before the output is read.
    std::fclose(output);
    // For exec, "c" is named by its real path, but "packed" exists only in the archive and is
    // first copied below "tmp". The empty listing of "/tmp/" shows that the copy is gone
    // afterwards.
    EXPECT_THAT(host.read("output"),
                testing::MatchesRegex("\\[\\]d\nc\ninside\\[6 bytes\\]\n"
                                      "Executing: view /.*/user/d/c /.*/user/tmp/.*/packed\n"
                                      "Cannot execute: not supported on this platform.\n"
                                      "Invalid number of arguments.\nInvalid command.\n"));
}

} // namespace
} // namespace ovn
