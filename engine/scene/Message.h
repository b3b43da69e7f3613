#pragma once
// The argument of a named message or a button binding: nothing, an int, a float, a string, a
// colour, or a handle to an engine object (a component passing itself so the receiver can answer).
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

using MessageArg = std::variant<std::monostate, int, float, std::string, Color, Ref<Object>>;

inline int argInt(const MessageArg& a, int fallback = 0) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    return fallback;
}

inline Color argColor(const MessageArg& a, const Color& fallback = {}) {
    if (auto* c = std::get_if<Color>(&a)) return *c;
    return fallback;
}

// The object the argument points at, when it is still alive and of kind T; nullptr otherwise.
template <class T>
T* argObject(const MessageArg& a) {
    static_assert(std::is_base_of_v<Object, T>);
    auto* ref = std::get_if<Ref<Object>>(&a);
    return ref ? dynamic_cast<T*>(ref->get()) : nullptr;
}

}  // namespace engine
