#include "app/PrefsCommand.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <ostream>

#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsDatabase.h"

namespace app {
namespace {
bool parseInt32(const std::string& s, int32_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
bool validKey(const std::string& k) {
    if (k.empty() || k.size() > 128) return false;
    for (unsigned char c : k)
        if (c < 0x21 || c > 0x7e) return false;
    return true;
}
// One KEY: its value (exit 1 when absent); none: every key.
int printValues(const engine::PrefsValues& values, const std::vector<std::string>& args,
                std::ostream& out) {
    if (args.size() == 1) {
        auto it = values.find(args[0]);
        if (it == values.end()) return 1;
        out << it->second << "\n";
        return 0;
    }
    for (auto& [k, v] : values) out << k << "=" << v << "\n";
    return 0;
}
}  // namespace

int runPrefsCommand(const std::string& dataDir, const std::vector<std::string>& args,
                    std::ostream& out, std::ostream& err) {
    // Validate everything before touching the store, so a bad argument writes nothing.
    std::vector<std::pair<std::string, int32_t>> writes;
    bool anyAssignment = false;
    for (const std::string& a : args) {
        auto eq = a.find('=');
        if (eq == std::string::npos) continue;
        anyAssignment = true;
        std::string key = a.substr(0, eq), value = a.substr(eq + 1);
        int32_t v = 0;
        if (!validKey(key)) {
            err << "drift prefs: bad key in \"" << a << "\"\n";
            return 2;
        }
        if (!parseInt32(value, v)) {
            err << "drift prefs: \"" << value << "\" is not a 32-bit integer (in \"" << a
                << "\")\n";
            return 2;
        }
        writes.emplace_back(key, v);
    }
    if (anyAssignment && writes.size() != args.size()) {
        err << "drift prefs: give either one KEY or KEY=VALUE pairs, not both\n";
        return 2;
    }
    if (!anyAssignment && args.size() > 1) {
        err << "drift prefs: give one KEY to read (got " << args.size() << ")\n";
        return 2;
    }
    if (args.size() == 1 && !anyAssignment && !validKey(args[0])) {
        err << "drift prefs: bad key \"" << args[0] << "\"\n";
        return 2;
    }

    const std::string dir = dataDir.empty() ? engine::Prefs::defaultDataDir() : dataDir;
    const std::string where = dataDir.empty() ? "the preference path" : dataDir;
    // The game running on this data dir owns the store: what it has saved so far can be read,
    // but a value stored now would be lost to it. Said once, here, rather than through the
    // store's warnings, which speak to a player.
    std::shared_ptr<engine::DataDirLock> lock;
    std::string lockError;
    if (engine::DataDirLock::acquire(dir, lock, lockError) == engine::DataDirLock::Result::InUse) {
        if (!writes.empty()) {
            err << "drift prefs: the game is running on " << where
                << "; close it, then store again (nothing was stored)\n";
            return 2;
        }
        engine::PrefsValues values;
        std::string why;
        if (!engine::PrefsDatabase::readStore(dir + "/" + engine::Prefs::kFileName, values, why)) {
            err << "drift prefs: cannot read the saved progress in " << where << " (" << why
                << ")\n";
            return 2;
        }
        return printValues(values, args, out);
    }

    auto store = engine::Prefs::openFile(dir);
    if (!writes.empty()) {
        for (auto& [k, v] : writes) store->writeInt(k, v);
        if (!store->flush()) {
            err << "drift prefs: could not save to " << where << "\n";
            return 2;
        }
        return 0;
    }
    engine::PrefsValues values;
    for (auto& [k, v] : store->entries()) values.emplace(k, v);
    return printValues(values, args, out);
}

}  // namespace app
