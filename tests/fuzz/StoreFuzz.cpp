// Saved progress from arbitrary bytes. Whatever the file holds, judging it never changes it; the
// store either opens with exactly the values the judge read, or the file is moved aside byte for
// byte and a fresh store takes its place, or it is left untouched; and a store that opened
// writable takes a write that reads back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsDatabase.h"
#include "tests/fuzz/FuzzCheck.h"

namespace fs = std::filesystem;

namespace {

// A tmpfs when there is one: every input syncs files, which a real disk makes slow.
const fs::path& scratchRoot() {
    // Never destroyed, so the exit handler below can still read it.
    static const fs::path* root = [] {
        const char* env = std::getenv("DRIFT_FUZZ_SCRATCH");
        fs::path base = env && *env                     ? fs::path(env)
                        : access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                        : fs::temp_directory_path();
        std::string pattern = (base / "drift-store-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) fuzz::broken("cannot make a scratch directory");
        // Every input cleans up after itself; the directory itself goes when the run ends.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(scratchRoot(), ec);
        });
        return new fs::path(pattern);
    }();
    return *root;
}

std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The copies of the store moved aside (not their logs).
std::vector<fs::path> movedAside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const bool log = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with("progress.db.corrupt-") && !log) out.push_back(entry.path());
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::log::setSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    static int serial = 0;
    const fs::path dir = scratchRoot() / std::to_string(++serial);
    fs::create_directories(dir);
    const fs::path file = dir / "progress.db";
    const std::vector<uint8_t> input(data, data + size);
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    engine::PrefsValues judged;
    std::string why;
    const bool isStore = engine::PrefsDatabase::readStore(file.string(), judged, why);
    fuzz::check(readBytes(file) == input, "judging a file changed it");

    using Result = engine::PrefsDatabase::OpenResult;
    {
        engine::PrefsDatabase db(file.string());
        engine::PrefsValues opened;
        const Result result = db.open(opened);
        const auto aside = movedAside(dir);
        fuzz::check(aside.size() <= 1, "one open moved more than one file aside");
        if (!aside.empty()) {
            fuzz::check(!isStore, "a file judged to be a store was moved aside");
            fuzz::check(readBytes(aside.front()) == input,
                        "the file moved aside is not the original");
            fuzz::check(opened.empty(), "values came from a file that was moved aside");
        } else if (result == Result::Writable || result == Result::ReadOnly) {
            fuzz::check(opened == judged, "the store opened with other values than judged");
        } else {
            fuzz::check(readBytes(file) == input, "a file that could not be read was changed");
        }
        if (isStore) fuzz::check(aside.empty(), "a store was moved aside");
        if (result == Result::Writable) {
            fuzz::check(db.commit({{"fuzz.key", 7}}),
                        "a store that opened writable refused a write");
            opened["fuzz.key"] = 7;
            db.checkpoint();
            engine::PrefsValues reread;
            fuzz::check(engine::PrefsDatabase::readStore(file.string(), reread, why),
                        "a store written by the game is not judged a store");
            fuzz::check(reread == opened, "a store does not read back what was written");
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
