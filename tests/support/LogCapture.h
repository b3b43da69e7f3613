#pragma once
// Collects the engine's log lines for the lifetime of the object, then puts the previous sink
// back. Threads log too (the prefs writer, the audio callback), hence the lock.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogCapture {
  public:
    LogCapture() {
        previous_ = engine::log::setSink([this](engine::LogLevel level, std::string_view line) {
            std::lock_guard lock(mutex_);
            levels_.push_back(level);
            lines_.emplace_back(line);
        });
    }
    ~LogCapture() { engine::log::setSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<engine::LogLevel> levels() const {
        std::lock_guard lock(mutex_);
        return levels_;
    }
    // The lines logged at warning level or above.
    std::vector<std::string> warnings() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (size_t i = 0; i < lines_.size(); ++i)
            if (levels_[i] >= engine::LogLevel::Warning) out.push_back(lines_[i]);
        return out;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<engine::LogLevel> levels_;
    engine::log::Sink previous_;
};

}  // namespace testsupport
