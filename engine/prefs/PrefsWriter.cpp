/*
 * Turns single key writes into batched database commits on a background thread. Values move from
 * the open frame to the pending map when sealOpenFrame() runs, and run() then takes the pending
 * map, drops the lock and hands the batch to store(). A batch that fails is merged back into the
 * pending map and tried again later. flush() and the destructor skip the waiting: the first blocks
 * until its request has been served, the second until the thread has ended.
 */
#include "engine/prefs/PrefsWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsBackups.h"

namespace engine {

PrefsWriter::PrefsWriter(std::unique_ptr<PrefsDatabase> database, PrefsValues stored,
                         bool problemReported)
    : database_(std::move(database)),
      stored_(std::move(stored)),
      problemReported_(problemReported),
      resync_(!database_->isOpen()),
      torn_(std::getenv(kTornWritesVariable) != nullptr),
      problem_(problemReported ? database_->lastError() : std::string()),
      restored_(database_->restoredBackup()),
      thread_([this] { run(); }) {}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(mutex_);
        // Sealed before stopping_ is set, under the same lock, so the thread's last batch contains
        // the unfinished frame as well.
        sealOpenFrame();
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void PrefsWriter::write(std::string_view key, int32_t value) {
    std::lock_guard lock(mutex_);
    if (auto it = openFrame_.find(key); it != openFrame_.end())
        it->second = value;
    else
        openFrame_.emplace(key, value);
    // Counts calls, not keys: two writes to one key leave one entry but add 2, in step with
    // written_ and committed_.
    ++openWrites_;
    if (!byFrame_) sealOpenFrame();
}

std::string PrefsWriter::problem() const {
    std::lock_guard lock(mutex_);
    return problem_;
}

void PrefsWriter::groupByFrame() {
    std::lock_guard lock(mutex_);
    byFrame_ = true;
}

void PrefsWriter::endFrame() {
    std::lock_guard lock(mutex_);
    sealOpenFrame();
}

void PrefsWriter::sealOpenFrame() {
    if (openFrame_.empty()) return;
    const bool startsBatch = pending_.empty();
    for (auto& [key, value] : openFrame_) pending_.insert_or_assign(key, value);
    openFrame_.clear();
    written_ += std::exchange(openWrites_, 0);
    if (startsBatch) {
        dueAt_ = Clock::now() + kBatchDelay;
        // Only the first frame of a batch wakes the thread; the rest ride along for free.
        wake_.notify_one();
    }
}

bool PrefsWriter::flush() {
    std::unique_lock lock(mutex_);
    sealOpenFrame();
    const uint64_t target = written_;
    // Tickets tell flushes apart; run() answers even when nothing is pending, so an idle flush
    // still returns.
    const uint64_t ticket = ++flushesAsked_;
    wake_.notify_one();
    done_.wait(lock, [&] { return flushesServed_ >= ticket; });
    // Served does not mean stored: after a failed commit committed_ stays behind the target.
    return committed_ >= target;
}

void PrefsWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const bool urgent = stopping_ || flushesAsked_ > flushesServed_;
        if (!urgent) {
            if (pending_.empty()) {
                // The loop tests everything again after waking, so a spurious wakeup does no harm.
                wake_.wait(lock);
                continue;
            }
            // After a failure the pending map is not empty, so new frames do not renew dueAt_ and
            // retryAt_ sets the pace.
            const auto due = std::max(dueAt_, retryAt_);
            if (Clock::now() < due) {
                wake_.wait_until(lock, due);
                continue;
            }
        }
        // Taken whole under the lock, a batch is the state after some number of whole frames,
        // so a killed process leaves a state the game really was in at the end of a frame.
        PrefsValues batch;
        if (torn_ && !urgent && pending_.size() > 1) {
            // Long gaps between the pieces, so that a kill aimed at a frame lands inside it.
            batch.insert(pending_.extract(pending_.begin()));
            dueAt_ = Clock::now() + 5 * kBatchDelay;
        } else {
            batch = std::exchange(pending_, {});
        }
        const bool whole = pending_.empty();
        // Noted before unlocking, because writes and flush requests that arrive during the commit
        // belong to the next round.
        const uint64_t upTo = written_;
        const uint64_t serving = flushesAsked_;
        const bool last = stopping_;
        lock.unlock();
        const bool ok = store(batch, urgent);
        // The exit backup ignores the interval but still needs this last store to have succeeded.
        if (ok && (last || Clock::now() - lastBackup_ >= kBackupInterval)) backUp();
        restored_ = database_->restoredBackup();
        lock.lock();
        problem_ = ok ? std::string() : database_->lastError();
        if (ok) {
            if (whole) committed_ = upTo;
        } else {
            // If the batch held 3 for a key and 5 was written during the commit, 5 is what gets
            // retried.
            for (auto& [key, value] : pending_) batch.insert_or_assign(key, value);
            pending_ = std::move(batch);  // newer values written meanwhile win
            retryAt_ = Clock::now() + kRetryInterval;
        }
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
    if (ok && resync_) {
        ok = commitEverything(batch);
    } else if (ok) {
        ok = database_->commit(batch);
    }
    if (!ok && database_->damaged()) {
        // The file broke under us: it is moved aside (the newest good backup takes its place) and
        // everything this session knows is written into what replaced it.
        PrefsValues ignored;
        // Set before recover(), so that if this attempt fails the next one again writes
        // everything.
        resync_ = true;
        ok = database_->recover(ignored) == PrefsDatabase::OpenResult::Writable &&
             commitEverything(batch);
    }
    if (!ok) {
        if (!problemReported_)
            log::warn("cannot save progress to " + database_->path() + " (" +
                      database_->lastError() + "); keeping it in memory and retrying");
        problemReported_ = true;
        return false;
    }
    // stored_ follows the file only after a successful commit; commitEverything() relies on it
    // when the file has to be rebuilt.
    for (const auto& [key, value] : batch) stored_.insert_or_assign(key, value);
    resync_ = false;
    changedSinceBackup_ = true;
    if (problemReported_) log::info("saving progress to " + database_->path() + " again");
    problemReported_ = false;
    if (checkpoint) database_->checkpoint();
    return true;
}

bool PrefsWriter::commitEverything(const PrefsValues& batch) {
    PrefsValues all = stored_;
    for (const auto& [key, value] : batch) all.insert_or_assign(key, value);
    return database_->commit(all);
}

void PrefsWriter::backUp() {
    // Set before the checks, so a failed or needless backup also waits a full interval while the
    // game runs.
    lastBackup_ = Clock::now();
    if (!changedSinceBackup_ || !database_->isOpen()) return;
    const std::string& store = database_->path();
    const std::string pending = prefs_backups::pendingPath(store);
    std::remove(pending.c_str());  // left by a process killed while copying
    std::string error;
    if (!database_->copyTo(pending))
        error = database_->lastError();
    else
        error = prefs_backups::rotateIn(store);
    if (error.empty()) {
        changedSinceBackup_ = false;
    } else if (!backupProblemReported_) {
        log::warn("cannot back up saved progress " + store + " (" + error + ")");
        backupProblemReported_ = true;
    }
}

}  // namespace engine
