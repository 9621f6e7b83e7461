#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

/// The process's log. Any thread may write. Keys, passwords, digests, tokens and receipts never go here.
namespace Log {

enum class Level { Debug, Info, Warning, Error, Off };

/// The least level that is written to the terminal. It starts at Warning.
void setConsoleLevel(Level level);
/// Also writes to `path`, from `level` up, in place of any former file. An empty path closes the file.
void setFile(const std::string& path, Level level = Level::Info);

void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log
