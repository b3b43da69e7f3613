#pragma once
// The props of the tracks, made of a few boxes, cones and balls with vertex colours so a whole
// track's props merge into a couple of meshes (one lit, one glowing: lamp heads, windows).
//
// A prop is written in its own frame: standing on the origin, y up, facing +Z (towards the road
// for roadside props, towards oncoming cars for chevron boards).
#include <optional>
#include <string_view>

#include "content/base/MeshWriter.h"
#include "content/base/Random.h"
#include "content/track/TrackData.h"

namespace content {

// A solid part of a prop that cars hit, in the prop's frame.
struct PropSolid {
    engine::Vec3 centre{0.0f};
    engine::Vec3 size{1.0f};
};

struct PropStyle {
    const TrackLook* look = nullptr;
    float turn = 0.0f;  // chevrons: +1 points right, -1 left
};

class PropMeshes {
  public:
    // Writes one prop of `kind` through the writers' current transforms (both must be set alike).
    // Returns the solid part, if the kind has one.
    static std::optional<PropSolid> write(std::string_view kind, MeshWriter& lit, MeshWriter& glow,
                                          Random& random, const PropStyle& style);
    // How far a prop of `kind` reaches from its origin at scale 1 (scenery keeps that clear of the
    // road).
    static float footprint(std::string_view kind);
};

}  // namespace content
