#pragma once
// A layer under SQLite that makes the disk misbehave on cue: while installed it is the default
// file layer, so the store under test goes through it without knowing. Armed, the k-th write,
// truncate or sync from then on fails (or every one from the k-th on), as a full disk, a failing
// disk or a file system remounted read-only would make it, or a damaged file.
#include <sqlite3.h>

#include <atomic>

namespace prefs_test {

// Corrupt: SQLite is told the file is damaged, as a write that runs into a broken page is.
enum class Fault { DiskFull, IoError, ReadOnly, ReadError, Corrupt };

class FaultVfs {
  public:
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // The k-th operation (1 = the next one) fails; with `forGood`, every one after it too. Reads
    // count only for ReadError, writes only for the others.
    void arm(Fault fault, int k, bool forGood);
    void clear();
    // Faults injected since the last arm().
    int injected() const;
};

}  // namespace prefs_test
