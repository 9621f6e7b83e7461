#include "tests/harness/abuse/Watchdog.h"

#include <unistd.h>

#include <csignal>
#include <tuple>

// Weak, since the release build has no sanitizer.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());  // NOLINT
extern "C" [[gnu::weak]] void __sanitizer_print_stack_trace();                     // NOLINT

namespace {

// A round of the sanitized build takes about half a minute, and over a minute on a machine busy with other
// tests; a hang is still told well before the test's own limit.
constexpr unsigned kHangSeconds = 180;

/// Signal handlers take no argument of ours.
Watchdog*& running() {
    static Watchdog* watchdog = nullptr;
    return watchdog;
}

}  // namespace

Watchdog::Watchdog() {
    running() = this;
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(tell);
    for (const int signal : {SIGALRM, SIGABRT}) {
        std::signal(signal, [](int number) {
            if (__sanitizer_print_stack_trace) __sanitizer_print_stack_trace();
            tell();
            std::signal(number, SIG_DFL);
            std::raise(number);
        });
    }
}

Watchdog::~Watchdog() {
    alarm(0);
    for (const int signal : {SIGALRM, SIGABRT}) std::signal(signal, SIG_DFL);
    running() = nullptr;
}

void Watchdog::watch(const std::string& trial) {
    lastWords_ = "CRASHED OR HUNG: " + trial + "\n";
    alarm(kHangSeconds);
}

void Watchdog::tell() {
    if (!running()) return;
    const std::string& words = running()->lastWords_;
    std::ignore = write(STDERR_FILENO, words.data(), words.size());
}
