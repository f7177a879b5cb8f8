/*
 * Holds callbacks in a map keyed by rising id, and runs them from the front, so they go in the
 * order they were added.
 */
#include "libs/callback/callback.h"

#include <map>

namespace ovn {
namespace {

struct CallbackQueue {
    std::map<CallbackID, std::function<void()>> waiting; ///< Ids only grow, so the oldest is first.
    std::uint64_t lastID = 0;
};

CallbackQueue& Queue()
{
    static auto& queue = *new CallbackQueue;
    return queue;
}

} // namespace

void Callback_init()
{
    Queue().waiting.clear();
}

CallbackID Callback_add(std::function<void()> callback)
{
    const CallbackID id{++Queue().lastID};
    Queue().waiting.emplace(id, std::move(callback));
    return id;
}

bool Callback_remove(CallbackID id)
{
    return Queue().waiting.erase(id) > 0;
}

void Callback_process()
{
    auto& waiting = Queue().waiting;
    // Fixes the end before anything runs: a callback that queues another gives it a higher id,
    // which is left for the next call.
    const CallbackID last{Queue().lastID};
    while (!waiting.empty() && waiting.begin()->first <= last)
        waiting.extract(waiting.begin()).mapped()();
}

} // namespace ovn
