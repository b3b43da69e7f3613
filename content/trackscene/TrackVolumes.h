#pragma once
// Where a track's trigger volumes go: the drift zones (a chain of overlapping boxes following the
// road through the bends), the slabs across the road (half-way checkpoint, final-lap point,
// finish), and the fall-off surfaces at and under the road's edges that end the run quickly when
// a car goes over (trigger meshes: they report a car crossing them).
#include <vector>

#include "content/track/TrackData.h"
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
    // Sheets 5 m under the road, from under each edge outwards: a car that flies off the road
    // crosses one within a second. A sheet stops short of any other stretch of road nearby, so a
    // car driving there never meets it.
    static void dropSheets(const TrackData& track, std::vector<engine::Vec3>& vertices,
                           std::vector<uint32_t>& indices);
    // How far out the sheet on one side (-1 left, +1 right) reaches beyond the edge at each sample.
    static std::vector<float> dropReach(const TrackData& track, float side);

    // A curtain just outside each edge of the road (and across both ends of a point-to-point
    // road), from a little under the road down: a car that goes over the edge, or hangs its nose
    // over it, crosses it at once.
    static void edgeCurtains(const TrackData& track, std::vector<engine::Vec3>& vertices,
                             std::vector<uint32_t>& indices);

    static constexpr float kFallOffClearance = 5.0f;  // the sheets under the road
    static constexpr float kDropReach = 30.0f;        // how far out they reach
    static constexpr float kDropKeepOff = 4.0f;       // clear of another road's edge
    static constexpr float kCurtainOut = 0.35f;       // beyond the shoulder's outer edge
    static constexpr float kCurtainTop = 0.3f;        // under the road
    static constexpr float kCurtainDepth = 8.0f;
};

}  // namespace content
