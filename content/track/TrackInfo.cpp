/*
 * Lists the enabled tracks and lends the active one's road to the drift assist.
 */
#include "content/track/TrackInfo.h"

#include <algorithm>

namespace content {

std::vector<TrackInfo*>& TrackInfo::enabled() {
    static std::vector<TrackInfo*> list;
    return list;
}

TrackInfo::~TrackInfo() {
    // The lent road is withdrawn before its owner frees it, even if onDisable() never ran.
    if (road_) vehicle::RoadAhead::release(road_.get());
    auto& list = enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TrackInfo::onEnable() {
    auto& list = enabled();
    // Enabling twice must not list the track twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    if (!data_) return;
    road_ = std::make_unique<TrackRoadAhead>(*data_);
    vehicle::RoadAhead::setCurrent(road_.get());
}

void TrackInfo::onDisable() {
    if (road_) vehicle::RoadAhead::release(road_.get());
    auto& list = enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const TrackInfo* TrackInfo::active() {
    // The first match in order of enabling wins.
    for (TrackInfo* t : enabled())
        if (t->data_ && t->isActiveAndEnabled()) return t;
    return nullptr;
}

}  // namespace content
