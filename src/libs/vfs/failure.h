// Setting errno and returning in one statement, for each kind of result.

#pragma once

#include <cerrno>
#include <cstddef>
#include <optional>

namespace ovn::vfs {

inline bool Refuse(int error)
{
    errno = error;
    return false;
}

inline std::nullopt_t NoResult(int error)
{
    errno = error;
    return std::nullopt;
}

inline std::nullptr_t NoHandle(int error)
{
    errno = error;
    return nullptr;
}

} // namespace ovn::vfs
