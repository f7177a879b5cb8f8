// What keeps two machines computing the same battle. Every input takes effect a fixed number of
// frames after it was made, by when it has reached the peer; and each frame's checksum is kept
// until the peer's has arrived. Neither machine can be more than that delay and one frame ahead.

#pragma once

#include "game/battle/input_source.h"

#include <vector>

namespace ovn {

/// One side's inputs that have been made and not yet used.
class BattleInputBuffer {
public:
    /// Begins with `delay` frames in which no key is held.
    BattleInputBuffer() : BattleInputBuffer(0) {}
    explicit BattleInputBuffer(std::uint32_t delay) : ring_(2 * delay + 2), size_(delay) {}

    /// False when the ring is full, which no honest peer causes.
    bool push(BattleInput input);
    std::optional<BattleInput> pop();

private:
    std::vector<BattleInput> ring_;
    std::size_t first_ = 0;
    std::size_t size_;
};

/// One machine's checksums of the frames around the current one.
class ChecksumBuffer {
public:
    ChecksumBuffer() : ChecksumBuffer(0) {}
    explicit ChecksumBuffer(std::uint32_t delay) : ring_(2 * delay + 2) {}

    std::uint32_t& operator[](std::uint32_t frame) { return ring_[frame % ring_.size()]; }

private:
    std::vector<std::uint32_t> ring_;
};

struct Lockstep {
    std::uint32_t inputDelay = 0; ///< 0 without a peer.
    std::array<BattleInputBuffer, kSideCount> inputs;
    ChecksumBuffer localChecksums;
};

inline Lockstep lockstep;

} // namespace ovn
