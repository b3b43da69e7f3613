#include "app/PrefsCommand.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsValues.h"
#include "game/core/PrefsKeys.h"

namespace app {
namespace {
bool parseInt32(const std::string& s, int32_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
bool validKey(const std::string& k) { return engine::isValidPrefsKey(k); }

bool isGameKey(const std::string& k) {
    return std::any_of(game::keys::kAll.begin(), game::keys::kAll.end(),
                       [&k](const char* known) { return k == known; });
}

// Edit distance with letter case ignored, so "MoneyAmount" and "monyAmount" both find the key.
size_t distance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t above = row[j];
            bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The stored key nearest to a misspelt one, or empty when none is close enough to be the one meant
// (at most one edit in three letters of the key: "zzz" is not a typo of "npa").
std::string nearestGameKey(const std::string& k) {
    std::string best;
    size_t bestDistance = SIZE_MAX;
    for (std::string_view known : game::keys::kAll)
        if (size_t d = distance(k, known); d < bestDistance && d * 3 < known.size())
            bestDistance = d, best = known;
    return best;
}
}  // namespace

int runPrefsCommand(const std::string& dataDir, const std::vector<std::string>& args, bool force,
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
            err << "drift prefs: bad key in \"" << engine::printable(a) << "\"\n";
            return 2;
        }
        if (!parseInt32(value, v)) {
            err << "drift prefs: \"" << engine::printable(value)
                << "\" is not a 32-bit integer (in \"" << engine::printable(a) << "\")\n";
            return 2;
        }
        // A key the game never reads would be stored and then ignored: almost always a typo, and
        // one that makes a test or a QA set-up look as if it worked.
        if (!force && !isGameKey(key)) {
            std::string near = nearestGameKey(key);
            err << "drift prefs: the game never reads \"" << key << "\""
                << (near.empty() ? "" : " (did you mean \"" + near + "\"?)")
                << "; nothing stored (--force stores it anyway)\n";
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
        err << "drift prefs: bad key \"" << engine::printable(args[0]) << "\"\n";
        return 2;
    }

    // The store's warnings are for a game that plays on from memory; this command instead answers
    // with one line and a failing status when it cannot do what was asked.
    std::vector<std::pair<engine::LogLevel, std::string>> held;
    auto previous = engine::log::setSink(
        [&held](engine::LogLevel level, std::string_view m) { held.emplace_back(level, m); });
    auto store =
        engine::Prefs::openFile(dataDir.empty() ? engine::Prefs::defaultDataDir() : dataDir);
    engine::log::setSink(std::move(previous));
    const std::string& problem = store->openProblem();
    if (!problem.empty() && (!writes.empty() || !store->valuesRead())) {
        err << "drift prefs: " << problem << (writes.empty() ? "\n" : "; nothing written\n");
        return 2;
    }
    // Reading a store that another copy of the game holds is fine; anything else is worth seeing
    // (a damaged file moved aside and a backup put back).
    if (problem.empty())
        for (auto& [level, message] : held) engine::log::write(level, message);
    if (!writes.empty()) {
        for (auto& [k, v] : writes) store->writeInt(k, v);
        if (!store->flush()) {
            err << "drift prefs: could not save to "
                << (dataDir.empty() ? "the preference path" : dataDir) << "\n";
            return 2;
        }
        return 0;
    }
    if (args.size() == 1) {
        for (auto& [k, v] : store->entries())
            if (k == args[0]) {
                out << v << "\n";
                return 0;
            }
        return 1;
    }
    for (auto& [k, v] : store->entries()) out << k << "=" << v << "\n";
    return 0;
}

}  // namespace app
