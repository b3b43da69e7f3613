#pragma once
// Collects the engine's log lines for the lifetime of the object.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace audiotest {

class LogCapture {
  public:
    LogCapture() {
        previous_ = engine::log::setSink([this](engine::LogLevel level, std::string_view line) {
            levels.push_back(level);
            lines.emplace_back(line);
        });
    }
    ~LogCapture() { engine::log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
    std::vector<engine::LogLevel> levels;

  private:
    engine::log::Sink previous_;
};

}  // namespace audiotest
