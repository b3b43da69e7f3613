#pragma once
// Stored integers by key. Ordered, so listings come out sorted, and searchable by string_view, so a
// read never builds a std::string.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

using PrefsValues = std::map<std::string, int32_t, std::less<>>;

// What a key may be: 1 to 128 printable ASCII characters, no blank. The game's own keys are all
// like this; `drift prefs KEY=VALUE` and an imported save are held to the same rule.
inline bool isValidPrefsKey(std::string_view key) {
    if (key.empty() || key.size() > 128) return false;
    for (unsigned char c : key)
        if (c < 0x21 || c > 0x7e) return false;
    return true;
}

}  // namespace engine
