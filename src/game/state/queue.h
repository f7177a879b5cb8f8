// The list behind every collection of game objects: doubly linked, over a pool that is allocated
// once. Entries never move and their storage outlives their membership, which battles rely on.

#pragma once

#include "libs/log/log.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

namespace ovn {

/// The base of every queue entry.
template <typename Entry>
struct LINK {
    Entry* pred = nullptr;
    Entry* succ = nullptr; ///< While the entry is free: the next free one.
};

/// Walks a queue from the head. The successor is read on advancing, so entries appended on the way
/// are visited too; a loop that frees entries uses ForAllLinks.
template <typename Entry>
class QueueIterator {
public:
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;

    QueueIterator() = default;
    explicit QueueIterator(Entry* entry) : entry_(entry) {}

    Entry& operator*() const { return *entry_; }
    Entry* operator->() const { return entry_; }
    QueueIterator& operator++() { return *this = QueueIterator(entry_->succ); }
    QueueIterator operator++(int) { return std::exchange(*this, QueueIterator(entry_->succ)); }
    bool operator==(const QueueIterator&) const = default;

private:
    Entry* entry_ = nullptr;
};

template <typename Entry>
struct QUEUE {
    explicit QUEUE(std::size_t capacity)
        : pool(std::make_unique<Entry[]>(capacity)), count(capacity)
    {
        ReinitQueue(*this);
    }

    QueueIterator<Entry> begin() { return QueueIterator<Entry>(head); }
    QueueIterator<Entry> end() { return {}; }
    QueueIterator<const Entry> begin() const { return QueueIterator<const Entry>(head); }
    QueueIterator<const Entry> end() const { return {}; }
    [[nodiscard]] bool empty() const { return head == nullptr; }

    Entry* head = nullptr;
    Entry* tail = nullptr;
    Entry* free_list = nullptr;
    std::unique_ptr<Entry[]> pool;
    std::size_t count; ///< Of the pool, not of the linked entries.
};

/// Frees every entry without touching what it holds. They are handed out again in pool order.
template <typename Entry>
void ReinitQueue(QUEUE<Entry>& queue)
{
    queue.head = queue.tail = queue.free_list = nullptr;
    for (std::size_t i = queue.count; i-- > 0;)
        FreeLink(queue, queue.pool[i]);
}

/// The entry freed last, unlinked and not cleared; null when the pool is used up.
template <typename Entry>
Entry* AllocLink(QUEUE<Entry>& queue)
{
    if (!queue.free_list) {
        log_add(LogLevel::Debug, "AllocLink(): No more elements");
        return nullptr;
    }
    return std::exchange(queue.free_list, queue.free_list->succ);
}

/// Returns an unlinked entry to the pool.
template <typename Entry>
void FreeLink(QUEUE<Entry>& queue, Entry& entry)
{
    entry.succ = std::exchange(queue.free_list, &entry);
}

/// Links `entry` in front of `before`, or at the tail when that is null.
template <typename Entry>
void InsertQueue(QUEUE<Entry>& queue, Entry& entry, std::type_identity_t<Entry>* before)
{
    entry.succ = before;
    entry.pred = std::exchange(before ? before->pred : queue.tail, &entry);
    (entry.pred ? entry.pred->succ : queue.head) = &entry;
}

template <typename Entry>
void PutQueue(QUEUE<Entry>& queue, Entry& entry)
{
    InsertQueue(queue, entry, nullptr);
}

/// Unlinks `entry`, which keeps its own links and is not freed.
template <typename Entry>
void RemoveQueue(QUEUE<Entry>& queue, Entry& entry)
{
    (queue.head == &entry ? queue.head : entry.pred->succ) = entry.succ;
    (queue.tail == &entry ? queue.tail : entry.succ->pred) = entry.pred;
}

/// Links a copy of `value` at the tail; null when the pool is used up.
template <typename Entry>
Entry* AppendLink(QUEUE<Entry>& queue, Entry value = {})
{
    Entry* entry = AllocLink(queue);
    if (entry) {
        *entry = std::move(value);
        PutQueue(queue, *entry);
    }
    return entry;
}

/// Unlinks `entry` and returns it to the pool.
template <typename Entry>
void EraseLink(QUEUE<Entry>& queue, Entry& entry)
{
    RemoveQueue(queue, entry);
    FreeLink(queue, entry);
}

/// Calls `visit` for each entry from the head; it may unlink and free the one it is given.
template <typename Entry, typename Visitor>
void ForAllLinks(QUEUE<Entry>& queue, Visitor visit)
{
    for (Entry* next = queue.head; next;)
        visit(*std::exchange(next, next->succ));
}

template <typename Entry>
int CountLinks(const QUEUE<Entry>& queue)
{
    return static_cast<int>(std::distance(queue.begin(), queue.end()));
}

/// The entry at `index`, counted from the head; null when there is none.
template <typename Entry>
Entry* GetStarShipFromIndex(const QUEUE<Entry>& queue, int index)
{
    Entry* entry = queue.head;
    for (; entry && index != 0; --index)
        entry = entry->succ;
    return entry;
}

template <typename Entry>
int GetIndexFromStarShip(const QUEUE<Entry>& queue, const Entry& entry)
{
    return static_cast<int>(std::distance(queue.begin(), QueueIterator<const Entry>(&entry)));
}

} // namespace ovn
