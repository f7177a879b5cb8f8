// A host path for a file of the repository, for handing to another program.

#pragma once

#include "libs/vfs/repository.h"

namespace ovn {

/// Removes the temporary copy, if one was needed, when it goes.
class uio_StdioAccess {
public:
    /// A file that lies in an archive is copied into a new directory below `tempDir`.
    uio_StdioAccess(const uio_DirHandle& dir, std::string_view path, uio_DirHandle tempDir);
    ~uio_StdioAccess();

    uio_StdioAccess(const uio_StdioAccess&) = delete;
    uio_StdioAccess& operator=(const uio_StdioAccess&) = delete;

    /// Nothing, with errno set, when the file is missing or could not be copied.
    [[nodiscard]] const std::optional<std::string>& hostPath() const { return hostPath_; }

private:
    uio_DirHandle tempDir_;
    std::string copy_;
    std::optional<std::string> hostPath_;
};

} // namespace ovn
