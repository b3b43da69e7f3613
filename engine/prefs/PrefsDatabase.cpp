#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsFiles.h"

namespace engine {
namespace {

// "DRFT" in the header: another program's SQLite file found under our name is recognised and moved
// aside instead of being written into. kCreateSchema carries the same number.
constexpr int64_t kApplicationId = 0x44524654;
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "PRAGMA application_id = 1146242644;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
    "COMMIT;";
// Long enough to outwait a tool writing the same file, short enough for the writer thread.
constexpr int kBusyTimeoutMs = 1000;

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool prepared() const { return rc_ == SQLITE_OK; }
    int rc() const { return rc_; }
    int step() { return rc_ = sqlite3_step(stmt_); }
    sqlite3_stmt* get() const { return stmt_; }
    std::string text(int column) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                 : std::string();
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

// File paths become URIs so that read-only fallbacks can pass options; escape what URIs reserve.
std::string fileUri(const std::string& path, const char* query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/._-~", c)) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    if (*query) uri += std::string("?") + query;
    return uri;
}

}  // namespace

PrefsDatabase::PrefsDatabase(std::string path) : path_(std::move(path)) {}

PrefsDatabase::~PrefsDatabase() { close(); }

PrefsDatabase::OpenResult PrefsDatabase::open(PrefsValues& values) {
    close();
    values.clear();
    switch (prefs_files::presence(path_, error_)) {
        case prefs_files::Presence::Missing:
            return create() ? OpenResult::Writable : OpenResult::Unreachable;
        case prefs_files::Presence::Unknown:
            return OpenResult::Unreadable;
        case prefs_files::Presence::Present:
            break;
    }

    sqlite3* db = nullptr;
    Verdict verdict = connect(fileUri(path_, ""), SQLITE_OPEN_READWRITE, db, values);
    if (verdict == Verdict::Ok) {
        if (startWriting(db)) {
            db_ = db;
            return OpenResult::Writable;
        }
        sqlite3_close_v2(db);
        return OpenResult::ReadOnly;
    }
    if (verdict == Verdict::Failed) {
        // A read-only directory cannot take the -shm file that WAL readers normally create; the
        // progress is still worth reading, so try the gentler ways in.
        const std::string firstError = error_;
        for (const char* query : {"mode=ro", "immutable=1"}) {
            verdict = connect(fileUri(path_, query), SQLITE_OPEN_READONLY, db, values);
            if (verdict == Verdict::Ok) {
                sqlite3_close_v2(db);
                error_ = firstError;
                return OpenResult::ReadOnly;
            }
            if (verdict == Verdict::NotAStore) break;
        }
        if (verdict == Verdict::Failed) {
            error_ = firstError;
            return OpenResult::Unreadable;
        }
    }
    return replaceNonStore();
}

PrefsDatabase::OpenResult PrefsDatabase::replaceNonStore() {
    const std::string reason = error_;
    std::string movedTo;
    if (std::string err = prefs_files::moveAside(path_, movedTo); !err.empty()) {
        error_ = "not a valid progress store (" + reason + ") and it cannot be moved aside (" +
                 err + ")";
        return OpenResult::Unreadable;
    }
    log::warn("saved progress " + path_ + " is not a valid progress store (" + reason +
              "); moved it to " + movedTo + " and starting from defaults");
    return create() ? OpenResult::Writable : OpenResult::Unreachable;
}

bool PrefsDatabase::create() {
    error_ = prefs_files::ensureDirectory(prefs_files::parentDirectory(path_));
    if (error_.empty()) error_ = prefs_files::createPrivateFile(path_);
    if (!error_.empty()) return false;
    sqlite3* db = nullptr;
    PrefsValues none;
    if (connect(fileUri(path_, ""), SQLITE_OPEN_READWRITE, db, none) != Verdict::Ok) return false;
    if (!startWriting(db)) {
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    return true;
}

PrefsDatabase::Verdict PrefsDatabase::connect(const std::string& uri, int flags, sqlite3*& db,
                                              PrefsValues& values) {
    values.clear();
    db = nullptr;
    const int rc = sqlite3_open_v2(uri.c_str(), &db, flags | SQLITE_OPEN_URI, nullptr);
    Verdict verdict = rc == SQLITE_OK ? Verdict::Ok : failure(db, rc);
    if (verdict == Verdict::Ok) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        verdict = inspect(db, values);
    }
    if (verdict != Verdict::Ok) {
        sqlite3_close_v2(db);
        db = nullptr;
        values.clear();
    }
    return verdict;
}

PrefsDatabase::Verdict PrefsDatabase::failure(sqlite3* db, int rc) {
    error_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Verdict::NotAStore
                                                                 : Verdict::Failed;
}

// Everything that tells a store apart from a damaged or foreign file, before anything is written.
PrefsDatabase::Verdict PrefsDatabase::inspect(sqlite3* db, PrefsValues& values) {
    {
        // Reads every page and the free-page list: damage that reads would miss but the next write
        // would run into is caught now, while the file can still be moved aside.
        Statement check(db, "PRAGMA quick_check(1)");
        if (!check.prepared() || check.step() != SQLITE_ROW) return failure(db, check.rc());
        if (const std::string result = check.text(0); result != "ok") {
            error_ = "integrity check: " + result;
            return Verdict::NotAStore;
        }
    }
    Statement header(db,
                     "SELECT (SELECT count(*) FROM sqlite_master), "
                     "(SELECT application_id FROM pragma_application_id)");
    if (!header.prepared() || header.step() != SQLITE_ROW) return failure(db, header.rc());
    const int64_t objects = sqlite3_column_int64(header.get(), 0);
    const int64_t applicationId = sqlite3_column_int64(header.get(), 1);
    fresh_ = objects == 0 && applicationId == 0;
    if (fresh_) return Verdict::Ok;
    if (applicationId != kApplicationId) {
        error_ = "the file belongs to another program";
        return Verdict::NotAStore;
    }

    Statement rows(db, "SELECT key, value FROM prefs");
    if (!rows.prepared()) {
        if ((rows.rc() & 0xff) != SQLITE_ERROR) return failure(db, rows.rc());
        error_ = std::string("unexpected layout: ") + sqlite3_errmsg(db);
        return Verdict::NotAStore;
    }
    while (rows.step() == SQLITE_ROW) {
        const int64_t value = sqlite3_column_int64(rows.get(), 1);
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT ||
            sqlite3_column_type(rows.get(), 1) != SQLITE_INTEGER ||
            value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            error_ = "a stored value is not a 32-bit integer";
            return Verdict::NotAStore;
        }
        values.insert_or_assign(rows.text(0), static_cast<int32_t>(value));
    }
    if (rows.rc() != SQLITE_DONE) return failure(db, rows.rc());
    return Verdict::Ok;
}

