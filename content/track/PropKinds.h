#pragma once
// The names of the props a track file may place; PropMeshes builds each of them.
#include <array>
#include <string_view>

namespace content {

inline constexpr std::array<std::string_view, 18> kPropKinds{
    "cone",  "pine",    "snowpine",  "broadleaf", "palm", "cactus",  "rock", "lamp", "barrier",
    "tyres", "bollard", "container", "building",  "flag", "chevron", "post", "dune", "mesa"};

inline bool isPropKind(std::string_view kind) {
    for (auto k : kPropKinds)
        if (k == kind) return true;
    return false;
}

}  // namespace content
