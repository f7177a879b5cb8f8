/*
 * Finds add-on packs under the content directory and loads the resource indexes in each, with
 * prepareAddons calling loadAddon for one name after another, so that a later pack overrides an
 * earlier one.
 */
#include "game/shell/content.h"

#include "libs/file/directories.h"
#include "libs/log/log.h"
#include "libs/resource/resource.h"
#include "libs/vfs/dir_list.h"

namespace ovn {

std::optional<uio_DirHandle> OpenAddonsDir()
{
    std::optional<uio_DirHandle> addons = uio_openDirRelative(contentDir, "addons");
    if (!addons) {
        log_add(LogLevel::Warning, "Warning: There's no 'addons' directory in the 'content' "
                                   "directory;\n\t'--addon' options are ignored.");
    }
    return addons;
}

int loadIndices(const uio_DirHandle& dir)
{
    // Matches names that end in .rmp in either case; a directory that gives no list counts as
    // empty, and the result is 0.
    const uio_DirList indexes =
        uio_getDirList(dir, "", "\\.[rR][mM][pP]$", match_MatchType::Regex).value_or(uio_DirList());
    for (const std::string& name : indexes) {
        log_add(LogLevel::Debug, "Loading resource index '%s'", name.c_str());
        LoadResourceIndex(dir, name);
    }
    return static_cast<int>(indexes.size());
}

bool loadAddon(const std::string& name)
{
    const std::optional<uio_DirHandle> addons = OpenAddonsDir();
    if (!addons)
        return false;
    const std::optional<uio_DirHandle> pack = uio_openDirRelative(*addons, name);
    if (!pack)
        log_add(LogLevel::Warning, "Warning: Addon '%s' not found", name.c_str());
    return pack && loadIndices(*pack) > 0;
}

void prepareAddons(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        log_add(LogLevel::Info, "Loading addon '%s'", name.c_str());
        // Stops at the first failure, which includes a pack without an index, so the packs named
        // after it are not loaded.
        if (!loadAddon(name))
            return;
    }
}

} // namespace ovn
