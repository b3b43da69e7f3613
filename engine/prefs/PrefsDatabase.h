#pragma once
// The SQLite file behind saved progress: judging it, reading what it holds and committing batches
// of values. A file is judged through a read-only connection, so looking at a damaged or foreign
// file never changes a byte of it (nor of its -wal); only a file judged to be a store is opened
// for writing. Used by one thread at a time.
#include <memory>
#include <string>

#include "engine/prefs/PrefsValues.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DataDirLock;

class PrefsDatabase {
  public:
    enum class OpenResult {
        Writable,     // open for writing; the stored values were read (none for a new store)
        ReadOnly,     // the stored values were read, but the file cannot be written now
        Unreachable,  // there is no store and none can be created now
        Unreadable,   // something is there that cannot be read; it is left untouched
        InUse,        // another copy of the game holds the directory; values read, never written
    };

    explicit PrefsDatabase(std::string path);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Reads the stored values into `values`. A file that is not a store (or a symbolic link) is
    // moved aside with a warning; the newest good backup takes its place, else a new store.
    OpenResult open(PrefsValues& values);
    bool isOpen() const { return db_ != nullptr; }

    // Writes the batch in one transaction. On failure the connection is closed, so that a retry
    // starts from a fresh open instead of a half-broken handle.
    bool commit(const PrefsValues& batch);
    // Replaces everything stored by `values`, in one transaction (importing a save).
    bool replaceAll(const PrefsValues& values);

    // Whether the last failed write or open found the file itself damaged (rather than a disk
    // that refuses writes); recover() then moves it aside and puts the newest good backup (else a
    // new store) in its place, as open() does with a damaged file.
    bool damaged() const { return damaged_; }
    OpenResult recover(PrefsValues& values);

    // Copies the log into the main file, syncing both: the step that makes a flush survive even a
    // power cut, not only a killed process.
    void checkpoint();

    // Writes a standalone copy of the open store to `target` (a new file, mode 0600).
    bool copyTo(const std::string& target);

    const std::string& path() const { return path_; }
    // Whether a damaged file was replaced by one of its backups since this object was made.
    bool restoredBackup() const { return restoredBackup_; }
    const std::string& lastError() const { return error_; }

    // Judges the file at `path` without changing it: its values on success, else why not.
    static bool readStore(const std::string& path, PrefsValues& values, std::string& error);
    // Writes `values` as a new store at `path` (which must not exist), a single private file.
    static bool writeStandalone(const std::string& path, const PrefsValues& values,
                                std::string& error);

    // The log is checkpointed after this many commits and cut back to kLogSizeLimit, so that it
    // stays a few pages long however long a race runs.
    static constexpr int kCheckpointEvery = 32;
    static constexpr int kLogSizeLimit = 64 * 1024;

  private:
    enum class Verdict { Ok, NotAStore, Failed };

    OpenResult openExisting(PrefsValues& values);
    Verdict judge(const std::string& uri, PrefsValues& values);
    Verdict inspect(sqlite3* db, PrefsValues& values);
    Verdict failure(sqlite3* db, int rc);
    bool openWritable();
    bool startWriting(sqlite3* db);
    bool exec(sqlite3* db, const char* sql);
    void noteDamage(int rc);
    bool write(const PrefsValues& batch, bool replacing);
    bool create();
    OpenResult replaceNonStore(PrefsValues& values);
    void close();

    std::string path_;
    std::string error_;
    std::shared_ptr<DataDirLock> lock_;
    bool lockProblemReported_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool restoring_ = false;  // a backup is being put in place of a damaged store
    bool fresh_ = false;      // the file just inspected holds nothing yet
    bool damaged_ = false;    // the last failure came from the file, not from the disk
    bool restoredBackup_ = false;
    int commitsSinceCheckpoint_ = 0;
};

}  // namespace engine
