/*
 * Converts between key names and Key values, relying on letters, digits and named keys being laid
 * out in the enum as expected here. Single letters and digits are computed by offset from Key::A
 * or Key::Num0, while all other names go through one table searched from the top. Both directions
 * share that table, so its order decides which spelling comes back out.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// Canonical names first (keyName() returns the first match); aliases after.
constexpr std::array kNamed{
    NamedKey{"up", Key::Up},
    NamedKey{"down", Key::Down},
    NamedKey{"left", Key::Left},
    NamedKey{"right", Key::Right},
    NamedKey{"space", Key::Space},
    NamedKey{"return", Key::Return},
    NamedKey{"escape", Key::Escape},
    NamedKey{"backspace", Key::Backspace},
    NamedKey{"tab", Key::Tab},
    NamedKey{"leftshift", Key::LeftShift},
    NamedKey{"rightshift", Key::RightShift},
    NamedKey{"leftctrl", Key::LeftControl},
    NamedKey{"rightctrl", Key::RightControl},
    NamedKey{"leftalt", Key::LeftAlt},
    NamedKey{"rightalt", Key::RightAlt},
    NamedKey{"f1", Key::F1},
    NamedKey{"f2", Key::F2},
    NamedKey{"f3", Key::F3},
    NamedKey{"f4", Key::F4},
    NamedKey{"f5", Key::F5},
    NamedKey{"f6", Key::F6},
    NamedKey{"f7", Key::F7},
    NamedKey{"f8", Key::F8},
    NamedKey{"f9", Key::F9},
    NamedKey{"f10", Key::F10},
    NamedKey{"f11", Key::F11},
    NamedKey{"f12", Key::F12},
    // Aliases.
    NamedKey{"shift", Key::LeftShift},
    NamedKey{"enter", Key::Return},
    NamedKey{"esc", Key::Escape},
    NamedKey{"ctrl", Key::LeftControl},
    NamedKey{"alt", Key::LeftAlt},
};

// Indexed by distance from Key::A, so the order must match the enum. The views point at string
// literals, which lets keyName() return them without any lifetime concern.
constexpr std::array<std::string_view, 26> kLetters{"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                    "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                    "s", "t", "u", "v", "w", "x", "y", "z"};
constexpr std::array<std::string_view, 10> kDigits{"0", "1", "2", "3", "4",
                                                   "5", "6", "7", "8", "9"};

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
    std::string lower;
    lower.reserve(name.size());
    // The cast to unsigned char matters because std::tolower() is undefined for negative char
    // values, which non-ASCII bytes can be.
    for (char c : name)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower.size() == 1) {
        char c = lower[0];
        // For "D" the lowered character is 'd', offset 3, giving Key::A + 3 = Key::D.
        if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Num0) + (c - '0'));
    }
    // Longer names and other single characters end up here; an empty name matches no entry and
    // gives nullopt.
    for (const auto& n : kNamed)
        if (n.name == lower) return n.key;
    return std::nullopt;
}

std::string_view keyName(Key key) {
    int k = static_cast<int>(key);
    if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z))
        return kLetters[static_cast<size_t>(k - static_cast<int>(Key::A))];
    if (k >= static_cast<int>(Key::Num0) && k <= static_cast<int>(Key::Num9))
        return kDigits[static_cast<size_t>(k - static_cast<int>(Key::Num0))];
    // Key::LeftShift gives "leftshift", since the "shift" alias sits further down.
    for (const auto& n : kNamed)
        if (n.key == key) return n.name;
    return "unknown";
}

}  // namespace engine
