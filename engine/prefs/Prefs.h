#pragma once
// Saved progress: named 32-bit integers that outlive the process. Reads and writes are answered
// from memory on the calling thread and cost tens of nanoseconds, so they are fine every frame;
// a background thread commits writes to a SQLite file within 50 ms. A damaged save is moved aside
// (and the newest good backup put in its place) and a disk that refuses writes is retried, each
// with one warning: the game plays on and the values stay in memory. One process at a time saves
// into a data directory; a second copy of the game plays from memory. Use a store from one thread
// (the main thread).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefsValues.h"

namespace engine {

class PrefsWriter;

class Prefs {
  public:
    static constexpr const char* kFileName = "progress.db";

    // The store in `dataDir` (created, mode 0700, when missing); the file is created with mode
    // 0600. Every problem with the directory or file is logged and answered from memory.
    static std::unique_ptr<Prefs> openFile(const std::string& dataDir);
    // A store that keeps nothing after it is gone.
    static std::unique_ptr<Prefs> inMemory();
    // The per-user preference path of this platform.
    static std::string defaultDataDir();

    // The process-wide store; an in-memory one until another is installed.
    static Prefs& current();
    // Installs `prefs` as the current store; the previous one is flushed and destroyed.
    static void setCurrent(std::unique_ptr<Prefs> prefs);

    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int32_t readInt(std::string_view key, int32_t defaultValue = 0) const;
    void writeInt(std::string_view key, int32_t value);

    // The frame loop's part: from groupWritesByFrame() on, only whole frames reach the file, each
    // closed by endFrame(), so the keys one action writes together are never split by a kill.
    // Without it (tools, tests) every write stands alone.
    void groupWritesByFrame();
    void endFrame();

    // Blocks until every write so far is on disk (at normal exit, and when the app goes to the
    // background). False when the file cannot take them; they stay in memory and are retried. An
    // in-memory store has nothing to wait for.
    bool flush();

    // Whether this store writes to its file at all (now or once the disk lets it): not when
    // another copy of the game holds the data dir, nor when the file could not be read. Whatever
    // else would be saved beside it follows the same rule.
    bool savesToDisk() const { return writer_ != nullptr; }

    // The line the menu and the finish screen show while this session's progress does not reach
    // the disk ("Progress is not being saved: ..." with the reason in a few words), or, when it
    // does, after damaged progress was replaced by its backup; empty otherwise.
    std::string screenNotice() const;
    // Whether writes reach the file now (false while another copy holds it, the disk refuses
    // them or the file cannot be read): what else fails beside it is the same problem, said once.
    bool savingNow() const;

    // Every stored key with its value, sorted by key.
    std::vector<std::pair<std::string, int32_t>> entries() const;

    // The file behind the store; empty for an in-memory one.
    const std::string& filePath() const { return path_; }

    // Why openFile() could not open the file for saving, in one line (the game logs it and plays
    // on; a tool must say so and stop): empty when it could. valuesRead() tells whether what the
    // file holds was read all the same (another copy of the game holds it, or it cannot be
    // written now) or the store starts empty (no file can be made, or it cannot be read).
    const std::string& openProblem() const { return openProblem_; }
    bool valuesRead() const { return valuesRead_; }

    // A second copy of the game tries this often to take the data dir over once the first one
    // has closed; from then on it saves (this session's changes on top of what the other saved).
    static constexpr int kTakeOverEveryMs = 1000;

  private:
    Prefs(PrefsValues values, std::unique_ptr<PrefsWriter> writer, std::string path, bool canSave);
    void tryTakeOver();

    PrefsValues values_;
    bool secondCopy_ = false;    // another copy held the data dir when this store opened
    PrefsValues sessionWrites_;  // what this copy wrote while it could not save
    bool byFrame_ = false;
    std::int64_t nextTakeOverMs_ = 0;
    bool restored_ = false;                // damaged progress was replaced by a backup at open
    std::unique_ptr<PrefsWriter> writer_;  // none in memory, or when the file could not be read
    std::string path_;
    bool canSave_;
    std::string openProblem_;
    bool valuesRead_ = true;
};

}  // namespace engine
