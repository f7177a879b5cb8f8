// A priority queue from which any value can be removed, not only the first.

#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace ovn {

/// `Before(a, b)` says whether a comes out before b.
template <typename Value, typename Before = std::less<>>
class Heap {
public:
    [[nodiscard]] bool empty() const { return values_.empty(); }
    [[nodiscard]] std::size_t count() const { return values_.size(); }
    [[nodiscard]] const Value& first() const { return values_.front(); }

    void add(Value value)
    {
        values_.push_back(std::move(value));
        std::ranges::push_heap(values_, After);
    }

    Value pop()
    {
        std::ranges::pop_heap(values_, After);
        Value value = std::move(values_.back());
        values_.pop_back();
        return value;
    }

    template <typename Predicate>
    void removeIf(Predicate unwanted)
    {
        if (std::erase_if(values_, unwanted) > 0)
            std::ranges::make_heap(values_, After);
    }

    void clear() { values_.clear(); }

private:
    static bool After(const Value& a, const Value& b) { return Before{}(b, a); }

    std::vector<Value> values_;
};

} // namespace ovn
