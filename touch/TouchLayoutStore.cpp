/*
 * Holds the one settings object the game draws its touch controls from, and turns it into a fitted
 * layout or into JSON and back. Layouts are kept unmirrored and as screen fractions; mirroring,
 * safe insets and the pause button are worked out anew in each layoutFor() call, so they never
 * reach the file. load() and setCurrent() both replace the object and raise the revision, which is
 * how a reader learns that its copy is out of date.
 */
#include "touch/TouchLayoutStore.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/prefs/DataDirFile.h"
#include "touch/SettingsFile.h"

namespace touch {
namespace {

constexpr const char* kFormat = "drift-touch-layout";
constexpr int kVersion = 1;
// The index is the first index of layouts, and kOrientationNames gives the second. These are also
// the file's keys, so renaming one makes existing files fail to load.
constexpr const char* kSetNames[2] = {"arrows", "wheel"};
constexpr const char* kOrientationNames[2] = {"landscape", "portrait"};

TouchLayoutSettings& currentSettings() {
    static TouchLayoutSettings s;
    return s;
}
int g_revision = 0;

// Any screen of the orientation: stored rects are fractions of the screen.
ScreenSize referenceScreen(bool portrait) {
    return portrait ? ScreenSize{720, 1280} : ScreenSize{1280, 720};
}

}  // namespace

// Starts from the defaults so that the pause button is filled in even for a stored layout, which
// supplies controls only. The opacity is the shared setting, not the one inside the stored layout.
// A square screen counts as landscape.
TouchLayout TouchLayoutSettings::storedLayout(bool steering, ScreenSize screen) const {
    const TouchLayout& stored = layouts[steering ? 1 : 0][screen.portrait() ? 1 : 0];
    TouchLayout l = TouchLayout::defaults(steering, screen);
    if (!stored.controls.empty()) l.controls = stored.controls;
    l.opacity = opacity;
    return l;
}

TouchLayout TouchLayoutSettings::layoutFor(bool steering, ScreenSize screen,
                                           SafeInsets insets) const {
    // Mirrored before fitting: the insets belong to the screen's edges, not to the layout's.
    auto fitted = [&](TouchLayout l) {
        if (mirrored) l = l.mirrored();
        // Clamping pushes each control inside the insets and up to the minimum size on this very
        // screen, so it has to come after the mirroring, when each control is on its final side.
        for (auto& c : l.controls) c.rect = TouchLayout::clamped(c.rect, screen, insets);
        return l;
    };
    // The pause button is never mirrored: it sits where the HUD puts it, inside the insets.
    auto withPause = [&](TouchLayout l) {
        l.pauseButton = TouchLayout::defaults(steering, screen, insets).pauseButton;
        return l;
    };
    // The defaults, laid out against the insets (swapped when mirroring will swap the sides).
    auto defaultsFitted = [&] {
        TouchLayout d = storedLayout(steering, screen);
        SafeInsets own = insets;
        // With a notch of 50 pixels on the left, the defaults are laid out as if it were on the
        // right; mirroring then brings that 50 pixel gap round to the left, where the notch is.
        if (mirrored) std::swap(own.left, own.right);
        // Replaces the controls even when a layout is stored, since this path also serves as the
        // fallback for one that overlaps.
        d.controls = TouchLayout::defaults(steering, screen, own).controls;
        return fitted(withPause(d));
    };
    const bool ownLayout = !layouts[steering ? 1 : 0][screen.portrait() ? 1 : 0].controls.empty();
    if (!ownLayout) return defaultsFitted();
    // Stored controls that were clear of each other can collide here: one 0.06 wide is 77 pixels
    // on a 1280 pixel screen but 48 on an 800 pixel one, where clamping widens it to 64 and may
    // push it into its neighbour. The pause button is set first so that the overlap test sees its
    // real place.
    TouchLayout l = fitted(withPause(storedLayout(steering, screen)));
    // A stored layout that no longer fits this window without overlap gives way to the defaults.
    return l.firstOverlap() >= 0 ? defaultsFitted() : l;
}

// Keeps the controls only; the layout's opacity and pause button are dropped. Pass an unmirrored
// layout, because layoutFor() mirrors whatever is stored. An empty control list has the same
// effect as resetLayout().
void TouchLayoutSettings::store(bool steering, ScreenSize screen, const TouchLayout& layout) {
    layouts[steering ? 1 : 0][screen.portrait() ? 1 : 0].controls = layout.controls;
}

void TouchLayoutSettings::resetLayout(bool steering, ScreenSize screen) {
    layouts[steering ? 1 : 0][screen.portrait() ? 1 : 0].controls.clear();
}

std::string TouchLayoutSettings::toJson() const {
    nlohmann::json sets = nlohmann::json::object();
    for (int s = 0; s < 2; ++s) {
        nlohmann::json orient = nlohmann::json::object();
        for (int o = 0; o < 2; ++o) {
            nlohmann::json controls = nlohmann::json::object();
            for (const auto& c : layouts[s][o].controls)
                controls[c.name] = {c.rect.x, c.rect.y, c.rect.w, c.rect.h};
            // A set without a stored layout is written as an empty object, which fromJson() reads
            // back as the defaults.
            orient[kOrientationNames[o]] = controls;
        }
        sets[kSetNames[s]] = orient;
    }
    nlohmann::json doc{
        {"format", kFormat},    {"version", kVersion},          {"opacity", opacity},
        {"mirrored", mirrored}, {"wheelDegrees", wheelDegrees}, {"wheelDeadZone", wheelDeadZone},
        {"sets", sets}};
    return doc.dump(2) + "\n";
}

std::optional<TouchLayoutSettings> TouchLayoutSettings::fromJson(const std::string& text,
                                                                 std::string& error) {
    return parseSettingsJson(
        text, kFormat, kVersion, "touch layout", error, [](const nlohmann::json& doc) {
            TouchLayoutSettings out;
            // Both bounds are allowed: opacity 0.15 passes and 0.1 throws. A value out of range is
            // refused rather than pulled to the nearest bound.
            auto number = [&](const char* key, float lo, float hi) {
                const auto& v = doc.at(key);
                if (!v.is_number())
                    throw SettingsFileError{std::string("\"") + key + "\" is not a number"};
                const float f = v.get<float>();
                if (!std::isfinite(f) || f < lo || f > hi)
                    throw SettingsFileError{std::string("\"") + key + "\" is out of range"};
                return f;
            };
            out.opacity = number("opacity", kMinOpacity, kMaxOpacity);
            out.wheelDegrees = number("wheelDegrees", kMinWheelDegrees, kMaxWheelDegrees);
            out.wheelDeadZone = number("wheelDeadZone", 0.0f, kMaxWheelDeadZone);
            if (!doc.at("mirrored").is_boolean())
                throw SettingsFileError{"\"mirrored\" is not true or false"};
            out.mirrored = doc["mirrored"].get<bool>();
            const auto& sets = doc.at("sets");
            for (int s = 0; s < 2; ++s) {
                for (int o = 0; o < 2; ++o) {
                    const auto& controls = sets.at(kSetNames[s]).at(kOrientationNames[o]);
                    if (!controls.is_object()) throw SettingsFileError{"a layout is not an object"};
                    if (controls.empty()) continue;  // the defaults
                    const ScreenSize screen = referenceScreen(o == 1);
                    // The defaults supply the names and order of the controls; the file supplies
                    // only their rects.
                    TouchLayout l = TouchLayout::defaults(s == 1, screen);
                    // Exactly the set's own controls, each a rect inside the screen.
                    if (controls.size() != l.controls.size())
                        throw SettingsFileError{std::string(kSetNames[s]) +
                                                " has the wrong controls"};
                    // The sizes already match, so finding each default name in the file also
                    // proves that it holds no extra control.
                    for (auto& c : l.controls) {
                        const auto& r = controls.at(c.name);
                        if (!r.is_array() || r.size() != 4)
                            throw SettingsFileError{c.name + " is not a rect"};
                        LayoutRect rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(),
                                        r[3].get<float>()};
                        for (float v : {rect.x, rect.y, rect.w, rect.h})
                            if (!std::isfinite(v) || v < 0.0f || v > 1.0f)
                                throw SettingsFileError{c.name + " lies off the screen"};
                        // Each number was tested alone, so x 0.9 with w 0.3 gets this far although
                        // it ends at 1.2; clamping moves it back to x 0.7. The overlap test below
                        // must follow, since clamping can move or grow a rect.
                        c.rect = TouchLayout::clamped(rect, screen, {});
                    }
                    if (l.firstOverlap() >= 0)
                        throw SettingsFileError{std::string(kSetNames[s]) + " controls overlap"};
                    out.layouts[s][o].controls = l.controls;
                }
            }
            return out;
        });
}

const TouchLayoutSettings& TouchLayoutStore::current() { return currentSettings(); }

void TouchLayoutStore::setCurrent(const TouchLayoutSettings& s) {
    currentSettings() = s;
    // Raised even when the new settings equal the old ones, so each call makes the appliers lay
    // out again.
    ++g_revision;
}

int TouchLayoutStore::revision() { return g_revision; }

void TouchLayoutStore::load(const std::string& dataDir) {
    auto loaded = readSettingsFile(dataDir, kFileName, "the default touch layout",
                                   TouchLayoutSettings::fromJson);
    // Settings already in use are replaced even when no file could be read, and the revision rises
    // either way.
    setCurrent(loaded ? *loaded : TouchLayoutSettings{});
}

std::string TouchLayoutStore::save(const std::string& dataDir) {
    return engine::saveDataDirFile(dataDir, kFileName, "the touch layout", current().toJson());
}

}  // namespace touch
