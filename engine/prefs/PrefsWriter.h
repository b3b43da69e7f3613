#pragma once
// The write-behind half of saved progress: the main thread hands over values, one background
// thread commits them in batches, so a frame never waits for the disk. While the file cannot be
// written the values stay queued and are retried; nothing handed over is dropped.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsValues.h"

namespace engine {

class PrefsWriter {
  public:
    // `stored`: what the file holds. `problemReported`: a warning about saving was already given.
    PrefsWriter(std::unique_ptr<PrefsDatabase> database, PrefsValues stored, bool problemReported);
    // Makes a last attempt to store everything, then stops the thread.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    void write(std::string_view key, int32_t value);
    // Stores everything handed over so far right away; false when the file cannot take it.
    bool flush();

    // A write reaches the file this long after the first one of its batch; the rest of the 50 ms
    // budget is left for a commit that runs into a checkpoint.
    static constexpr std::chrono::milliseconds kBatchDelay{20};
    static constexpr std::chrono::seconds kRetryInterval{1};

  private:
    using Clock = std::chrono::steady_clock;

    void run();
    bool store(const PrefsValues& batch, bool checkpoint);

    // Writer thread only (after construction).
    std::unique_ptr<PrefsDatabase> database_;
    PrefsValues stored_;
    bool problemReported_;
    bool resync_;  // the connection was lost: the file it reopens may be a new one

    std::mutex mutex_;
    std::condition_variable wake_;  // to the writer
    std::condition_variable done_;  // to flush()
    PrefsValues pending_;
    uint64_t written_ = 0;    // writes handed over
    uint64_t committed_ = 0;  // writes known to be in the file
    uint64_t flushesAsked_ = 0;
    uint64_t flushesServed_ = 0;
    Clock::time_point dueAt_{};
    Clock::time_point retryAt_{};
    bool stopping_ = false;
    std::thread thread_;  // last, so everything above exists when it starts
};

}  // namespace engine
