#include "engine/prefs/PrefsDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/PrefsBackups.h"
#include "engine/prefs/PrefsFiles.h"

namespace engine {
namespace {

// "DRFT" in the header: another program's SQLite file found under our name is recognised and moved
// aside instead of being written into. kCreateSchema carries the same number.
constexpr int64_t kApplicationId = 0x44524654;
// The one object a store holds, exactly as created: anything more (a trigger that deletes what we
// insert, a view, an index) is not ours and would change what a write does.
constexpr const char* kTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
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
// The folders are resolved first: the no-follow rule is for the file, not for a link in the path
// to the player's home or data folder.
std::string fileUri(const std::string& path, const char* query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : prefs_files::resolveFolders(path)) {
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

// SQLite reports a full disk met while growing its shared-memory file as a plain "disk I/O
// error"; the system's own error says what the player can do about it.
std::string describeError(sqlite3* db, int rc) {
    const int sys = db ? sqlite3_system_errno(db) : 0;
    const int primary = rc & 0xff;
    if (primary == SQLITE_FULL || sys == ENOSPC) return "the disk is full";
    if (sys == EDQUOT) return "the disk quota is used up";
    if (sys == EROFS || primary == SQLITE_READONLY) return "the file is read-only";
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (message == "not an error") message = sqlite3_errstr(rc);
    if (sys != 0 && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN))
        message += " (" + std::generic_category().message(sys) + ")";
    return message;
}

// The header's write-format byte, or 0 when the file is too short to have one (a new store).
int writeFormatOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    unsigned char byte = 0;
    const bool got = ::pread(fd, &byte, 1, 18) == 1;
    ::close(fd);
    return got ? byte : 0;
}

void harden(sqlite3* db) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Nothing in a file we open may run code of its own or be edited behind SQLite's back.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

}  // namespace

PrefsDatabase::PrefsDatabase(std::string path) : path_(std::move(path)) {}

PrefsDatabase::~PrefsDatabase() { close(); }

PrefsDatabase::OpenResult PrefsDatabase::open(PrefsValues& values) {
    close();
    values.clear();
    if (!lock_) {
        const std::string dir = prefs_files::parentDirectory(path_);
        error_ = prefs_files::ensureDirectory(dir);
        if (!error_.empty()) return OpenResult::Unreachable;
        switch (DataDirLock::acquire(dir, lock_, error_)) {
            case DataDirLock::Result::Held:
                break;
            case DataDirLock::Result::InUse: {
                // Read what the other copy has saved so far; judge only, never write or move.
                std::string why;
                if (prefs_files::presence(path_, why) == prefs_files::Presence::Present)
                    judge(fileUri(path_, "mode=ro"), values);
                error_ = "another copy of the game is using " + dir;
                return OpenResult::InUse;
            }
            case DataDirLock::Result::Failed:
                // A file system without locks still saves; only the guard against a second copy
                // is lost.
                if (!lockProblemReported_)
                    log::warn("cannot lock saved progress (" + error_ +
                              "); saving without protection against a second copy of the game");
                lockProblemReported_ = true;
                break;
        }
    }
    switch (prefs_files::presence(path_, error_)) {
        case prefs_files::Presence::Missing:
            return create() ? OpenResult::Writable : OpenResult::Unreachable;
        case prefs_files::Presence::Unknown:
            return OpenResult::Unreadable;
        case prefs_files::Presence::Link:
            error_ = "it is a symbolic link, which is never followed";
            return replaceNonStore(values);
        case prefs_files::Presence::Present:
            break;
    }
    return openExisting(values);
}

