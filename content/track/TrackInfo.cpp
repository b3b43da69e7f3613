#include "content/track/TrackInfo.h"

#include <algorithm>

namespace content {

std::vector<TrackInfo*>& TrackInfo::enabled() {
    static std::vector<TrackInfo*> list;
    return list;
}

TrackInfo::~TrackInfo() {
    auto& list = enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TrackInfo::onEnable() {
    auto& list = enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void TrackInfo::onDisable() {
    auto& list = enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const TrackInfo* TrackInfo::active() {
    for (TrackInfo* t : enabled())
        if (t->data_ && t->isActiveAndEnabled()) return t;
    return nullptr;
}

}  // namespace content
