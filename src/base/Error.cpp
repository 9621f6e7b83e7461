/*
 * Records call stacks and passes errors to the log and to the runtime's listeners. An `Error`
 * stores bare addresses when it is constructed, and they are turned into names only when a trace
 * is asked for. The public reporting functions all end in `report`, which logs first, so a message
 * is kept even when no runtime exists.
 */
#include "base/Error.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "base/Log.h"
#include "base/Runtime.h"

namespace {

constexpr int kMaxFrames = 32;
constexpr size_t kMaxNameLength = 160;

thread_local bool reporting = false;

std::vector<void*> captureFrames() {
    std::vector<void*> frames(kMaxFrames);
    // `backtrace` returns how many frames it filled, and the rest are cut off.
    frames.resize(backtrace(frames.data(), kMaxFrames));
    return frames;
}

/// A function's name, or for one that is not exported the file and offset that addr2line takes.
std::string describeFrame(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info)) return "?";
    if (!info.dli_sname) {
        return fmt::format("{}+{:#x}", info.dli_fname,
                           static_cast<char*>(address) - static_cast<char*>(info.dli_fbase));
    }
    // The demangled name is allocated with `malloc`, so it needs `free`. The result is null for a
    // name that is not mangled, such as a C function's, which is then shown as it is.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return std::string(name ? name.get() : info.dli_sname).substr(0, kMaxNameLength);
}

std::string describeFrames(const std::vector<void*>& frames) {
    std::string text;
    for (void* frame : frames) text += fmt::format("  at {}\n", describeFrame(frame));
    return text;
}

void report(const std::string& message, const std::string& trace) {
    const std::string text = message + '\n' + trace;
    Log::error("{}", text);
    // A listener that fails in turn is only logged, or the two would never end.
    if (reporting || !Runtime::exists()) return;
    reporting = true;
    Runtime::current().errorReported.emit(text);
    reporting = false;
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), frames_(captureFrames()) {}

std::string Error::trace() const {
    return describeFrames(frames_);
}

std::string currentTrace() {
    return describeFrames(captureFrames());
}

void reportError(const std::string& message) {
    report(message, currentTrace());
}

void reportCurrentException() {
    try {
        // Rethrows to learn the type, so this must run inside a catch block; without a current
        // exception `throw` ends the program.
        throw;
    } catch (const Error& error) {
        // `Error` is caught before its base `std::exception`, because it alone knows where it was
        // thrown. The others get the trace of this call.
        report(error.what(), error.trace());
    } catch (const std::exception& error) {
        reportError(error.what());
    } catch (...) {
        reportError("unknown exception");
    }
}
