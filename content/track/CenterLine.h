#pragma once
// The middle of a track's road as evenly spaced samples: where the road runs, which way it points,
// how wide it is and how far along the route each sample lies. The road meshes, the trigger volumes
// and the props are all placed from it, and the driving bot steers along it.
//
// Built from control points by a centripetal Catmull-Rom spline (it passes through every point and
// never loops or overshoots between close points), then resampled by arc length.
#include <vector>

#include "engine/core/Math.h"

namespace content {

// A control point of the centre line, as a track file gives it.
struct ControlPoint {
    engine::Vec3 position{0.0f};  // x east, y up (elevation), z south
    float width = 0.0f;           // road width at this point
};

struct CenterLinePoint {
    engine::Vec3 position{0.0f};
    engine::Vec3 forward{0.0f, 0.0f, -1.0f};  // unit tangent, with the slope
    engine::Vec3 right{1.0f, 0.0f, 0.0f};     // unit, horizontal
    float heading = 0.0f;                     // compass degrees, 0..360
    float width = 10.0f;                      // road width, metres
    float distance = 0.0f;                    // metres from the first sample along the line
    float curvature = 0.0f;  // 1/radius; positive where the road turns right (clockwise)
    float slope = 0.0f;      // rise per metre along the road
};

// Where a point lies relative to the centre line.
struct CenterLineProjection {
    float distance = 0.0f;  // along the line to the closest point
    float lateral = 0.0f;   // signed offset, positive to the right of the road
    float height = 0.0f;    // above the road's centre there
    CenterLinePoint point;  // the interpolated sample at `distance`
};

class CenterLine {
  public:
    CenterLine() = default;
    // `spacing` is the target distance between samples; a closed line adjusts it so the samples
    // divide the loop evenly. Needs at least 2 control points (3 for a closed line).
    static CenterLine fromControlPoints(const std::vector<ControlPoint>& points, bool closed,
                                        float spacing = 2.0f);

    const std::vector<CenterLinePoint>& points() const { return points_; }
    size_t size() const { return points_.size(); }
    const CenterLinePoint& operator[](size_t i) const { return points_[i]; }
    bool closed() const { return closed_; }
    // Route length: a closed line includes the segment from the last sample back to the first.
    float length() const { return length_; }
    float spacing() const { return spacing_; }

    // The line at a distance, interpolated between samples; a closed line wraps, an open one
    // clamps.
    CenterLinePoint at(float distance) const;
    // The closest point of the line to `p`, by horizontal distance (the road never crosses itself).
    CenterLineProjection project(const engine::Vec3& p) const;
    // As project(), searching only within `window` metres of `nearDistance` (cheap, and it cannot
    // jump to another part of the track that passes close by).
    CenterLineProjection project(const engine::Vec3& p, float nearDistance, float window) const;
    // Distance travelled from `from` to `to` in the driving direction (wrapping on a closed line).
    float routeDistance(float from, float to) const;
    // Wraps (closed) or clamps (open) a distance into 0..length.
    float normalize(float distance) const;

    // The same line moved and turned (rotation about the vertical axis only keeps `right` level).
    CenterLine transformed(const engine::Quat& rotation, const engine::Vec3& offset) const;

  private:
    void finish();  // fills forward/right/heading/curvature/slope from the positions
    CenterLineProjection projectRange(const engine::Vec3& p, long first, long last) const;

    std::vector<CenterLinePoint> points_;
    bool closed_ = false;
    float length_ = 0.0f;
    float spacing_ = 2.0f;
};

}  // namespace content
