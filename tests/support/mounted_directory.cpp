/*
 * Points the game's global directory handles at a temporary directory, through a repository that
 * lives as long as the object.
 */
#include "support/mounted_directory.h"

#include "libs/file/directories.h"
#include "libs/resource/resource.h"

namespace ovn {

MountedDirectory::MountedDirectory() : root_{.repository = uio_openRepository()}
{
    uio_init();
    uio_mountDir(*root_.repository, {.inPath = path()});
    contentDir = configDir = saveDir = meleeDir = root_;
}

MountedDirectory::~MountedDirectory()
{
    UninitResourceSystem();
    // These globals outlive the object, so they must let go of the repository before it is closed
    // below.
    contentDir = configDir = saveDir = meleeDir = {};
    uio_closeRepository(root_.repository);
    uio_unInit();
}

uio_MountHandle* MountedDirectory::mountArchive(std::string_view name,
                                                std::string_view mountPoint) const
{
    // The name is looked up through root_, so the archive must be written there before this call.
    return uio_mountDir(*root_.repository, {.mountPoint = mountPoint,
                                            .type = uio_FileSystemID::Zip,
                                            .sourceDir = &root_,
                                            .sourcePath = name,
                                            .readOnly = true});
}

} // namespace ovn
