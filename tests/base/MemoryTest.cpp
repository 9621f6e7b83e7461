#include "base/Memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const size_t kPage = static_cast<size_t>(sysconf(_SC_PAGESIZE));

/// How many of the pages from `start` have memory.
size_t residentPages(const void* start, size_t pages) {
    std::vector<unsigned char> resident(pages);
    if (mincore(const_cast<void*>(start), pages * kPage, resident.data()) != 0) return 0;
    return static_cast<size_t>(std::ranges::count_if(resident, [](unsigned char page) { return page & 1; }));
}

int64_t thisThreadsFaults() {
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    return use.ru_minflt + use.ru_majflt;
}

}  // namespace

TEST(Memory, PagesGivenAheadHaveMemoryAndKeepWhatTheyHoldWhereTheyAreStillThere) {
    constexpr size_t kPages = 64;
    auto* memory = static_cast<char*>(
        mmap(nullptr, kPages * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(memory, MAP_FAILED);
    std::strcpy(memory + 3 * kPage + 5, "kept");
    // From a point within the first page, to one within the last: only whole pages are given.
    givePages(memory + 7, kPages * kPage - 14);
    EXPECT_EQ(residentPages(memory + kPage, kPages - 2), kPages - 2);
    EXPECT_STREQ(memory + 3 * kPage + 5, "kept");
    // Memory given up in the middle meanwhile: the rest before it is given, and nothing fails.
    auto* other = static_cast<char*>(
        mmap(nullptr, kPages * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(other, MAP_FAILED);
    ASSERT_EQ(munmap(other + 32 * kPage, 8 * kPage), 0);
    givePages(other, kPages * kPage);
    EXPECT_EQ(residentPages(other, 32), 32u);
    munmap(memory, kPages * kPage);
    munmap(other, 32 * kPage);
    munmap(other + 40 * kPage, 24 * kPage);
}

TEST(Memory, TheHeapGrownAheadTakesTheNextAllocationsBuffersAndTexturesTooWithoutATrap) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator keeps a heap of its own";
#endif
#endif
    constexpr size_t kRoom = size_t{4} << 20;
    const std::span<std::byte> room = growHeapAhead(kRoom);
    if (room.empty()) GTEST_SKIP() << "an allocator without a heap to grow";
    givePages(room.data(), room.size());
    // Small allocations, and two as large as a first texture or a grown vertex buffer, which the allocator
    // would otherwise map apart as fresh memory: those two fall in the room, and none costs a trap.
    std::vector<void*> taken;
    const int64_t faults = thisThreadsFaults();
    for (const size_t bytes : {size_t{48}, size_t{4096}, size_t{600} << 10, size_t{200}, size_t{1} << 20}) {
        void* block = std::malloc(bytes);
        ASSERT_NE(block, nullptr);
        std::memset(block, 1, bytes);
        taken.push_back(block);
        const auto* start = static_cast<std::byte*>(block);
        if (bytes > 128 << 10)
            EXPECT_TRUE(start >= room.data() && start + bytes <= room.data() + room.size());
    }
    EXPECT_LE(thisThreadsFaults() - faults, 2);
    for (void* block : taken) std::free(block);
}
