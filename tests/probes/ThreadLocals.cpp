// A library that a test loads while it runs: each thread that first uses it is given a block of its own for
// the library's thread-locals, which the C library takes from the heap.

thread_local void* held[2];

extern "C" void** heldByThisThread() {
    return held;
}
