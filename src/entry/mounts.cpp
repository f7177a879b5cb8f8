/*
 * Builds the game's file tree in one uio repository and opens the directory handles kept for the
 * configuration, content, team and save directories. Host paths come from the caller, an
 * environment variable or a built-in default, and are expanded before they are mounted. The shared
 * `mounts` holds the repository, the configuration path and the content mount, which serves later
 * steps as an anchor. So initIO() has to come first, the configuration directory before the
 * player's other directories, and the content before the shadow archives.
 */
#include "entry/mounts.h"

#include "game/shell/content.h"
#include "libs/file/directories.h"
#include "libs/log/log.h"
#include "libs/platform/host_path.h"
#include "libs/vfs/dir_list.h"
#include "libs/vfs/file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace ovn {
namespace {

// Matches names that end in .zip or .ovn in any mix of case: "Base.ZIP" fits, "base.zip.bak" does
// not.
constexpr const char* kArchivePattern = "\\.([zZ][iI][pP]|[oO][vV][nN])$";

struct Mounts {
    std::shared_ptr<uio_Repository> repository;
    std::string configPath;
    uio_MountHandle* content = nullptr;
};

Mounts mounts;

const char* LastError()
{
    return std::strerror(errno);
}

// Empty stays empty, since a lone slash would turn the working directory into the root.
std::string WithSlash(const std::string& path)
{
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

enum class Access : bool { ReadOnly, Writable };

uio_MountHandle* MountOnTop(const std::string& hostPath, std::string_view mountPoint, Access access)
{
    return uio_mountDir(
        *mounts.repository,
        {.mountPoint = mountPoint, .inPath = hostPath, .readOnly = access == Access::ReadOnly});
}

uio_DirHandle OpenOrDie(std::string_view path, const char* purpose)
{
    const std::optional<uio_DirHandle> dir = uio_openDir(mounts.repository, path);
    if (!dir)
        log_fatal("Fatal error: Could not open %s dir: %s", purpose, LastError());
    return *dir;
}

// Mounts the archives found directly in `dir` at `mountPoint`, above or below the mount
// `relative`. A missing list counts as empty, and an archive that fails is logged and passed over,
// so one bad file does not keep the others out.
void mountDirZips(const uio_DirHandle& dir, std::string_view mountPoint, uio_MountPosition position,
                  const uio_MountHandle* relative)
{
    const std::optional<uio_DirList> archives =
        uio_getDirList(dir, "", kArchivePattern, match_MatchType::Regex);
    for (const std::string& name : archives.value_or(uio_DirList())) {
        const uio_MountOptions options = {.mountPoint = mountPoint,
                                          .type = uio_FileSystemID::Zip,
                                          .sourceDir = &dir,
                                          .sourcePath = name,
                                          .readOnly = true,
                                          .position = position,
                                          .relative = relative};
        if (!uio_mountDir(*mounts.repository, options))
            log_add(LogLevel::Warning, "Warning: Could not mount '%s': %s.", name.c_str(),
                    LastError());
    }
}

std::string VariableOr(const char* variable, const char* fallback)
{
    const char* const value = std::getenv(variable);
    return value ? value : fallback;
}

/// Creates one of the player's directories, and leaves its full path in `variable` for later paths
/// to refer to.
std::string MakePlayerDirectory(const std::string& path, const char* variable)
{
    const std::optional<std::string> expanded = expandPath(path);
    if (!expanded)
        log_fatal("Fatal error: Invalid path to config files.");
    // Must come before later paths are expanded: "%OVN_CONFIG_DIR%/save/" finds its directory
    // through this variable. The 1 replaces an older value.
    setenv(variable, expanded->c_str(), 1);
    if (!mkdirhier(*expanded))
        log_exit(EXIT_FAILURE);
    return *expanded;
}

/// A directory outside the configuration directory is mounted at `privateMountPoint`.
uio_DirHandle OpenPlayerDirectory(const std::string& hostPath, std::string_view privateMountPoint,
                                  const char* purpose)
{
    // The closing slash keeps a neighbour out: "/cfg/ovn2/" does not start with "/cfg/ovn/".
    const std::string inside = WithSlash(mounts.configPath);
    // The remainder keeps its leading slash, so "/cfg/ovn/save/" under "/cfg/ovn/" opens as
    // "/save/" in the tree, where the configuration directory is mounted at the root.
    if (hostPath.starts_with(inside))
        return OpenOrDie(hostPath.substr(inside.size() - 1), purpose);
    if (!MountOnTop(hostPath, privateMountPoint, Access::Writable))
        log_fatal("Fatal error: Could not open %s dir: %s", purpose, LastError());
    return OpenOrDie(privateMountPoint, purpose);
}

// A given path is the sole candidate; without one, four places are tried in order, the empty one
// being the working directory. A place counts as content when it holds a file named "version".
std::string FindContent(const std::optional<std::string>& path)
{
    using Paths = std::vector<std::string>;
    for (const std::string& candidate :
         path ? Paths{*path} : Paths{"../content/", "", "content", "../../content"}) {
        const std::string marker = WithSlash(candidate) + "version";
        if (marker.size() >= PATH_MAX) {
            log_add(LogLevel::Warning, "Warning: path '%s' is ignored because it is too long.",
                    candidate.c_str());
        } else if (fileExists(marker)) {
            return candidate;
        }
    }
    log_fatal("Fatal error: Could not find content.");
}

// Gives null on failure, which makes prepareContentDir() leave out the add-on archives altogether.
uio_MountHandle* MountAddonDirectory(const std::string& path)
{
    log_add(LogLevel::Debug, "Using '%s' as addon dir.", path.c_str());
    const std::optional<std::string> expanded = expandPath(path);
    uio_MountHandle* const mount =
        expanded ? MountOnTop(*expanded, "addons", Access::ReadOnly) : nullptr;
    if (!mount) {
        log_add(LogLevel::Warning,
                "Warning: Could not mount addon directory: %s;\n\t'--addon' options are ignored.",
                LastError());
    }
    return mount;
}

void MountAddonArchives(const uio_MountHandle* anchor)
{
    const std::optional<uio_DirHandle> addons = OpenAddonsDir();
    if (!addons)
        return;
    // Mounted before the list is read, so that directories these archives bring to "addons" can be
    // counted as packs.
    mountDirZips(*addons, "addons", uio_MountPosition::Below, anchor);

    uio_DirList packs = uio_getDirList(*addons, "").value_or(uio_DirList());
    // Leaves out names starting with a dot and anything that is no directory, since a pack is
    // opened as one below.
    std::erase_if(packs, [&](const std::string& name) {
        return name.starts_with('.') || !uio_isDirectory(*addons, name);
    });
    log_add(LogLevel::Info, "%zu available addon pack%s.", packs.size(),
            packs.size() == 1 ? "" : "s");

    for (int number = 0; const std::string& name : packs) {
        log_add(LogLevel::Info, "    %d. %s", ++number, name.c_str());
        if (const std::optional<uio_DirHandle> pack = uio_openDirRelative(*addons, name)) {
            mountDirZips(*pack, "addons/" + name, uio_MountPosition::Below, anchor);
        } else {
            log_add(LogLevel::Warning, "Warning: directory 'addons/%s' not found; addon skipped.",
                    name.c_str());
        }
    }
}

} // namespace

void initIO()
{
    uio_init();
    mounts.repository = uio_openRepository();
}

void prepareConfigDir(const std::optional<std::string>& path)
{
    constexpr const char* kVariable = "OVN_CONFIG_DIR";
    mounts.configPath =
        MakePlayerDirectory(path.value_or(VariableOr(kVariable, "%APPDATA%/ovn/")), kVariable);
    log_add(LogLevel::Debug, "Using config dir '%s'", mounts.configPath.c_str());
    // Comes before the content, which is later mounted over it at the same root.
    if (!MountOnTop(mounts.configPath, "/", Access::Writable))
        log_fatal("Fatal error: Could not mount config dir: %s", LastError());
    configDir = OpenOrDie("/", "config");
}

void prepareContentDir(const std::optional<std::string>& path,
                       const std::optional<std::string>& addonPath)
{
    const std::optional<std::string> expanded = expandPath(FindContent(path));
    if (!expanded)
        log_fatal("Fatal error: Could not expand path to content directory: %s", LastError());
    baseContentPath = *expanded;
    log_add(LogLevel::Debug, "Using '%s' as base content dir.", baseContentPath.c_str());

    // Kept as the anchor that packages go below and shadow archives above.
    mounts.content = MountOnTop(baseContentPath, "/", Access::ReadOnly);
    if (!mounts.content)
        log_fatal("Fatal error: Could not mount content dir: %s", LastError());
    contentDir = OpenOrDie("/", "content");

    // A missing /packages is no error. Placing the archives below the content lets a loose file
    // win over a packed one of the same name.
    if (const std::optional<uio_DirHandle> packages = uio_openDir(mounts.repository, "/packages"))
        mountDirZips(*packages, "/", uio_MountPosition::Below, mounts.content);
    if (const auto* anchor = addonPath ? MountAddonDirectory(*addonPath) : mounts.content)
        MountAddonArchives(anchor);
}

void prepareMeleeDir()
{
    constexpr const char* kVariable = "OVN_MELEE_DIR";
    const std::string path =
        MakePlayerDirectory(VariableOr(kVariable, "%OVN_CONFIG_DIR%/teams/"), kVariable);
    meleeDir = OpenPlayerDirectory(path, "/.teams", "melee teams");
}

void prepareSaveDir()
{
    constexpr const char* kVariable = "OVN_SAVE_DIR";
    const std::string path =
        MakePlayerDirectory(VariableOr(kVariable, "%OVN_CONFIG_DIR%/save/"), kVariable);
    log_add(LogLevel::Debug, "Saved games are kept in %s.", path.c_str());
    saveDir = OpenPlayerDirectory(path, "/.save", "save");
}

void prepareShadowAddons(const std::vector<std::string>& addons)
{
    // An add-on without shadow content is passed over silently. The archives of the others go
    // above the content mount, so their files hide those of the same name there.
    for (const std::string& name : addons) {
        if (const auto shadow =
                uio_openDirRelative(contentDir, "addons/" + name + "/shadow-content")) {
            log_add(LogLevel::Debug, "Mounting shadow content of '%s' addon", name.c_str());
            mountDirZips(*shadow, "/", uio_MountPosition::Above, mounts.content);
        }
    }
}

void uninitIO()
{
    // Handles are let go before the repository they belong to, and `mounts` is emptied before the
    // library itself shuts down.
    configDir = contentDir = saveDir = meleeDir = {};
    uio_closeRepository(mounts.repository);
    mounts = {};
    uio_unInit();
}

} // namespace ovn
