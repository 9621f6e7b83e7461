/*
 * Sends messages to the terminal and, once `setFile` has opened one, to a rotating file. Both
 * outputs live in one shared `Outputs`, whose mutex lets the file be replaced while other threads
 * write. Failing to open or write the file leaves the terminal output working.
 */
#include "base/Log.h"

#include <fcntl.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <mutex>

namespace Log {
namespace {

constexpr size_t kMaxFileBytes = 4 << 20;
// With one older file beside the current one, the log takes about 8 MiB at most.
constexpr size_t kOlderFilesKept = 1;

spdlog::level::level_enum toLibrary(Level level) {
    using namespace spdlog::level;
    // Indexed by `Level`, so the order must match its enumerators: Warning is 2 and gives warn.
    constexpr level_enum kLevels[] = {level_enum::debug, level_enum::info, warn, err, off};
    return kLevels[static_cast<int>(level)];
}

/// The log tells of the player's doings, so only the user may read it. The library would make a new file,
/// the first and each after a rotation, readable by all; so it finds one made already.
void makePrivate(const spdlog::filename_t& path) {
    // The mode passed to open counts only for a file that it creates; fchmod also narrows one that
    // exists already.
    const int handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle < 0) return;
    ::fchmod(handle, S_IRUSR | S_IWUSR);
    ::close(handle);
}

struct Outputs {
    Outputs() { console.set_level(spdlog::level::warn); }

    std::mutex mutex;
    spdlog::sinks::stderr_color_sink_st console;
    std::unique_ptr<spdlog::sinks::sink> file;
};

Outputs& outputs() {
    static Outputs shared;
    return shared;
}

}  // namespace

void setConsoleLevel(Level level) {
    outputs().console.set_level(toLibrary(level));
}

void setFile(const std::string& path, Level level) {
    std::unique_ptr<spdlog::sinks::sink> file;
    try {
        if (!path.empty()) {
            spdlog::file_event_handlers handlers;
            handlers.before_open = makePrivate;
            file = std::make_unique<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileBytes,
                                                                          kOlderFilesKept, false, handlers);
            file->set_level(toLibrary(level));
        }
    } catch (const spdlog::spdlog_ex& failure) {
        // Reported before the lock is taken, since `warning` locks the same mutex and would wait
        // for itself. `file` stays empty, so a failed opening also closes the former file.
        warning("no log file: {}", failure.what());
    }
    const std::lock_guard lock(outputs().mutex);
    outputs().file = std::move(file);
}

void write(Level level, fmt::string_view format, fmt::format_args args) {
    Outputs& out = outputs();
    const std::lock_guard lock(out.mutex);
    const auto severity = toLibrary(level);
    const bool toConsole = out.console.should_log(severity);
    const bool toFile = out.file && out.file->should_log(severity);
    if (!toConsole && !toFile) return;

    const std::string text = fmt::vformat(format, args);
    // The message only views `text`, which must therefore outlive both calls to `log`.
    const spdlog::details::log_msg message("", severity, text);
    if (toConsole) out.console.log(message);
    if (!toFile) return;
    try {
        out.file->log(message);
        out.file->flush();
    } catch (const spdlog::spdlog_ex&) {
        out.file.reset();  // a full disk must not stop the game
    }
}

}  // namespace Log
