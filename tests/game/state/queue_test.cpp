/*
 * Exercises a doubly linked queue whose entries come from a pool of fixed size. Entries are
 * allocated, linked and erased by pointer, and Values reads the list in both directions after
 * changes. The second test follows the pool itself: what happens when it is full, and in which
 * order entries come back.
 */
#include "game/state/queue.h"

#include <gmock/gmock.h>

#include <vector>

namespace ovn {
namespace {

using testing::ElementsAre;

struct Entry : LINK<Entry> {
    int value = 0;
};

// Walks both ways, so that a stale backward link shows too.
std::vector<int> Values(const QUEUE<Entry>& queue)
{
    std::vector<int> forward;
    for (const Entry& entry : queue)
        forward.push_back(entry.value);
    std::vector<int> backward;
    for (const Entry* entry = queue.tail; entry; entry = entry->pred)
        backward.insert(backward.begin(), entry->value);
    EXPECT_EQ(forward, backward);
    return forward;
}

TEST(Queue, LinksStaySoundThroughInsertionAndRemovalAtEveryPosition)
{
    QUEUE<Entry> queue(4);
    Entry* last = AppendLink(queue, {.value = 3});
    for (const int value : {1, 2}) {
        Entry* entry = AllocLink(queue);
        entry->value = value;
        // Inserts before last, so 1 and then 2 end up in front of 3.
        InsertQueue(queue, *entry, last);
    }
    AppendLink(queue, {.value = 4});
    EXPECT_THAT(Values(queue), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(GetIndexFromStarShip(queue, *last), 2);
    EXPECT_EQ(GetStarShipFromIndex(queue, 4), nullptr);

    // Erases the entry being visited, which the walk must survive. That removes the head, an inner
    // entry and the tail in turn.
    ForAllLinks(queue, [&](Entry& entry) {
        if (entry.value != 2)
            EraseLink(queue, entry);
    });
    EXPECT_THAT(Values(queue), ElementsAre(2));
    EraseLink(queue, *queue.head);
    EXPECT_THAT(Values(queue), ElementsAre());
}

TEST(Queue, ThePoolIsAHardLimitAndReusesTheLastFreedEntryFirst)
{
    QUEUE<Entry> queue(2);
    Entry* first = AppendLink(queue, {.value = 7});
    Entry* second = AppendLink(queue);
    EXPECT_EQ(AllocLink(queue), nullptr);

    EraseLink(queue, *first);
    EraseLink(queue, *second);
    EXPECT_EQ(AllocLink(queue), second);

    // Reinitialising restores the original order of the pool. The 7 is still there because neither
    // erasing nor allocating clears an entry, so callers must set its fields.
    ReinitQueue(queue);
    EXPECT_EQ(AllocLink(queue), first);
    EXPECT_EQ(first->value, 7);
}

} // namespace
} // namespace ovn
