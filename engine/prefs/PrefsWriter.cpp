/*
 * Collects values in pending_ under mutex_ and commits them from a second thread: run() takes the
 * whole map, drops the lock and hands it to store(). Success advances committed_; failure puts the
 * batch back and sets a retry time. flush() draws a ticket and sleeps until run() has served it.
 * The destructor sets stopping_ and joins after a final attempt.
 */
#include "engine/prefs/PrefsWriter.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

PrefsWriter::PrefsWriter(std::unique_ptr<PrefsDatabase> database, PrefsValues stored,
                         bool problemReported)
    : database_(std::move(database)),
      stored_(std::move(stored)),
      problemReported_(problemReported),
      resync_(!database_->isOpen()),
      thread_([this] { run(); }) {}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void PrefsWriter::write(std::string_view key, int32_t value) {
    bool startsBatch = false;
    {
        std::lock_guard lock(mutex_);
        if (auto it = pending_.find(key); it != pending_.end()) {
            it->second = value;
        } else {
            // After a failed commit pending_ is not empty, so new writes join the retry and leave
            // dueAt_ alone.
            startsBatch = pending_.empty();
            pending_.emplace(key, value);
        }
        ++written_;
        if (startsBatch) dueAt_ = Clock::now() + kBatchDelay;
    }
    // Only the first write of a batch wakes the thread; the rest ride along for free.
    if (startsBatch) wake_.notify_one();
}

bool PrefsWriter::flush() {
    std::unique_lock lock(mutex_);
    const uint64_t target = written_;
    const uint64_t ticket = ++flushesAsked_;
    wake_.notify_one();
    // Waits for an attempt, not for success, so a failing disk cannot block the caller forever;
    // the counters then tell whether its writes got in.
    done_.wait(lock, [&] { return flushesServed_ >= ticket; });
    return committed_ >= target;
}

void PrefsWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const bool urgent = stopping_ || flushesAsked_ > flushesServed_;
        if (!urgent) {
            if (pending_.empty()) {
                // Wake-ups may be spurious, so each wait goes back to the top and checks
                // everything again.
                wake_.wait(lock);
                continue;
            }
            const auto due = std::max(dueAt_, retryAt_);
            if (Clock::now() < due) {
                wake_.wait_until(lock, due);
                continue;
            }
        }
        // Taken whole under the lock, a batch is always the state after some prefix of the
        // writes, so a killed process leaves a state the game really was in.
        PrefsValues batch = std::exchange(pending_, {});
        const uint64_t upTo = written_;
        const uint64_t serving = flushesAsked_;
        // Copied before unlocking: if stopping_ is set during store(), the loop runs once more and
        // takes the writes that arrived meanwhile.
        const bool last = stopping_;
        lock.unlock();
        const bool ok = store(batch, urgent);
        lock.lock();
        if (ok) {
            committed_ = upTo;
        } else {
            pending_.merge(batch);  // keeps any newer value written meanwhile
            retryAt_ = Clock::now() + kRetryInterval;
        }
        // Flushes asked for during store() stay unserved and get their own round.
        flushesServed_ = serving;
        done_.notify_all();
        if (last) return;
    }
}

bool PrefsWriter::store(const PrefsValues& batch, bool checkpoint) {
    if (batch.empty()) {
        if (checkpoint) database_->checkpoint();
        return true;
    }
    bool ok = true;
    if (!database_->isOpen()) {
        PrefsValues ignored;  // memory is newer than whatever the file holds
        ok = database_->open(ignored) == PrefsDatabase::OpenResult::Writable;
        resync_ = true;
    }
    // With stored {a:1, b:2} and batch {b:3}, a reopened file receives {a:1, b:3}, not just b.
    if (ok && resync_) {
        PrefsValues all = stored_;
        for (const auto& [key, value] : batch) all.insert_or_assign(key, value);
        ok = database_->commit(all);
    } else if (ok) {
        ok = database_->commit(batch);
    }
    if (!ok) {
        if (!problemReported_)
            log::warn("cannot save progress to " + database_->path() + " (" +
                      database_->lastError() + "); keeping it in memory and retrying");
        problemReported_ = true;
        return false;
    }
    // Updated after the commit succeeded, so stored_ never runs ahead of the file.
    for (const auto& [key, value] : batch) stored_.insert_or_assign(key, value);
    resync_ = false;
    if (problemReported_) log::info("saving progress to " + database_->path() + " again");
    problemReported_ = false;
    if (checkpoint) database_->checkpoint();
    return true;
}

}  // namespace engine
