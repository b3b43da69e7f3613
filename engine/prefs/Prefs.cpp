#include "engine/prefs/Prefs.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsWriter.h"

namespace engine {
namespace {
std::unique_ptr<Prefs>& installed() {
    static std::unique_ptr<Prefs> prefs;
    return prefs;
}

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
                      "; playing from memory, and this session's progress will not be saved");
            prefs.reset(new Prefs(std::move(values), nullptr, path, false));
            break;
    }
    if (!prefs) {
        auto writer =
            std::make_unique<PrefsWriter>(std::move(database), values, result != Result::Writable);
        prefs.reset(new Prefs(std::move(values), std::move(writer), path, true));
    }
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
    if (writer_) writer_->write(key, value);
}

void Prefs::groupWritesByFrame() {
    if (writer_) writer_->groupByFrame();
}

void Prefs::endFrame() {
    if (writer_) writer_->endFrame();
}

bool Prefs::flush() { return writer_ ? writer_->flush() : canSave_; }

std::vector<std::pair<std::string, int32_t>> Prefs::entries() const {
    return {values_.begin(), values_.end()};
}

}  // namespace engine
