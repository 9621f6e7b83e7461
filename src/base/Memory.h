#pragma once

/// Gives the system back what the allocator holds free in the pools of every thread, the finished ones too.
/// After a peak (a world built, pictures painted on other threads) that memory would otherwise stay resident
/// for good. Takes about a millisecond: for the end of a loading, not for a frame.
void returnFreeMemory();
