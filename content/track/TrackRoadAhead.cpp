#include "content/track/TrackRoadAhead.h"

#include <cmath>

namespace content {

bool TrackRoadAhead::pointAhead(const engine::Vec3& position, float distance, engine::Vec3& out) {
    const CenterLine& line = track_.centerLine();
    if (line.size() < 2) return false;
    CenterLineProjection p = found_ ? line.project(position, near_, 40.0f) : line.project(position);
    // Lost (a respawn, a long jump): look along the whole line again.
    if (found_ && std::fabs(p.lateral) > 2.0f * track_.edgeOffset(p.point))
        p = line.project(position);
    near_ = p.distance;
    found_ = true;
    if (std::fabs(p.lateral) > 2.0f * track_.edgeOffset(p.point)) return false;
    out = line.at(p.distance + distance).position;
    return true;
}

}  // namespace content
