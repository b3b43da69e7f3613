/*
 * Installs a sink on the engine's log that turns each level into an SDL priority and a word, then
 * sends one formatted line to SDL_LogMessage, which off Android ends in a plain write to standard
 * error.
 */
#include "engine/app/SdlLog.h"

#include <SDL.h>

#include <cstdio>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Level {
    SDL_LogPriority priority;
    const char* name;
};

Level levelOf(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return {SDL_LOG_PRIORITY_DEBUG, "debug"};
        case LogLevel::Info:
            return {SDL_LOG_PRIORITY_INFO, "info"};
        case LogLevel::Warning:
            return {SDL_LOG_PRIORITY_WARN, "warning"};
        case LogLevel::Error:
            return {SDL_LOG_PRIORITY_ERROR, "error"};
    }
    return {SDL_LOG_PRIORITY_INFO, "info"};
}

#ifndef __ANDROID__
// Ignores the priority, since the sink has already put the level's word into the message.
void toStandardError(void*, int, SDL_LogPriority, const char* message) {
    std::fprintf(stderr, "%s\n", message);
}
#endif

}  // namespace

void routeLogThroughSdl() {
#ifndef __ANDROID__
    SDL_LogSetOutputFunction(toStandardError, nullptr);
#endif
    // The engine filters by its own level; SDL passes everything it is given.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_VERBOSE);
    log::setSink([](LogLevel level, std::string_view line) {
        const Level l = levelOf(level);
        // A string_view need not end in a zero byte, so its length is passed as the precision of
        // %.*s.
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, l.priority, "drift: %s: %.*s", l.name,
                       static_cast<int>(line.size()), line.data());
    });
}

}  // namespace engine
