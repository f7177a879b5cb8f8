// A table from texts to values. It stands in for unordered_map because its order is the same on
// every machine and library, and that order is the order of the lines in the settings files.

#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ovn {

constexpr std::uint32_t HashText(std::string_view text)
{
    std::uint32_t hash = 0;
    // The bytes are sign-extended; the order of written settings depends on it.
    for (const char byte : text)
        hash = std::rotl(hash, 4) ^ static_cast<std::uint32_t>(static_cast<std::int8_t>(byte));
    return hash ^ (hash >> 10) ^ (hash >> 20);
}

/// A value does not move for as long as it is in the table.
template <typename Value>
class CharHashTable {
public:
    CharHashTable() { resize(); }

    [[nodiscard]] std::size_t count() const { return count_; }

    Value* find(std::string_view key)
    {
        Chain& chain = chainOf(key);
        const auto found = std::ranges::find(chain, key, &Entry::key);
        return found == chain.end() ? nullptr : &found->value;
    }

    /// False, with the old value kept, when the key is there already.
    bool add(std::string_view key, Value value)
    {
        if (find(key))
            return false;
        chainOf(key).push_front({std::string(key), std::move(value)});
        if (++count_ * 100 > buckets_.size() * kMaxFillPercent)
            resize();
        return true;
    }

    bool remove(std::string_view key)
    {
        if (chainOf(key).remove_if([key](const Entry& entry) { return entry.key == key; }) == 0)
            return false;
        if (--count_ * 100 < buckets_.size() / 2 * kMinFillPercent)
            resize();
        return true;
    }

    /// Calls `visit(key, value)` for each entry, bucket by bucket.
    template <typename Visitor>
    void forEach(Visitor visit) const
    {
        for (const Chain& chain : buckets_) {
            for (const Entry& entry : chain)
                visit(std::string_view(entry.key), entry.value);
        }
    }

private:
    struct Entry {
        std::string key;
        Value value;
    };
    using Chain = std::forward_list<Entry>;

    static constexpr std::size_t kMinFillPercent = 85; ///< Of half the buckets.
    static constexpr std::size_t kMaxFillPercent = 90;
    static constexpr std::size_t kFewestEntries = 4;

    Chain& chainOf(std::string_view key) { return buckets_[HashText(key) & (buckets_.size() - 1)]; }

    void resize()
    {
        const std::size_t entries = std::max(count_, kFewestEntries);
        const std::size_t needed = (entries * 100 + kMaxFillPercent - 1) / kMaxFillPercent;
        for (Chain& old : std::exchange(buckets_, std::vector<Chain>(std::bit_ceil(needed)))) {
            while (!old.empty()) {
                Chain& chain = chainOf(old.front().key);
                chain.splice_after(chain.before_begin(), old, old.before_begin());
            }
        }
    }

    std::vector<Chain> buckets_;
    std::size_t count_ = 0;
};

} // namespace ovn
