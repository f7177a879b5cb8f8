/*
 * Checks which host file answers for a name in the mounted file tree and where saved games land,
 * using real files and archives in a temporary directory. Tests lay out files and then call
 * `start`, which runs the mounting steps in a fixed order, and call it again after a change on
 * disk. The mounts are global state, so `start` tears down the previous ones first and the
 * destructor the last.
 */
#include "entry/mounts.h"
#include "game/shell/content.h"
#include "libs/file/directories.h"
#include "libs/platform/host_path.h"
#include "libs/resource/resource.h"
#include "libs/resource/settings.h"
#include "libs/vfs/file.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace ovn {
namespace {

/// Works in a directory of its own, so that all paths can be relative.
class Mounts : public testing::Test {
protected:
    Mounts()
    {
        std::filesystem::current_path(home.path());
        home.write("content/version", "");
    }

    ~Mounts() override
    {
        stop();
        std::filesystem::current_path(previousDirectory_);
    }

    void start(const char* saveDirectory = nullptr)
    {
        stop();
        if (saveDirectory)
            setenv("OVN_SAVE_DIR", saveDirectory, 1);
        initIO();
        prepareConfigDir("config");
        prepareContentDir(std::nullopt, "extra");
        prepareMeleeDir();
        prepareSaveDir();
        prepareShadowAddons({"absent", "mod"});
    }

    static void stop()
    {
        unsetenv("OVN_SAVE_DIR");
        unsetenv("OVN_MELEE_DIR");
        UninitResourceSystem();
        if (contentDir.repository)
            uninitIO();
    }

    // Paths are relative to `home`. The archive's name needs a folder in it, because the part
    // before the last slash is created as a directory. A failed assertion leaves this helper but
    // not the calling test.
    void zip(const std::string& archive, const std::string& member, const std::string& contents,
             const std::string& level)
    {
        home.write("staging/" + member, contents);
        home.makeDirectory(archive.substr(0, archive.rfind('/')));
        ASSERT_EQ(home.run("cd staging && zip -q " + level + " ../" + archive + " " + member), 0);
    }

    static std::string read(std::string_view name)
    {
        const auto bytes = uio_readFile(contentDir, name);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "missing";
    }

    TemporaryDirectory home;

private:
    // Initialised before the constructor's body changes directory, so it holds the place to return
    // to.
    std::filesystem::path previousDirectory_ = std::filesystem::current_path();
};

TEST_F(Mounts, EachLayerHidesThoseBelowIt)
{
    // Ordered from the top layer to the bottom one. Of two packages the later name wins, so b.OVN
    // hides a.zip.
    const std::string layers[] = {"extra/mod/shadow-content/shadow.zip", "content/file",
                                  "content/packages/b.OVN", "content/packages/a.zip",
                                  "config/file"};
    // The path tells which layer answered. The run of dots gives -9 something to compress, while
    // -0 stores the member as it is.
    const auto contentsOf = [](const std::string& layer) { return layer + std::string(200, '.'); };
    for (const std::string& layer : layers) {
        if (layer.ends_with("file"))
            home.write(layer, contentsOf(layer));
        else
            zip(layer, "file", contentsOf(layer), layer.ends_with("OVN") ? "-0" : "-9");
    }
    for (const std::string& layer : layers) {
        start();
        EXPECT_EQ(read("file"), contentsOf(layer));
        // With the top layer gone, the next one in the list must answer after the remount.
        home.remove(layer);
    }
}

TEST_F(Mounts, AnAddonOverridesKeysUnlessAnEarlierOneIsMissing)
{
    zip("content/packages/base.ovn", "base.rmp", "greeting = STRING:base", "-9");
    zip("extra/packed.zip", "mod/mod.RMP", "greeting = STRING:mod", "-9");
    start();
    EXPECT_EQ(loadIndices(contentDir), 1);
    // The absent add-on ends the list early: `mod` comes after it and is not applied, so the base
    // string stays.
    prepareAddons({"absent", "mod"});
    EXPECT_EQ(res_GetString("greeting"), "base");
    prepareAddons({"mod"});
    EXPECT_EQ(res_GetString("greeting"), "mod");
}

TEST_F(Mounts, SavedGamesReachTheHostAndNeverTheContent)
{
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "config/save/game"},
        {"%OVN_CONFIG_DIR%/deep/er", "config/deep/er/game"},
        {"config-elsewhere/", "config-elsewhere/game"},
    };
    for (const auto& [variable, hostFile] : cases) {
        start(variable);
        ASSERT_TRUE(uio_replaceFile(saveDir, "game", AsBytes("saved")));
        EXPECT_EQ(home.read(hostFile), "saved") << hostFile;
    }
    // `ls -A` shows hidden files too, so anything a save left beside the constructor's marker file
    // would fail here.
    EXPECT_EQ(home.run("test \"$(ls -A content)\" = version"), 0);
}

TEST_F(Mounts, TheWorkingDirectoryIsTriedBeforeItsContentFolder)
{
    home.write("version", "");
    start();
    EXPECT_EQ(baseContentPath, home.path() + "/");
}

TEST_F(Mounts, PathsAreExpanded)
{
    setenv("HOME", "/home/pilot", 1);
    unsetenv("APPDATA");
    unsetenv("USERPROFILE");
    // In the first path the double slash collapses, backslashes count as separators, `.` is
    // dropped and `c/..` cancels out, which leaves a/b/. An unset variable becomes nothing, but
    // climbing above the root or an unclosed percent sign gives no path.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"~/a//b\\.\\c/../", "/home/pilot/a/b/"},
        {"%OVN_UNSET%/name", "/name"},
        {"%APPDATA%/ovn/", home / "userdata/ovn/"},
        {"/a/..", "/"},
        {"/..", std::nullopt},
        {"~pilot", std::nullopt},
        {"100%", std::nullopt},
        {std::string(5000, 'x'), std::nullopt},
    };
    for (const auto& [path, expanded] : cases)
        EXPECT_EQ(expandPath(path), expanded) << path;
}

} // namespace
} // namespace ovn
