#include "engine/prefs/Prefs.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsFiles.h"
#include "engine/prefs/PrefsWriter.h"

namespace engine {
namespace {
// A function-local static, so the slot exists on first use whatever order other statics are
// initialised in.
std::unique_ptr<Prefs>& installed() {
    static std::unique_ptr<Prefs> prefs;
    return prefs;
}

// "saves" and "saves/" both give "saves/progress.db"; an empty dir leaves the bare name, relative
// to the current directory.
std::string joinPath(const std::string& dir, const char* name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}
}  // namespace

Prefs::Prefs(PrefsValues values, std::unique_ptr<PrefsWriter> writer, std::string path,
             bool canSave)
    : values_(std::move(values)),
      writer_(std::move(writer)),
      path_(std::move(path)),
      canSave_(canSave) {}

// Defined here because deleting the writer needs the complete PrefsWriter type, which the header
// only forward-declares.
Prefs::~Prefs() = default;  // the writer stores what is left before it stops

std::unique_ptr<Prefs> Prefs::openFile(const std::string& dataDir) {
    const std::string path = joinPath(dataDir, kFileName);
    auto database = std::make_unique<PrefsDatabase>(path);
    PrefsValues values;
    const auto result = database->open(values);
    const std::string why = " (" + database->lastError() + ")";
    using Result = PrefsDatabase::OpenResult;
    std::unique_ptr<Prefs> prefs;
    std::string problem;
    switch (result) {
        case Result::Writable:
            break;
        case Result::ReadOnly:
            problem = "cannot write saved progress " + path + why;
            log::warn(problem + "; playing on from memory and retrying");
            break;
        case Result::Unreachable:
            problem = "cannot create saved progress " + path + why;
            log::warn(problem +
                      "; starting from defaults, keeping progress in memory and retrying");
            break;
        case Result::Unreadable:
            // Writing over a file that could not be read might destroy progress it still holds.
            problem = "cannot read saved progress " + path + why;
            log::warn(problem +
                      "; starting from defaults, and this session's progress will not be saved");
            prefs.reset(new Prefs({}, nullptr, path, false));
            break;
        case Result::InUse:
            // Two writers of one store would each keep their own money and the last commit would
            // win; the second copy shows what was saved and keeps its own play in memory.
            problem = "saved progress " + path + " is in use by another copy of the game";
            log::warn(problem +
                      "; playing from memory, and saving only once the other copy has closed");
            prefs.reset(new Prefs(std::move(values), nullptr, path, false));
            prefs->secondCopy_ = true;
            break;
    }
    const bool restored = database->restoredBackup();
    if (!prefs) {
        auto writer =
            std::make_unique<PrefsWriter>(std::move(database), values, result != Result::Writable);
        prefs.reset(new Prefs(std::move(values), std::move(writer), path, true));
    }
    prefs->restored_ = restored;
    prefs->openProblem_ = std::move(problem);
    prefs->valuesRead_ = result != Result::Unreachable && result != Result::Unreadable;
    return prefs;
}

std::unique_ptr<Prefs> Prefs::inMemory() {
    return std::unique_ptr<Prefs>(new Prefs({}, nullptr, {}, true));
}

std::string Prefs::defaultDataDir() {
    // An empty or relative XDG_DATA_HOME is not a place: the rule for it is to act as if it were
    // unset (the data then goes under the home folder), not to save at "/DriftZones" or under
    // whatever the current folder happens to be.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] != '/')
        ::unsetenv("XDG_DATA_HOME");
    char* pref = SDL_GetPrefPath("DriftZones", "drift");
    if (!pref) {
        log::warn(std::string("no per-user preference path (") + SDL_GetError() +
                  "); keeping saved progress in the current directory");
        return ".";
    }
    std::string dir = pref;
    SDL_free(pref);
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

Prefs& Prefs::current() {
    auto& prefs = installed();
    if (!prefs) prefs = inMemory();
    return *prefs;
}

void Prefs::setCurrent(std::unique_ptr<Prefs> prefs) {
    // After the swap current() already returns the new store while the old one shuts down.
    // Installing null is allowed: the next current() creates an in-memory store.
    installed().swap(prefs);
    prefs.reset();  // the previous store, which stores what it still holds before it goes
}

int32_t Prefs::readInt(std::string_view key, int32_t defaultValue) const {
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Prefs::writeInt(std::string_view key, int32_t value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        // The menus and the race rewrite the same values every frame; only changes go to disk.
        if (it->second == value) return;
        it->second = value;
    } else {
        values_.emplace(key, value);
    }
    if (writer_)
        writer_->write(key, value);
    else if (secondCopy_)
        sessionWrites_.insert_or_assign(std::string(key), value);
}

void Prefs::groupWritesByFrame() {
    byFrame_ = true;
    if (writer_) writer_->groupByFrame();
}

void Prefs::endFrame() {
    if (secondCopy_) tryTakeOver();
    if (writer_) writer_->endFrame();
}

void Prefs::tryTakeOver() {
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    if (now < nextTakeOverMs_) return;
    nextTakeOverMs_ = now + kTakeOverEveryMs;
    // The lock alone first: a flock that fails costs nothing, while opening the store judges it.
    std::shared_ptr<DataDirLock> lock;
    std::string why;
    if (DataDirLock::acquire(prefs_files::parentDirectory(path_), lock, why) !=
        DataDirLock::Result::Held)
        return;
    auto database = std::make_unique<PrefsDatabase>(path_);
    PrefsValues onDisk;
    const auto result = database->open(onDisk);
    using Result = PrefsDatabase::OpenResult;
    if (result == Result::InUse) return;
    secondCopy_ = false;
    if (result == Result::Unreadable) {
        openProblem_ = "cannot read saved progress " + path_ + " (" + database->lastError() + ")";
        log::warn(openProblem_ + "; this session's progress will not be saved");
        valuesRead_ = false;
        return;
    }
    // What the other copy saved stands, except where this session changed a key since.
    const PrefsValues stored = onDisk;
    for (const auto& [key, value] : sessionWrites_) onDisk.insert_or_assign(key, value);
    values_ = std::move(onDisk);
    writer_ =
        std::make_unique<PrefsWriter>(std::move(database), stored, result != Result::Writable);
    if (byFrame_) writer_->groupByFrame();
    for (const auto& [key, value] : sessionWrites_) writer_->write(key, value);
    if (byFrame_) writer_->endFrame();
    sessionWrites_.clear();
    restored_ = restored_ || writer_->restoredBackup();
    openProblem_.clear();
    canSave_ = true;
    log::info("the other copy of the game has closed; saving progress to " + path_ + " again");
}

bool Prefs::savingNow() const { return writer_ ? writer_->problem().empty() : path_.empty(); }

std::string Prefs::screenNotice() const {
    static const std::string kNotSaved = "Progress is not being saved: ";
    // Short enough for one line of the finish panel; the log has the whole story.
    if (secondCopy_) return kNotSaved + "the game is open twice";
    if (!writer_ && !path_.empty()) return kNotSaved + "its file cannot be read";
    if (writer_) {
        if (std::string problem = writer_->problem(); !problem.empty()) return kNotSaved + problem;
        if (restored_ || writer_->restoredBackup())
            return "Saved progress was damaged; its last good backup was put back";
    }
    return {};
}

// Without a writer the answer is canSave_: true for inMemory(), false when the file was
// unreadable.
bool Prefs::flush() { return writer_ ? writer_->flush() : canSave_; }

std::vector<std::pair<std::string, int32_t>> Prefs::entries() const {
    return {values_.begin(), values_.end()};
}

}  // namespace engine
