#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr uintptr_t kPage = 4096;

/// The library of tests/probes, built beside the tests.
std::string threadLocalsLibrary() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libthread_locals.so").string();
}

/// Allocates blocks of `bytes`, kept for the process, until the next one would start `offset` bytes into a
/// page; false if the heap's blocks of that size do not follow one another evenly.
bool placeTheNextBlock(size_t bytes, uintptr_t offset) {
    static void* kept[4096];
    uintptr_t last = 0;
    intptr_t step = 0;
    for (void*& each : kept) {
        each = std::malloc(bytes);
        const auto at = reinterpret_cast<uintptr_t>(each);
        const intptr_t next = last ? intptr_t(at - last) : 0;
        if (next != 0 && next == step && (at + uintptr_t(step)) % kPage == offset) return true;
        step = next;
        last = at;
    }
    return false;
}

TEST(ProcessEnd, EndsCleanlyWhereALibraryLoadedLaterGivesTheMainThreadABlockAtAPagesStart) {
    // The graphics drivers are loaded while the process runs, and the main thread's block for their
    // thread-locals comes from the heap at any place: where it starts 16 bytes into a page, a leak checker
    // may take the heap's own record before it for a header that says where the block is, and read memory
    // that is not there at the process's end.
    const std::string library = threadLocalsLibrary();
    EXPECT_EXIT(
        {
            void* opened = dlopen(library.c_str(), RTLD_NOW);
            if (!opened) {
                std::fprintf(stderr, "%s\n", dlerror());
                std::_Exit(2);
            }
            auto* const held = reinterpret_cast<void** (*)()>(dlsym(opened, "heldByThisThread"));
            if (!held || !placeTheNextBlock(sizeof(void*) * 2, 16)) std::_Exit(3);
            void** const block = held();
            // Held by the block alone: the checker still finds it there.
            block[0] = std::malloc(40);
            std::fprintf(stderr, "the block starts %zu bytes into its page\n",
                         size_t(reinterpret_cast<uintptr_t>(block) % kPage));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "the block starts 16 bytes into its page");
}

}  // namespace
