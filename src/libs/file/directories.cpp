/*
 * Answers by really opening the file; the stream is dropped at once.
 */
#include "libs/file/directories.h"

#include "libs/vfs/stream.h"

namespace ovn {

bool fileExists2(const uio_DirHandle& dir, std::string_view name)
{
    return uio_fopen(dir, name, "rb") != nullptr;
}

} // namespace ovn
