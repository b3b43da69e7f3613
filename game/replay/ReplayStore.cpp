#include "game/replay/ReplayStore.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PrivateFile.h"
#include "engine/prefs/Prefs.h"
#include "game/replay/ReplayCodec.h"

namespace game {
namespace fs = std::filesystem;
namespace {

struct State {
    std::mutex mutex;  // file work, one save at a time
    std::mutex threadsMutex;
    std::vector<std::thread> threads;
    std::string overrideDir;
    std::string lastSaved;
    int sequence = 0;
    ~State() {
        for (std::thread& t : threads)
            if (t.joinable()) t.join();
    }
};

State& state() {
    static State s;
    return s;
}

// Replays are the player's own, like saved progress: private to them (0600) and whole or absent.
bool writeAtomically(const fs::path& path, const std::vector<uint8_t>& bytes, std::string* error) {
    const std::string why = engine::writePrivateFileAtomically(
        path.string(), std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!why.empty()) *error = why;
    return why.empty();
}

bool beats(const RunRecording& run, const fs::path& bestFile) {
    std::error_code ec;
    if (!fs::exists(bestFile, ec)) return true;
    const ReplayDecodeResult best = ReplayCodec::decodeFile(bestFile.string());
    // A damaged best, or one of another physics format that can no longer be raced, gives way.
    if (best.status != ReplayDecodeResult::Status::Ok) return true;
    return run.points > best.run.points;
}

// A write killed before its rename leaves NAME.dzr.tmp behind; only one copy of the game writes
// here (the one holding the data dir), and it writes one file at a time, so any found now is stale.
void removeStaleTemporaries(const fs::path& dir) {
    std::error_code ec;
    std::vector<fs::path> stale;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.ends_with(".dzr.tmp")) stale.push_back(e.path());
    }
    for (const fs::path& p : stale) fs::remove(p, ec);
}

void rotate(const fs::path& dir) {
    std::vector<fs::path> runs;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("run-", 0) == 0 && e.path().extension() == ".dzr") runs.push_back(e.path());
    }
    // Names start with the zero-padded time and sequence, so their order is their age.
    std::sort(runs.begin(), runs.end());
    for (size_t i = 0; i + ReplayStore::kKeepRuns < runs.size(); ++i) fs::remove(runs[i], ec);
}

}  // namespace

std::string ReplayStore::directory() {
    State& s = state();
    if (!s.overrideDir.empty()) return s.overrideDir;
    const std::string& file = engine::Prefs::current().filePath();
    if (file.empty()) return {};
    return (fs::path(file).parent_path() / "replays").string();
}

void ReplayStore::setDirectory(const std::string& dir) { state().overrideDir = dir; }

std::string ReplayStore::bestPath(int track, int car) {
    const std::string dir = directory();
    if (dir.empty()) return {};
    return (fs::path(dir) /
            ("best-t" + std::to_string(track) + "-c" + std::to_string(car) + ".dzr"))
        .string();
}

std::string ReplayStore::lastSaved() {
    std::lock_guard lock(state().mutex);
    return state().lastSaved;
}

std::string ReplayStore::save(const RunRecording& run, std::string* error) {
    return saveTo(run, directory(), error);
}

std::string ReplayStore::saveTo(const RunRecording& run, const std::string& dirName,
                                std::string* error) {
    State& s = state();
    if (dirName.empty()) return *error = "saved progress is in memory only", std::string();
    std::lock_guard lock(s.mutex);
    const fs::path dir(dirName);
    std::error_code ec;
    // A link in place of the folder would have the runs written, rotated away and chmodded in
    // whatever folder it points at: it is refused, never followed.
    if (fs::is_symlink(dir, ec))
        return *error = dir.string() + " is a symbolic link, which is never followed",
               std::string();
    fs::create_directories(dir, ec);
    if (ec) return *error = "cannot create " + dir.string() + ": " + ec.message(), std::string();
    if (fs::is_symlink(dir, ec) || !fs::is_directory(dir, ec))
        return *error = dir.string() + " is not a folder", std::string();
    // The folder is private like the data dir it sits in (an older build made it 0755).
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
    removeStaleTemporaries(dir);

    const std::vector<uint8_t> bytes = ReplayCodec::encode(run);
    // The time has whole seconds and the sequence starts again with each launch: a name already
    // taken (a run of a launch in the same second) moves on to the next number.
    fs::path file;
    for (int attempt = 0; attempt < 10000; ++attempt) {
        char name[96];
        std::snprintf(name, sizeof name, "run-%011lld-%04d-t%d-c%d.dzr",
                      static_cast<long long>(run.recordedAt), s.sequence++ % 10000, run.track,
                      run.car);
        file = dir / name;
        if (!fs::exists(fs::symlink_status(file, ec))) break;
    }
    if (!writeAtomically(file, bytes, error)) return {};
    const fs::path best =
        dir / ("best-t" + std::to_string(run.track) + "-c" + std::to_string(run.car) + ".dzr");
    if (run.finished && beats(run, best)) {
        std::string bestError;
        if (!writeAtomically(best, bytes, &bestError)) engine::log::warn("replay: " + bestError);
    }
    rotate(dir);
    s.lastSaved = file.string();
    return file.string();
}

void ReplayStore::saveInBackground(RunRecording run) {
    // A copy of the game that saves no progress saves no runs either: the run list, its rotation
    // and the best runs belong to the copy that holds the data dir (saved progress has said so).
    if (state().overrideDir.empty() && !engine::Prefs::current().filePath().empty() &&
        !engine::Prefs::current().savesToDisk())
        return;
    State& s = state();
    std::lock_guard lock(s.threadsMutex);
    // The directory is read here: saved progress belongs to the main thread.
    const bool progressSaving = engine::Prefs::current().savingNow();
    s.threads.emplace_back([run = std::move(run), dir = directory(), progressSaving] {
        std::string error;
        const std::string path = saveTo(run, dir, &error);
        // The run is lost only to the replay list: the race's result is already saved. A disk
        // that refuses saved progress too has been reported (and is on screen) already.
        if (path.empty())
            engine::log::write(progressSaving ? engine::LogLevel::Warning : engine::LogLevel::Info,
                               "replay not saved: " + error);
        else
            engine::log::info("replay saved: " + path);
    });
}

void ReplayStore::waitForWrites() {
    State& s = state();
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(s.threadsMutex);
        threads.swap(s.threads);
    }
    for (std::thread& t : threads)
        if (t.joinable()) t.join();
}

}  // namespace game
