// The log reaches SDL_Log (logcat on a phone) with its level as SDL's priority and its own line.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/SdlLog.h"
#include "engine/core/Log.h"

namespace {

// The text is copied, since SDL's message pointer is good only during the callback.
struct Captured {
    SDL_LogPriority priority;
    std::string text;
};
std::vector<Captured> g_lines;

// Lines of other categories are dropped, so SDL's own messages cannot upset the count.
void capture(void*, int category, SDL_LogPriority priority, const char* message) {
    if (category == SDL_LOG_CATEGORY_APPLICATION) g_lines.push_back({priority, message});
}

TEST(SdlLog, EveryLevelGoesToSdlWithItsPriorityAndTheGamesLine) {
    SDL_LogOutputFunction oldFn = nullptr;
    void* oldData = nullptr;
    SDL_LogGetOutputFunction(&oldFn, &oldData);
    engine::routeLogThroughSdl();
    // Set after the old function was saved, so that it can be put back.
    SDL_LogSetOutputFunction(capture, nullptr);
    g_lines.clear();
    engine::log::info("track loaded");
    engine::log::warn("no audio device");
    engine::log::error("the font cannot be read");
    // The log and SDL's output are restored before the first assertion: a fatal one returns at
    // once and would leave capture in place for later tests.
    engine::log::setSink(nullptr);
    SDL_LogSetOutputFunction(oldFn, oldData);

    ASSERT_EQ(g_lines.size(), 3u);
    EXPECT_EQ(g_lines[0].priority, SDL_LOG_PRIORITY_INFO);
    EXPECT_EQ(g_lines[0].text, "drift: info: track loaded");
    EXPECT_EQ(g_lines[1].priority, SDL_LOG_PRIORITY_WARN);
    EXPECT_EQ(g_lines[1].text, "drift: warning: no audio device");
    EXPECT_EQ(g_lines[2].priority, SDL_LOG_PRIORITY_ERROR);
    EXPECT_EQ(g_lines[2].text, "drift: error: the font cannot be read");
}

}  // namespace
