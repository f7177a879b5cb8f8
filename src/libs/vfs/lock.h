// The one lock of the file system. Every public call takes it, so that the game thread and the
// sound decoder can share mounts and read from one archive.

#pragma once

#include <mutex>

namespace ovn::vfs {

[[nodiscard]] inline std::unique_lock<std::recursive_mutex> Lock()
{
    static auto& mutex = *new std::recursive_mutex;
    return std::unique_lock(mutex);
}

} // namespace ovn::vfs
