#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "engine/core/Printable.h"

namespace engine::log {
namespace {
std::mutex g_mutex;  // the prefs writer thread logs too
Sink g_sink;
LogLevel g_min = LogLevel::Info;

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}
}  // namespace

void write(LogLevel level, std::string_view message) {
    // Lines quote names and bytes from outside (a key from a settings file, a parser's excerpt):
    // one filter keeps every line one line, with no escape sequence reaching the terminal.
    const std::string line = printable(message);
    std::lock_guard lock(g_mutex);
    if (level < g_min) return;
    if (g_sink) {
        g_sink(level, line);
        return;
    }
    std::fprintf(stderr, "drift: %s: %.*s\n", prefix(level), static_cast<int>(line.size()),
                 line.data());
}

Sink setSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    Sink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

void setMinLevel(LogLevel level) {
    std::lock_guard lock(g_mutex);
    g_min = level;
}

LogLevel minLevel() {
    std::lock_guard lock(g_mutex);
    return g_min;
}
}  // namespace engine::log
