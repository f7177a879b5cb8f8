/*
 * Bounds-checked reading and writing of a byte vector; a read gives a view into the vector, and a
 * write that lengthens it may move the storage.
 */
#include "game/adventure/records/state_file.h"

#include <algorithm>

namespace ovn {

ByteSpan STATE_FILE::from(std::uint64_t offset) const
{
    return offset < data.size() ? ByteSpan(data).subspan(offset) : ByteSpan();
}

bool STATE_FILE::write(std::uint64_t offset, ByteSpan bytes)
{
    const std::uint64_t end = offset + bytes.size();
    if (end > kMaxLength)
        return false;
    if (end > data.size())
        data.resize(end);
    std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
}

} // namespace ovn
