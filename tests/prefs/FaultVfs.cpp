/*
 * Puts a layer over SQLite's unix VFS that forwards file operations to the real one but can fail
 * reads, writes, truncates and syncs on request. The constructor copies the real VFS, replaces a
 * few entries and registers the copy as default, and the destructor makes the real one default
 * again. Files opened in between carry the method table below, whose faultable calls ask faultFor
 * first and reach the real file only on SQLITE_OK. What arm() sets lives in one process-wide State
 * behind a mutex, because the C callbacks have no FaultVfs object to consult.
 */
#include "FaultVfs.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace prefs_test {
namespace {

struct State {
    std::mutex mutex;
    bool armed = false;
    Fault fault = Fault::IoError;
    // Matching operations left until the fault, counting the failing one itself; it stops changing
    // once tripped is set.
    int countdown = 0;
    bool forGood = false;
    bool tripped = false;
    int injected = 0;
    int lastErrno = 0;  // what the system would have said, for SQLite's error messages
};

State& state() {
    static State s;
    return s;
}

// Set by the constructor and borrowed from SQLite, so it is never freed here.
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;

// Returns the error to give instead of doing the operation, or SQLITE_OK.
int faultFor(bool isRead) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // An operation of the other kind returns before the countdown, so it uses up no step. With
    // DiskFull armed, a read gives true != false and passes through uncounted.
    if (!s.armed || isRead != (s.fault == Fault::ReadError)) return SQLITE_OK;
    if (s.tripped) {
        // Decrementing before the test makes k count from 1. With k = 3 the countdown goes to 2
        // and 1, which pass, then to 0, which fails; k = 1 fails the very next operation.
        if (!s.forGood) return SQLITE_OK;
    } else if (--s.countdown > 0) {
        return SQLITE_OK;
    }
    s.tripped = true;
    ++s.injected;
    switch (s.fault) {
        case Fault::DiskFull:
            errno = s.lastErrno = ENOSPC;
            return SQLITE_FULL;
        case Fault::IoError:
            errno = s.lastErrno = EIO;
            return SQLITE_IOERR_WRITE;
        case Fault::ReadOnly:
            errno = s.lastErrno = EROFS;
            return SQLITE_READONLY;
        case Fault::Corrupt:
            errno = s.lastErrno = 0;
            return SQLITE_CORRUPT;
        case Fault::ReadError:
            errno = s.lastErrno = EIO;
            return SQLITE_IOERR_READ;
    }
    return SQLITE_IOERR;
}

// SQLite allocates this as raw bytes and sees only the sqlite3_file at its start, so base must
// stay the first member. The real VFS's own file object lies directly behind it in the same
// allocation.
struct FaultFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }

int xClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int xRead(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
    if (int rc = faultFor(true)) return rc;
    return real(f)->pMethods->xRead(real(f), buf, amount, offset);
}
int xWrite(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
    if (int rc = faultFor(false)) return rc;
    return real(f)->pMethods->xWrite(real(f), buf, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    // The generic write error becomes the code SQLite uses for a failed truncate; full, read-only
    // and corrupt pass unchanged. xSync does the same with its own code.
    if (int rc = faultFor(false)) return rc == SQLITE_IOERR_WRITE ? SQLITE_IOERR_TRUNCATE : rc;
    return real(f)->pMethods->xTruncate(real(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    if (int rc = faultFor(false)) return rc == SQLITE_IOERR_WRITE ? SQLITE_IOERR_FSYNC : rc;
    return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int xLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int xUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int xFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    // No memory-mapped reads: they would bypass xRead and its faults.
    *out = nullptr;
    // Success with a null pointer tells SQLite that no mapping is available, so it falls back to
    // xRead.
    return SQLITE_OK;
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) { return SQLITE_OK; }

const sqlite3_io_methods kMethods = {3,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     xFetch,
                                     xUnfetch};

int xOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<FaultFile*>(file);
    // The real file object starts just past this one, in the extra room that szOsFile asks for.
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    const int rc = g_real->xOpen(g_real, name, f->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. Mirroring the real
    // file's null keeps xClose from being forwarded through a null method table.
    f->base.pMethods = f->real->pMethods ? &kMethods : nullptr;
    return rc;
}

// Deletes go straight through and are not counted, so removing a journal never uses up a step of
// k.
int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return g_real->xDelete(g_real, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_real->xAccess(g_real, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return g_real->xFullPathname(g_real, name, n, out);
}
int xGetLastError(sqlite3_vfs*, int n, char* out) {
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        // Once a fault has struck, its errno is reported until clear() or the next arm(). The
        // inner block releases the lock before the real VFS is called.
        if (s.armed && s.tripped) return s.lastErrno;
    }
    return g_real->xGetLastError(g_real, n, out);
}

}  // namespace

FaultVfs::FaultVfs() {
    g_real = sqlite3_vfs_find("unix");
    if (!g_real) throw std::runtime_error("no unix file layer");
    g_vfs = *g_real;
    g_vfs.zName = "prefs-test-faults";
    // SQLite allocates this many bytes per file, so it must cover both the wrapper and the real
    // file object that xOpen places behind it.
    g_vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + g_real->szOsFile;
    g_vfs.xOpen = xOpen;
    g_vfs.xDelete = xDelete;
    g_vfs.xAccess = xAccess;
    g_vfs.xFullPathname = xFullPathname;
    g_vfs.xGetLastError = xGetLastError;
    g_vfs.pNext = nullptr;
    // The state outlives each instance, so anything still armed is switched off before SQLite can
    // reach this layer.
    clear();
    sqlite3_vfs_register(&g_vfs, 1);
}

FaultVfs::~FaultVfs() {
    sqlite3_vfs_unregister(&g_vfs);
    sqlite3_vfs_register(g_real, 1);
    clear();
}

void FaultVfs::arm(Fault fault, int k, bool forGood) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.armed = true;
    s.fault = fault;
    s.countdown = k;
    s.forGood = forGood;
    s.tripped = false;
    s.injected = 0;
    s.lastErrno = 0;
}

void FaultVfs::clear() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Only disarms: the injected count stays readable until the next arm() resets it.
    s.armed = false;
}

int FaultVfs::injected() const {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.injected;
}

}  // namespace prefs_test