bool PrefsDatabase::startWriting(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        error_ = "the file is read-only";
        return false;
    }
    {
        Statement mode(db, "PRAGMA journal_mode=WAL");
        if (!mode.prepared() || mode.step() != SQLITE_ROW || mode.text(0) != "wal") {
            error_ = std::string("cannot switch to write-ahead logging: ") + sqlite3_errmsg(db);
            return false;
        }
    }
    // WAL with synchronous=NORMAL: a commit is complete once its frames are in the kernel's page
    // cache, so a killed process loses nothing committed, and the checksummed log means a torn
    // write is discarded rather than corrupting the store. What NORMAL gives up is only the newest
    // commits on a power cut; checkpoint() (run by flush, at exit and when the app goes to the
    // background) syncs them. FULL would put an fsync on every batch, many a second while driving.
    if (!exec(db, "PRAGMA synchronous=NORMAL") || (fresh_ && !exec(db, kCreateSchema)))
        return false;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1,
                           &upsert_, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

bool PrefsDatabase::exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error_ = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

bool PrefsDatabase::commit(const PrefsValues& batch) {
    if (!db_) {
        error_ = "the store is not open";
        return false;
    }
    if (!exec(db_, "BEGIN IMMEDIATE")) {
        close();
        return false;
    }
    for (const auto& [key, value] : batch) {
        sqlite3_reset(upsert_);
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, value);
        if (sqlite3_step(upsert_) != SQLITE_DONE) {
            error_ = sqlite3_errmsg(db_);
            close();  // rolls the transaction back
            return false;
        }
    }
    sqlite3_reset(upsert_);
    if (!exec(db_, "COMMIT")) {
        close();
        return false;
    }
    return true;
}

void PrefsDatabase::checkpoint() {
    // A checkpoint held up by a reader is harmless: the log it syncs first already holds the data.
    if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void PrefsDatabase::close() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

}  // namespace engine
