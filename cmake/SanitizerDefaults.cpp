// The sanitizers' defaults for every program of the sanitized build; ASAN_OPTIONS set when it runs come
// after.
//
// The leak checker reads each thread's blocks for the thread-locals of libraries loaded while the process
// runs (the graphics drivers'). To find where such a block begins, this toolchain's runtime takes one that
// starts 16 bytes into a page for the block of an older C library, whose header stood just before it; ours
// takes the block from the heap, so the header is the heap's own record, and at the process's end the checker
// reads from the address that it finds there and dies. The C library here keeps each block in the thread's
// table, which the checker reads with the thread, so nothing it reaches is lost by not looking for them.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
