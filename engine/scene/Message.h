#pragma once
// The argument of a named message or a button binding: nothing, an int, a float or a string.
#include <string>
#include <variant>

namespace engine {

using MessageArg = std::variant<std::monostate, int, float, std::string>;

inline int argInt(const MessageArg& a, int fallback = 0) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    return fallback;
}

}  // namespace engine
