#pragma once
// The road of a track, built from its centre line: the painted surface (edge and centre lines, the
// drift zones' tint and their entry and exit bands, the chequered finish), the kerbs, the shoulders
// and the cliff walls that drop from the shoulders' outer edge to the low ground. Colliders come as
// separate triangle lists with cells about as long as they are wide (ray casts against long thin
// triangles cost several times more).
#include <cstdint>
#include <vector>

#include "content/track/TrackData.h"
#include "content/trackscene/TrackTerrain.h"
#include "engine/render/Mesh.h"

namespace content {

struct ColliderMesh {
    std::vector<engine::Vec3> vertices;
    std::vector<uint32_t> indices;
    // Two up-facing triangles over a, b, c, d (in order round the quad).
    void quad(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
              const engine::Vec3& d);
    size_t triangleCount() const { return indices.size() / 3; }
};

struct RoadMeshes {
    engine::Mesh road{"Road"};
    engine::Mesh kerbs{"Kerbs"};
    engine::Mesh shoulders{"Shoulders"};
    engine::Mesh cliffs{"Cliffs"};
    engine::Mesh marks{"GridMarks"};  // start line and grid slots, a hair above the road
    ColliderMesh roadCollider;
    ColliderMesh kerbCollider;
    ColliderMesh shoulderCollider;

    static RoadMeshes build(const TrackData& track, const TrackTerrain& terrain);
};

}  // namespace content
