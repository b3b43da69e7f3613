#pragma once
// The SQLite file behind saved progress: opening it (moving aside a file that is not a store),
// reading what it holds and committing batches of values. Used by one thread at a time.
#include <string>

#include "engine/prefs/PrefsValues.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase {
  public:
    enum class OpenResult {
        Writable,     // open for writing; the stored values were read (none for a new store)
        ReadOnly,     // the stored values were read, but the file cannot be written now
        Unreachable,  // there is no store and none can be created now
        Unreadable,   // something is there that cannot be read; it is left untouched
    };

    explicit PrefsDatabase(std::string path);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Reads the stored values into `values`. A file that is not a store is moved aside (with a
    // warning) and a new store is started in its place.
    OpenResult open(PrefsValues& values);
    bool isOpen() const { return db_ != nullptr; }

    // Writes the batch in one transaction. On failure the connection is closed, so that a retry
    // starts from a fresh open instead of a half-broken handle.
    bool commit(const PrefsValues& batch);

    // Copies the log into the main file, syncing both: the step that makes a flush survive even a
    // power cut, not only a killed process.
    void checkpoint();

    const std::string& path() const { return path_; }
    const std::string& lastError() const { return error_; }

  private:
    enum class Verdict { Ok, NotAStore, Failed };

    Verdict connect(const std::string& uri, int flags, sqlite3*& db, PrefsValues& values);
    Verdict inspect(sqlite3* db, PrefsValues& values);
    Verdict failure(sqlite3* db, int rc);
    bool startWriting(sqlite3* db);
    bool exec(sqlite3* db, const char* sql);
    bool create();
    OpenResult replaceNonStore();
    void close();

    std::string path_;
    std::string error_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool fresh_ = false;  // the file just inspected holds nothing yet
};

}  // namespace engine
