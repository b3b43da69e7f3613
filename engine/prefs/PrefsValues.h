#pragma once
// Stored integers by key. Ordered, so listings come out sorted, and searchable by string_view, so a
// read never builds a std::string.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace engine {

using PrefsValues = std::map<std::string, int32_t, std::less<>>;

}  // namespace engine
