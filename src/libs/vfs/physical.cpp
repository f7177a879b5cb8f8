/*
 * Keeps the table of file system types and gives the refusing defaults for operations that a type
 * does not support. Start-up registers the built-in types through the same call as custom ones,
 * and mounting later looks a type up by id to get its mount function. The table is shared, so the
 * public calls lock it before they touch it.
 */
#include "libs/vfs/physical.h"

#include "libs/vfs/failure.h"
#include "libs/vfs/lock.h"

#include <array>
#include <cstring>
#include <map>

namespace ovn {

using namespace vfs;

namespace {

struct DefaultFileSystem {
    uio_FileSystemID id;
    const char* name;
    decltype(uio_FileSystemInfo::mount) mount;
};

constexpr std::array kDefaultFileSystems{
    DefaultFileSystem{.id = uio_FileSystemID::Stdio, .name = "stdio", .mount = stdio_mount},
    DefaultFileSystem{.id = uio_FileSystemID::Zip, .name = "zip", .mount = zip_mount},
};

constexpr int kFirstCustomID = 16;

std::map<uio_FileSystemID, uio_FileSystemInfo>& Registry()
{
    // It is never destroyed, so it can still be used while other static objects are being torn
    // down.
    static auto& registry = *new std::map<uio_FileSystemID, uio_FileSystemInfo>;
    return registry;
}

// The caller must hold the lock until the id is taken. With 16 and 17 in use this gives 18, and an
// id that was unregistered is given out again.
uio_FileSystemID FirstFreeID()
{
    int id = kFirstCustomID;
    while (Registry().contains(uio_FileSystemID{id}))
        ++id;
    return uio_FileSystemID{id};
}

} // namespace

std::optional<std::size_t> uio_Handle::write(ByteSpan /*bytes*/)
{
    return NoResult(ENOSYS);
}

bool uio_Handle::commit()
{
    return Refuse(ENOSYS);
}

bool uio_PRoot::makeDirectory(const std::string& /*path*/, mode_t /*mode*/)
{
    return Refuse(ENOSYS);
}

bool uio_PRoot::removeDirectory(const std::string& /*path*/)
{
    return Refuse(ENOSYS);
}

bool uio_PRoot::removeFile(const std::string& /*path*/)
{
    return Refuse(ENOSYS);
}

bool uio_PRoot::rename(const std::string& /*from*/, const std::string& /*to*/)
{
    return Refuse(ENOSYS);
}

std::optional<uio_FileSystemID> uio_registerFileSystem(uio_FileSystemID id, uio_FileSystemInfo info)
{
    const auto lock = Lock();
    if (!info.mount)
        return NoResult(EINVAL);
    if (id == uio_FileSystemID::Any)
        id = FirstFreeID();
    // An existing entry is left as it was, since emplace does not replace.
    if (!Registry().emplace(id, std::move(info)).second)
        return NoResult(EEXIST);
    return id;
}

bool uio_unRegisterFileSystem(uio_FileSystemID id)
{
    const auto lock = Lock();
    return Registry().erase(id) > 0 || Refuse(EINVAL);
}

std::optional<uio_FileSystemInfo> uio_getFileSystemInfo(uio_FileSystemID id)
{
    const auto lock = Lock();
    const auto found = Registry().find(id);
    if (found == Registry().end())
        return NoResult(ENODEV);
    // The caller gets a copy, which stays valid when the type is unregistered after the lock is
    // gone.
    return found->second;
}

void uio_init()
{
    for (const auto& [id, name, mount] : kDefaultFileSystems) {
        // A failure only prints a warning, and the remaining types are still registered.
        if (!uio_registerFileSystem(id, {.name = name, .mount = mount}))
            std::fprintf(stderr, "Warning: Default file system '%s' is already registered.\n",
                         name);
    }
}

void uio_unInit()
{
    for (const DefaultFileSystem& type : kDefaultFileSystems) {
        if (!uio_unRegisterFileSystem(type.id))
            std::fprintf(stderr, "Could not unregister '%s' file system: %s\n", type.name,
                         std::strerror(errno));
    }
}

} // namespace ovn
