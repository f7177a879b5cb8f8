// Running out of memory ends the program with a message, so no caller checks an allocation.
// Containers and owning pointers hold the game's memory; the raw calls are for plain C blocks.

#pragma once

namespace ovn {

/// Makes a failed `new` fatal in the same way as a failed HMalloc().
void mem_init();

/// A size of 0 gives null. A negative size is fatal.
[[nodiscard]] void* HMalloc(int size);
[[nodiscard]] void* HCalloc(int size);
[[nodiscard]] void* HRealloc(void* block, int size);
void HFree(void* block);

} // namespace ovn
