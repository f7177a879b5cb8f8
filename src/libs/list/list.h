// A singly linked list that grows at its tail.

#pragma once

#include <forward_list>
#include <utility>

namespace ovn {

template <typename Value>
class List {
public:
    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    void add(Value value) { last_ = values_.insert_after(last_, std::move(value)); }

    /// Removes the first value that is equal; false when there is none.
    bool remove(const Value& value)
    {
        for (auto before = values_.before_begin(); before != last_; ++before) {
            if (*std::next(before) == value) {
                if (values_.erase_after(before) == values_.end())
                    last_ = before;
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] auto begin() const { return values_.begin(); }
    [[nodiscard]] auto end() const { return values_.end(); }

private:
    std::forward_list<Value> values_;
    typename std::forward_list<Value>::iterator last_ = values_.before_begin();
};

} // namespace ovn
