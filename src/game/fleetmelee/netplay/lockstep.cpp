/*
 * Hands out a side's inputs in the order they were made, from a ring whose `size_` tells full from
 * empty.
 */
#include "game/fleetmelee/netplay/lockstep.h"

#include "libs/log/log.h"

namespace ovn {

bool BattleInputBuffer::push(BattleInput input)
{
    if (size_ == ring_.size()) {
        log_add(LogLevel::Error, "NETPLAY:     battleInputBuffer full.\n");
        return false;
    }
    // With a delay of 2, the first push fills slot 2 of 6.
    ring_[(first_ + size_++) % ring_.size()] = input;
    return true;
}

std::optional<BattleInput> BattleInputBuffer::pop()
{
    if (size_ == 0)
        return std::nullopt;
    const BattleInput input = ring_[first_];
    first_ = (first_ + 1) % ring_.size();
    --size_;
    return input;
}

} // namespace ovn
