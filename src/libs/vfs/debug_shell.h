// A small command shell over a repository, to be called from a debugger when a file is not where
// it should be: cat, cd, exec, exit, fwritetest, ls, mem, mkdir, mount, mv, pwd, rm, rmdir, stat
// and writetest.

#pragma once

#include "libs/vfs/repository.h"

namespace ovn {

/// Runs commands until "exit" or the end of `in`.
void uio_debugInteractive(const std::shared_ptr<uio_Repository>& repository, std::FILE* in,
                          std::FILE* out, std::FILE* err);

} // namespace ovn
