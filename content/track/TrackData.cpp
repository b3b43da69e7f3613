/*
 * Answers questions about the road from the centre line's samples: its lowest and widest points,
 * whether a distance is in a drift zone, and where cars wait.
 */
#include "content/track/TrackData.h"

#include <algorithm>
#include <limits>

namespace content {

float TrackData::lowestRoad() const {
    float low = std::numeric_limits<float>::max();
    for (const CenterLinePoint& p : centerLine_.points()) low = std::min(low, p.position.y);
    // Without samples, 0 replaces the float maximum the search began with.
    return centerLine_.points().empty() ? 0.0f : low;
}

float TrackData::roadWidthMax() const {
    float w = 0.0f;
    for (const CenterLinePoint& p : centerLine_.points()) w = std::max(w, p.width);
    return w;
}

bool TrackData::inDriftZone(float distance) const {
    float d = centerLine_.normalize(distance);
    for (const DriftZone& z : driftZones)
        if (d >= z.from && d <= z.to) return true;
    return false;
}

GridSlot TrackData::gridSlot(int i) const {
    // Two staggered columns, 8 m between rows.
    int row = i / 2;
    float side = (i % 2 == 0) ? -1.0f : 1.0f;
    // With start 100 and a 10 m road, slot 0 is at 96 m, 2.2 m left; slot 1 at 92 m, right; slot 2
    // at 88 m, left.
    CenterLinePoint p =
        centerLine_.at(start - 4.0f - 8.0f * static_cast<float>(row) - (i % 2) * 4.0f);
    GridSlot slot;
    slot.position = p.position + p.right * (side * p.width * 0.22f);
    slot.heading = p.heading;
    return slot;
}

}  // namespace content
