#pragma once
// The engine's diagnostic log. Lines go to standard error by default; tests and tools can swap the
// sink to capture them. Debug lines are dropped unless the level is lowered.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

namespace log {
using Sink = std::function<void(LogLevel, std::string_view)>;

void write(LogLevel level, std::string_view message);
inline void debug(std::string_view m) { write(LogLevel::Debug, m); }
inline void info(std::string_view m) { write(LogLevel::Info, m); }
inline void warn(std::string_view m) { write(LogLevel::Warning, m); }
inline void error(std::string_view m) { write(LogLevel::Error, m); }

// Replaces the sink (nullptr restores standard error); returns the previous one.
Sink setSink(Sink sink);
void setMinLevel(LogLevel level);
LogLevel minLevel();
}  // namespace log

}  // namespace engine
