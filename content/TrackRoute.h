#pragma once
// Attached to each track's root object: the track's data (centre line in world space, drift zones,
// finish), for whoever needs the route at run time — the driving bot follows it.
#include <memory>

#include "content/TrackData.h"
#include "engine/scene/Component.h"

namespace content {

class TrackRoute : public engine::Component {
public:
    std::shared_ptr<const TrackData> track;
};

}  // namespace content
