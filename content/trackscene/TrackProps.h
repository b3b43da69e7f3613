#pragma once
// Stands a track's props: the rows along the road's edges and the scenery scattered on the low
// ground. Everything goes into a lit and a glowing mesh, and the solid parts of the roadside props
// into one collider.
#include <string_view>

#include "content/base/MeshTiles.h"
#include "content/track/TrackData.h"
#include "content/trackscene/RoadMeshes.h"
#include "content/trackscene/TrackTerrain.h"
#include "engine/render/Mesh.h"

namespace content {

struct PropMeshSet {
    engine::Mesh lit{"Props"};
    // The roadside props under a metre or so (cones, tyre stacks, bollards, posts, chevrons):
    // a few pixels at a distance, so they are drawn only near.
    engine::Mesh small{"PropsSmall"};
    engine::Mesh glow{"PropsGlow"};
    // `lit` again with round shapes at half their segments: what is drawn of the props from a
    // distance on, where a tree is a few dozen pixels high and most of its triangles are smaller
    // than a pixel.
    engine::Mesh litFar{"PropsFar"};
    // Prop by prop, where `lit` and `litFar` end and where the prop stands: both are cut into the
    // same tiles with them.
    std::vector<MeshTiles::Group> litGroups, farGroups;
    ColliderMesh solids;
    int count = 0;  // props placed
};

class TrackProps {
  public:
    // The segment share of the far stand-ins (see PropMeshSet::litFar).
    static constexpr float kFarDetail = 0.5f;

    static void roadside(const TrackData& track, PropMeshSet& out);
    // Whether props of `kind` go into the near-only mesh.
    static bool isSmall(std::string_view kind);
    static void scenery(const TrackData& track, const TrackTerrain& terrain, PropMeshSet& out);
    // A solid box of a prop (in its frame `m`) as collider triangles.
    static void solidBox(ColliderMesh& out, const engine::Mat4& m, const engine::Vec3& centre,
                         const engine::Vec3& size);
};

}  // namespace content
