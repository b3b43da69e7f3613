#pragma once
// A track's centre line as the road ahead of a car (vehicle::RoadAhead), for the drift assist: it
// remembers where along the route it last found the car, so each look is a short search.
#include "content/track/TrackData.h"
#include "vehicle/RoadAhead.h"

namespace content {

class TrackRoadAhead : public vehicle::RoadAhead {
  public:
    explicit TrackRoadAhead(const TrackData& track) : track_(track) {}
    bool pointAhead(const engine::Vec3& position, float distance, engine::Vec3& out) override;

  private:
    const TrackData& track_;
    float near_ = 0.0f;
    bool found_ = false;
};

}  // namespace content