PrefsDatabase::OpenResult PrefsDatabase::openExisting(PrefsValues& values) {
    Verdict verdict = judge(fileUri(path_, "mode=ro"), values);
    if (verdict == Verdict::Ok) {
        const PrefsValues judged = values;
        if (!openWritable()) {
            if (!std::exchange(damaged_, false)) return OpenResult::ReadOnly;
            values.clear();
            return replaceNonStore(values);
        }
        values = judged;
        return OpenResult::Writable;
    }
    if (verdict == Verdict::Failed) {
        // A read-only directory cannot take the -shm file that WAL readers normally create; the
        // progress is still worth reading.
        const std::string firstError = error_;
        verdict = judge(fileUri(path_, "immutable=1"), values);
        if (verdict == Verdict::Ok) {
            // SQLite's own words here ("unable to open database file (No such file or
            // directory)") are about the -shm file it could not make, not what the player can fix.
            error_ = prefs_files::writableOnDisk(path_)
                         ? firstError
                         : "the disk or the data folder is read-only";
            return OpenResult::ReadOnly;
        }
        if (verdict == Verdict::Failed) {
            error_ = firstError;
            return OpenResult::Unreadable;
        }
    }
    return replaceNonStore(values);
}

PrefsDatabase::OpenResult PrefsDatabase::replaceNonStore(PrefsValues& values) {
    const std::string reason = error_;
    std::string movedTo;
    if (std::string err = prefs_files::moveAside(path_, movedTo); !err.empty()) {
        error_ = "not a valid progress store (" + reason + ") and it cannot be moved aside (" +
                 err + ")";
        return OpenResult::Unreadable;
    }
    const std::string damaged = "saved progress " + path_ + " is not a valid progress store (" +
                                reason + "); moved it to " + movedTo;
    for (int n = 1; n <= prefs_backups::kGenerations && !restoring_; ++n) {
        const std::string backup = prefs_backups::generationPath(path_, n);
        PrefsValues kept;
        std::string why;
        if (!readStore(backup, kept, why)) continue;
        if (!prefs_backups::copyFile(backup, path_).empty()) continue;
        restoring_ = true;
        const OpenResult result = openExisting(values);
        restoring_ = false;
        restoredBackup_ = true;
        log::warn(damaged + " and restored the backup " + backup);
        return result;
    }
    log::warn(damaged + " and starting from defaults");
    values.clear();
    return create() ? OpenResult::Writable : OpenResult::Unreachable;
}

bool PrefsDatabase::create() {
    error_ = prefs_files::ensureDirectory(prefs_files::parentDirectory(path_));
    if (error_.empty()) error_ = prefs_files::createPrivateFile(path_);
    if (!error_.empty()) return false;
    fresh_ = true;
    return openWritable();
}

