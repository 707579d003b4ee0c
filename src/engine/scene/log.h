#pragma once

#include <fmt/core.h>

#include <string>

namespace Tavrisk {

enum class LogLevel { Info, Warning, Error };

/// Hands a line to the current engine's `logged` listeners and to standard error.
void Log(LogLevel level, const std::string& line);
/// Lines below `level` stay off standard error.
void SetConsoleLogLevel(LogLevel level);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Tavrisk
