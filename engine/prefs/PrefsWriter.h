#pragma once
// The write-behind half of saved progress: the main thread hands over values, one background
// thread commits them in batches, so a frame never waits for the disk. While the file cannot be
// written the values stay queued and are retried; nothing handed over is dropped.
//
// Thread rule: write(), endFrame() and flush() are called from one thread (the main thread); the
// fields under "writer thread only" are touched by the background thread alone, the rest only with
// mutex_ held.
//
// Grouped by frame, a write waits in the open frame until endFrame(), and only whole frames are
// committed: the several keys one action writes in a frame (a finish writes lifetime points, money,
// best score and counter) reach the file together or not at all, whenever the process dies.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsValues.h"

namespace engine {

class PrefsWriter {
  public:
    // `stored`: what the file holds. `problemReported`: a warning about saving was already given.
    PrefsWriter(std::unique_ptr<PrefsDatabase> database, PrefsValues stored, bool problemReported);
    // Makes a last attempt to store everything, takes the exit backup, then stops the thread.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    void write(std::string_view key, int32_t value);
    // From now on writes wait for endFrame() before they may be committed.
    void groupByFrame();
    // Closes the open frame: everything written in it may be committed, all of it in one batch.
    void endFrame();
    // Stores everything handed over so far right away (the open frame too: a flush comes between
    // frames, at exit or when the app goes to the background); false when the file cannot take it.
    bool flush();

    // Why the file does not take the writes now, in a few words ("the disk is full"); empty
    // while it does. Safe from any thread.
    std::string problem() const;
    // Whether the file was found damaged and a backup put in its place (at open or since).
    bool restoredBackup() const { return restored_.load(); }

    // A write reaches the file this long after the first one of its batch; the rest of the 50 ms
    // budget is left for a commit that runs into a checkpoint.
    static constexpr std::chrono::milliseconds kBatchDelay{20};
    static constexpr std::chrono::seconds kRetryInterval{1};
    // Generations of the file are taken at most this often while playing, and at exit.
    static constexpr std::chrono::seconds kBackupInterval{60};

    // A writer that commits one key at a time, splitting frames, for the kill test to prove that
    // it can see a torn frame. Never set outside that test.
    static constexpr const char* kTornWritesVariable = "DRIFT_PREFS_TORN_WRITES_FOR_TESTING";

  private:
    using Clock = std::chrono::steady_clock;

    void run();
    bool store(const PrefsValues& batch, bool checkpoint);
    bool commitEverything(const PrefsValues& batch);  // what the file holds and the batch
    void backUp();
    void sealOpenFrame();  // mutex_ held

    // Writer thread only (after construction).
    std::unique_ptr<PrefsDatabase> database_;
    PrefsValues stored_;
    bool problemReported_;
    bool resync_;  // the connection was lost: the file it reopens may be a new one
    bool changedSinceBackup_ = false;
    bool backupProblemReported_ = false;
    Clock::time_point lastBackup_ = Clock::now();
    const bool torn_;

    mutable std::mutex mutex_;
    std::string problem_;  // the last failure's reason while it lasts
    std::atomic<bool> restored_{false};
    std::condition_variable wake_;  // to the writer
    std::condition_variable done_;  // to flush()
    bool byFrame_ = false;
    PrefsValues openFrame_;  // written in the frame still running
    uint64_t openWrites_ = 0;
    PrefsValues pending_;     // whole frames waiting for the writer
    uint64_t written_ = 0;    // writes sealed into pending_ so far
    uint64_t committed_ = 0;  // writes known to be in the file
    uint64_t flushesAsked_ = 0;
    uint64_t flushesServed_ = 0;
    Clock::time_point dueAt_{};
    Clock::time_point retryAt_{};
    bool stopping_ = false;
    std::thread thread_;  // last, so everything above exists when it starts
};

}  // namespace engine
