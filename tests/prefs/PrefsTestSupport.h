#pragma once
// Scratch directories, captured log lines and file helpers for the saved-progress tests.
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsValues.h"

namespace prefs_test {

class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so it needs a writable buffer, which then
        // holds the real path.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::string store() const { return file(engine::Prefs::kFileName); }

  private:
    std::string path_;
};

// A file that cannot be opened reads as empty.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written before
    // returning.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The generations the store keeps beside itself.
inline void removeBackups(const std::string& store) {
    for (int n = 1; n <= 3; ++n) std::filesystem::remove(store + ".backup-" + std::to_string(n));
}

// Files in `dir` that a damaged store was moved to.
inline std::vector<std::string> movedAside(const std::string& dir) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // SQLite's side files are skipped, so one moved store counts once.
        if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            found.push_back(entry.path().string());
    }
    return found;
}

}  // namespace prefs_test

namespace prefs_test {

// What the file holds, read past every layer under test through SQLite's own file layer, without
// changing it. Absent keys are left out; a file that cannot be read gives {{"<unreadable>", rc}}.
inline engine::PrefsValues readOnDisk(const std::string& store) {
    engine::PrefsValues values;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, "unix");
    sqlite3_stmt* rows = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &rows, nullptr);
    while (rc == SQLITE_OK && sqlite3_step(rows) == SQLITE_ROW)
        values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
            sqlite3_column_int(rows, 1);
    sqlite3_finalize(rows);
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK) return {{"<unreadable>", rc}};
    return values;
}

}  // namespace prefs_test