PrefsDatabase::Verdict PrefsDatabase::judge(const std::string& uri, PrefsValues& values) {
    values.clear();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(
        uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    Verdict verdict = rc == SQLITE_OK ? Verdict::Ok : failure(db, rc);
    if (verdict == Verdict::Ok) {
        harden(db);
        verdict = inspect(db, values);
    }
    sqlite3_close_v2(db);
    if (verdict != Verdict::Ok) values.clear();
    return verdict;
}

bool PrefsDatabase::openWritable() {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(fileUri(path_, "").c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        error_ = describeError(db, rc);
        sqlite3_close_v2(db);
        return false;
    }
    harden(db);
    if (!startWriting(db)) {
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    commitsSinceCheckpoint_ = 0;
    return true;
}

PrefsDatabase::Verdict PrefsDatabase::failure(sqlite3* db, int rc) {
    error_ = describeError(db, rc);
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Verdict::NotAStore
                                                                 : Verdict::Failed;
}

// Everything that tells a store apart from a damaged or foreign file, before anything is written.
PrefsDatabase::Verdict PrefsDatabase::inspect(sqlite3* db, PrefsValues& values) {
    {
        // Reads every page, index and the free-page list: damage that reads would miss but the
        // next write would run into is caught now, while the file can still be moved aside.
        // The full check, not the quick one: a store whose rows are out of key order or hold a
        // NULL reads fine and then refuses every write.
        Statement check(db, "PRAGMA integrity_check(1)");
        if (!check.prepared() || check.step() != SQLITE_ROW) return failure(db, check.rc());
        if (const std::string result = check.text(0); result != "ok") {
            error_ = "integrity check: " + result;
            return Verdict::NotAStore;
        }
    }
    // Byte 18 of the header names the format a writer must know (1 rollback, 2 log): a larger
    // one makes SQLite open the store read-only, to refuse every write of the session although
    // it reads and checks fine. Ours never has one; such a file is damaged.
    if (const int format = writeFormatOf(path_); format > 2) {
        error_ = "the header refuses writes (write format " + std::to_string(format) + ")";
        return Verdict::NotAStore;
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
    {
        Statement schema(db, "SELECT type, name, tbl_name, sql FROM sqlite_master");
        if (!schema.prepared()) return failure(db, schema.rc());
        int found = 0;
        while (schema.step() == SQLITE_ROW) {
            ++found;
            if (schema.text(0) != "table" || schema.text(1) != "prefs" ||
                schema.text(2) != "prefs" || schema.text(3) != kTableSql) {
                error_ = "unexpected layout: " + schema.text(0) + " " + schema.text(1);
                return Verdict::NotAStore;
            }
        }
        if (schema.rc() != SQLITE_DONE) return failure(db, schema.rc());
        if (found != 1) {
            error_ = "unexpected layout: no table prefs";
            return Verdict::NotAStore;
        }
    }

    Statement rows(db, "SELECT key, value FROM prefs");
    if (!rows.prepared()) return failure(db, rows.rc());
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

bool PrefsDatabase::readStore(const std::string& path, PrefsValues& values, std::string& error) {
    PrefsDatabase probe(path);
    std::string why;
    const auto presence = prefs_files::presence(path, why);
    if (presence == prefs_files::Presence::Link) {
        error = "it is a symbolic link";
        return false;
    }
    if (presence != prefs_files::Presence::Present) {
        error = why.empty() ? "no such file" : why;
        return false;
    }
    const bool ok = probe.judge(fileUri(path, "mode=ro"), values) == Verdict::Ok;
    error = ok && probe.fresh_ ? "the file is empty" : probe.error_;
    return ok && !probe.fresh_;
}

bool PrefsDatabase::writeStandalone(const std::string& path, const PrefsValues& values,
                                    std::string& error) {
    error = prefs_files::createPrivateFile(path, true);
    if (!error.empty()) return false;
    PrefsDatabase out(path);
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(fileUri(path, "").c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    bool ok = rc == SQLITE_OK;
    if (ok) {
        harden(db);
        ok = out.exec(db, kCreateSchema) && out.exec(db, "BEGIN IMMEDIATE") &&
             sqlite3_prepare_v2(db, "INSERT INTO prefs (key, value) VALUES (?1, ?2)", -1,
                                &out.upsert_, nullptr) == SQLITE_OK;
        for (auto it = values.begin(); ok && it != values.end(); ++it) {
            sqlite3_reset(out.upsert_);
            sqlite3_bind_text(out.upsert_, 1, it->first.data(), static_cast<int>(it->first.size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(out.upsert_, 2, it->second);
            ok = sqlite3_step(out.upsert_) == SQLITE_DONE;
        }
        sqlite3_finalize(out.upsert_);
        out.upsert_ = nullptr;
        ok = ok && out.exec(db, "COMMIT");
        if (!ok && out.error_.empty()) out.error_ = describeError(db, sqlite3_errcode(db));
    } else {
        out.error_ = describeError(db, rc);
    }
    sqlite3_close_v2(db);
    if (!ok) {
        error = out.error_;
        std::remove(path.c_str());
    }
    return ok;
}

bool PrefsDatabase::startWriting(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        error_ = "the file is read-only";
        return false;
    }
    {
        Statement mode(db, "PRAGMA journal_mode=WAL");
        const bool wal = mode.prepared() && mode.step() == SQLITE_ROW && mode.text(0) == "wal";
        // The header has been read now. Opened for writing on a disk that takes writes, yet
        // read-only: the header says so (a damaged format number), and every write would be
        // refused (a file in rollback mode cannot even switch to the log then).
        if (sqlite3_db_readonly(db, "main") == 1) {
            damaged_ = prefs_files::writableOnDisk(path_);
            error_ = damaged_ ? "the file refuses writes although the disk takes them"
                              : "the file is read-only";
            return false;
        }
        if (!wal) {
            error_ = "cannot switch to write-ahead logging: " + describeError(db, mode.rc());
            return false;
        }
    }
    // WAL with synchronous=NORMAL: a commit is complete once its frames are in the kernel's page
    // cache, so a killed process loses nothing committed, and the checksummed log means a torn
    // write is discarded rather than corrupting the store. What NORMAL gives up is only the newest
    // commits on a power cut; checkpoint() (run by flush, at exit and when the app goes to the
    // background) syncs them. FULL would put an fsync on every batch, many a second while driving.
    const std::string limit = "PRAGMA journal_size_limit=" + std::to_string(kLogSizeLimit);
    if (!exec(db, "PRAGMA synchronous=NORMAL") || !exec(db, limit.c_str()) ||
        (fresh_ && !exec(db, kCreateSchema)))
        return false;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1,
                           &upsert_, nullptr) != SQLITE_OK) {
        error_ = describeError(db, sqlite3_errcode(db));
        return false;
    }
    fresh_ = false;
    return true;
}

bool PrefsDatabase::exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc == SQLITE_OK) return true;
    error_ = describeError(db, rc);
    if (db == db_) noteDamage(rc);
    return false;
}

void PrefsDatabase::noteDamage(int rc) {
    const int primary = rc & 0xff;
    const int sys = db_ ? sqlite3_system_errno(db_) : 0;
    // Corruption found while writing, or a refusal that the disk did not make: the file is
    // damaged, and waiting for it to recover would lose the whole session.
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
        damaged_ = true;
        error_ = "the file is damaged (" + error_ + ")";
    } else if (rc == SQLITE_READONLY && sys != EROFS && sqlite3_db_readonly(db_, "main") == 1 &&
               prefs_files::writableOnDisk(path_)) {
        // SQLite itself turned the open store read-only (its header says so), not the disk.
        damaged_ = true;
        error_ = "the file refuses writes although the disk takes them";
    }
}

PrefsDatabase::OpenResult PrefsDatabase::recover(PrefsValues& values) {
    close();
    damaged_ = false;
    values.clear();
    return replaceNonStore(values);
}

bool PrefsDatabase::commit(const PrefsValues& batch) { return write(batch, false); }

bool PrefsDatabase::replaceAll(const PrefsValues& values) { return write(values, true); }

bool PrefsDatabase::write(const PrefsValues& batch, bool replacing) {
    if (!db_) {
        error_ = "the store is not open";
        return false;
    }
    if (!exec(db_, "BEGIN IMMEDIATE") || (replacing && !exec(db_, "DELETE FROM prefs"))) {
        close();  // rolls the transaction back
        return false;
    }
    for (const auto& [key, value] : batch) {
        sqlite3_reset(upsert_);
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, value);
        if (const int rc = sqlite3_step(upsert_); rc != SQLITE_DONE) {
            error_ = describeError(db_, rc);
            noteDamage(rc);
            close();
            return false;
        }
    }
    sqlite3_reset(upsert_);
    if (!exec(db_, "COMMIT")) {
        close();
        return false;
    }
    // SQLite's own checkpoint waits for a thousand pages of log; ours keeps it to a few dozen.
    if (++commitsSinceCheckpoint_ >= kCheckpointEvery) checkpoint();
    return true;
}

void PrefsDatabase::checkpoint() {
    // A checkpoint held up by a reader is harmless: the log it syncs first already holds the data.
    if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    commitsSinceCheckpoint_ = 0;
}

bool PrefsDatabase::copyTo(const std::string& target) {
    if (!db_) {
        error_ = "the store is not open";
        return false;
    }
    error_ = prefs_files::createPrivateFile(target, true);
    if (!error_.empty()) return false;
    sqlite3* out = nullptr;
    int rc =
        sqlite3_open_v2(fileUri(target, "").c_str(), &out,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* copy = sqlite3_backup_init(out, "main", db_, "main");
        if (copy) {
            rc = sqlite3_backup_step(copy, -1);
            sqlite3_backup_finish(copy);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
            // The copy stands alone: a single file that needs no log beside it to be read.
            if (rc == SQLITE_OK)
                rc = sqlite3_exec(out, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        } else {
            rc = sqlite3_errcode(out);
        }
    }
    if (rc != SQLITE_OK) error_ = describeError(out, rc);
    sqlite3_close_v2(out);
    if (rc != SQLITE_OK) std::remove(target.c_str());
    return rc == SQLITE_OK;
}

void PrefsDatabase::close() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

}  // namespace engine
