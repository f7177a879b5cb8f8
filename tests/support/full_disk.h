// Makes writes fail, as they do on a full disk.

#pragma once

#include <sys/resource.h>

#include <csignal>

namespace ovn {

/// For as long as it lasts, no file can grow past `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &normal_);
        const rlimit tight{.rlim_cur = bytes, .rlim_max = normal_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &normal_); }

private:
    rlimit normal_{};
};

} // namespace ovn
