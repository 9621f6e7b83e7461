#include "base/Memory.h"

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void returnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

std::span<std::byte> growHeapAhead(size_t bytes) {
#if defined(__GLIBC__)
    // A block so large is mapped apart, at first, and given back when freed; freeing it raises the size
    // that the allocator keeps in its heap to it, and what the heap keeps free at its top to twice it, as
    // any such block freed later in the process would. The same size then grows the heap and stays there.
    void* volatile mapped = std::malloc(bytes);
    std::free(mapped);
    void* volatile room = std::malloc(bytes);
    std::free(room);
    if (room != nullptr) return {static_cast<std::byte*>(room), bytes};
#endif
    static_cast<void>(bytes);
    return {};
}

void givePages(const void* start, size_t bytes) {
    static const auto kMemoryPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t from = (reinterpret_cast<uintptr_t>(start) + kMemoryPage - 1) & ~(kMemoryPage - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(kMemoryPage - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
}
