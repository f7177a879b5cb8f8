/*
 * Wraps the C allocator so that failure ends the program through the log instead of returning to
 * the caller. Allocation and resizing share one routine, since std::realloc() of null allocates.
 */
#include "libs/memory/memory.h"

#include "libs/log/log.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace ovn {
namespace {

[[noreturn]] void OutOfMemory(const char* call)
{
    log_fatal("%s() FATAL: out of memory.", call);
}

void* Resize(const char* call, void* block, int size)
{
    if (size < 0)
        log_fatal("%s() FATAL: request for negative amount of memory %d!", call, size);
    // Handled here because the result of std::realloc() for size 0 varies between C libraries.
    if (size == 0) {
        HFree(block);
        return nullptr;
    }
    void* const resized = std::realloc(block, size);
    if (!resized)
        OutOfMemory(call);
    return resized;
}

} // namespace

void mem_init()
{
    std::set_new_handler([] { OutOfMemory("HMalloc"); });
}

void* HMalloc(int size)
{
    return Resize("HMalloc", nullptr, size);
}

void* HCalloc(int size)
{
    void* const block = HMalloc(size);
    return block ? std::memset(block, 0, size) : nullptr;
}

void* HRealloc(void* block, int size)
{
    return Resize("HRealloc", block, size);
}

void HFree(void* block)
{
    std::free(block);
}

} // namespace ovn
