#pragma once

#include <cstddef>
#include <span>

/// Gives the system back what the allocator holds free in the pools of every thread, the finished ones too.
/// After a peak (a world built, pictures painted on other threads) that memory would otherwise stay resident
/// for good. Takes about a millisecond: for the end of a loading, not for a frame.
void returnFreeMemory();

/// Grows this thread's heap by `bytes` that it holds free, and returns them: the allocations that it makes
/// next take them, those of textures and buffers up to that size too. Empty where the allocator keeps no
/// such heap. Their pages are still to be given (`givePages`).
std::span<std::byte> growHeapAhead(size_t bytes);

/// Has the kernel give the memory of `bytes` from `start` its pages, without touching what they hold, so
/// that whichever thread first writes them takes no trap for each: call it on a thread that would otherwise
/// wait. Memory given up meanwhile is left as it is: the kernel refuses what is no longer there.
void givePages(const void* start, size_t bytes);
