// A temporary content directory, for fuzzing the readers that open their own files.

#pragma once

#include "libs/file/directories.h"
#include "libs/vfs/file.h"

#include <filesystem>
#include <fstream>

namespace ovn {

class ContentDirectory {
public:
    ContentDirectory()
    {
        if (!mkdtemp(path_.data()))
            std::abort();
        uio_init();
        const auto repository = uio_openRepository();
        uio_mountDir(*repository, {.inPath = path_});
        contentDir = *uio_openDir(repository, "/");
    }

    ~ContentDirectory() { std::filesystem::remove_all(path_); }

    void write(const char* name, std::string_view contents) const
    {
        // Some file systems flush a file to the disk when it is overwritten.
        const std::string path = path_ + '/' + name;
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << contents;
    }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "orvanta-fuzz-XXXXXX";
};

} // namespace ovn
