#pragma once
// Keys the game and its scripts can ask about. The names follow what a player sees on the key cap;
// letters are the key that types that letter in the current layout.
#include <optional>
#include <string_view>

namespace engine {

enum class Key : int {
    Unknown = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Up,
    Down,
    Left,
    Right,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// Script names: "up", "down", "left", "right", "space", "shift" (left shift), "escape", "return",
// "enter", "ctrl", "alt", "tab", "backspace", "f1".."f12", single letters and digits.
// Case-insensitive.
std::optional<Key> keyFromName(std::string_view name);
// Lower-case name of a key ("left", "n", "leftshift"); "unknown" for Key::Unknown.
std::string_view keyName(Key key);

}  // namespace engine
