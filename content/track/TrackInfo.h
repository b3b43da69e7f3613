#pragma once
// Sits on a track's root object and keeps the track's data with it, so code that needs the route
// of the track being raced (the driving bot following the centre line, tests) can ask for the
// active one. While active it offers its centre line to the drift assist as the road ahead.
#include <memory>
#include <vector>

#include "content/track/TrackData.h"
#include "content/track/TrackRoadAhead.h"
#include "engine/scene/Component.h"

namespace content {

class TrackInfo : public engine::Component {
  public:
    TrackInfo() = default;
    explicit TrackInfo(std::shared_ptr<const TrackData> data) : data_(std::move(data)) {}
    ~TrackInfo() override;

    const TrackData& data() const { return *data_; }
    std::shared_ptr<const TrackData> shared() const { return data_; }

    // The track whose object is active (a race scene shows one at a time); nullptr when none is.
    static const TrackInfo* active();

    void onEnable() override;
    void onDisable() override;

  private:
    std::shared_ptr<const TrackData> data_;
    std::unique_ptr<TrackRoadAhead> road_;  // offered to the drift assist while active
    static std::vector<TrackInfo*>& enabled();
};

}  // namespace content
