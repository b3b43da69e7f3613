#pragma once
// The barriers along a track's edges beside its drift zones (what the file's "edges" asks for):
// where they run, a smooth wall collider a sliding car glances off, and the look of the place's
// kind of wall. The wall stands on the shoulder just inside its outer edge, behind every solid
// roadside prop, so the whole kerb and most of the shoulder stay run-off; its ends flare out to
// the edge, so a car coming along the shoulder meets a slant, never a blunt end.
#include <vector>

#include "content/track/TrackData.h"
#include "content/trackscene/RoadMeshes.h"
#include "engine/render/Mesh.h"

namespace content {

// One unbroken barrier on one side: the centre-line samples it stands beside, in driving order.
struct BarrierRun {
    float side = 1.0f;  // -1 left, +1 right
    std::vector<size_t> samples;
    bool loop = false;  // all the way round a circuit
};

struct BarrierMeshes {
    engine::Mesh lit{"Barriers"};
    ColliderMesh wall;
};

class TrackBarriers {
  public:
    static constexpr float kWallTop = 2.0f;      // collider, above the road: over any car's roof
    static constexpr float kWallFoot = 0.6f;     // collider, under the road
    static constexpr float kBandBottom = 0.28f;  // the band a car's side meets first
    static constexpr float kBandTop = 0.7f;
    static constexpr float kSetBack = 0.15f;      // the rest of the wall, behind the band
    static constexpr float kFlareLength = 12.0f;  // metres over which an end bends out to the edge
    static constexpr float kFlareOut = 0.2f;      // where an end starts: inside the edge by this
    static constexpr float kPropClearance = 0.15f;
    static constexpr float kMinInset = 0.3f;
    static constexpr float kMergeGap = 30.0f;  // runs closer than this along the route join up

    // The unbroken runs; empty when the track has no barriers.
    static std::vector<BarrierRun> runs(const TrackData& track);
    // Whether the barrier on `side` stands beside `distance` along the route.
    static bool covers(const TrackData& track, float distance, float side);
    // How far in from the shoulder's outer edge the wall's road-facing side stands: behind every
    // solid roadside prop.
    static float inset(const TrackData& track);
    // The lateral offset of the wall's face from the centre line at sample `k` of `run`
    // (positive), flares included.
    static float faceOffset(const TrackData& track, const BarrierRun& run, size_t k);

    static BarrierMeshes build(const TrackData& track);
};

}  // namespace content
