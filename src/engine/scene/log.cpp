/*
 * Writes each line to standard error through spdlog, then counts errors and raises the `logged`
 * event if there is a current engine. The console level filters only the first step, so hidden
 * lines still count and still reach listeners.
 */
#include "engine/scene/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/scene/engine.h"

namespace Tavrisk {
namespace {

spdlog::logger& Console() {
    // Built on first use, so logging works before main as well.
    static spdlog::logger console = [] {
        spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        logger.set_pattern("%l: %v");
        return logger;
    }();
    return console;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    // Indexed by LogLevel, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void Log(LogLevel level, const std::string& line) {
    Console().log(ConsoleLevel(level), spdlog::string_view_t(line));
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    if (level == LogLevel::Error) ++engine.errorCount;
    engine.logged(level, line);
}

void SetConsoleLogLevel(LogLevel level) { Console().set_level(ConsoleLevel(level)); }

}  // namespace Tavrisk
