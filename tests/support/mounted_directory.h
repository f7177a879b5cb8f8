// A temporary directory that stands in for the game's directories for one test.

#pragma once

#include "libs/vfs/repository.h"
#include "support/temporary_directory.h"

namespace ovn {

/// Mounted writable at the root of a fresh repository, which `contentDir`, `configDir`, `saveDir`
/// and `meleeDir` all name. Forgets the resource index's keys when it goes.
class MountedDirectory : public TemporaryDirectory {
public:
    MountedDirectory();
    ~MountedDirectory();

    MountedDirectory(const MountedDirectory&) = delete;
    MountedDirectory& operator=(const MountedDirectory&) = delete;

    [[nodiscard]] const uio_DirHandle& root() const { return root_; }

    /// Lays an archive, named by its path in the repository, over everything else.
    uio_MountHandle* mountArchive(std::string_view name, std::string_view mountPoint = "/") const;

private:
    uio_DirHandle root_;
};

} // namespace ovn
