#pragma once
// Where a track's trigger volumes go, as plain boxes (the builder puts a trigger collider on each):
// the drift zones (a chain of overlapping boxes following the road through the bends), the lines
// across the road (half-way checkpoint, final-lap point, finish) and the fall-off volumes a few
// metres under the road's edges, which end the run quickly when a car goes over.
#include <vector>

#include "content/TrackData.h"
#include "engine/core/Math.h"

namespace content {

struct VolumeBox {
    engine::Vec3 centre{0.0f};
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vec3 size{1.0f};  // along the box's own x (across), y (up), z (along the road)

    bool contains(const engine::Vec3& p, float margin = 0.0f) const;
};

class TrackVolumes {
public:
    // The boxes of one drift zone, from its start to its end, each overlapping the next by 2 m.
    static std::vector<VolumeBox> driftZone(const TrackData& track, const DriftZone& zone);
    // A slab across the road (and its shoulders) at `distance`.
    static VolumeBox across(const TrackData& track, float distance, float thickness = 6.0f,
                            float height = 10.0f);
    // The fall-off boxes: their tops at least 5 m below every stretch of road above them.
    static std::vector<VolumeBox> fallOff(const TrackData& track);

    // A curtain just outside each edge of the road, from a little under the road down: a car that
    // goes over the edge (or hangs its nose over it) crosses it at once. Up-facing winding is
    // irrelevant for a trigger; the triangles are listed in the two arrays.
    static void edgeCurtains(const TrackData& track, std::vector<engine::Vec3>& vertices,
                             std::vector<uint32_t>& indices);

    static constexpr float kFallOffClearance = 5.0f;
    static constexpr float kCurtainOut = 0.35f;   // beyond the shoulder's outer edge
    static constexpr float kCurtainTop = 0.3f;    // under the road
    static constexpr float kCurtainDepth = 8.0f;
};

}  // namespace content
