#include "game/race/CameraViews.h"

#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"
#include "touch/InputAxes.h"
#include "vehicle/ChaseCamera.h"

namespace game {

void CameraViews::start() {
    // A stored view this build does not have (a damaged value, a later version's) opens the chase.
    const int stored = PrefsStore::ReadInt(keys::kCameraView);
    view_ = stored >= 0 && stored < static_cast<int>(kViews.size()) ? stored : 0;
    apply();
}

void CameraViews::update() {
    if (!touch::InputAxes::actionWentDown(touch::Action::Camera)) return;
    view_ = (view_ + 1) % static_cast<int>(kViews.size());
    PrefsStore::WriteInt(keys::kCameraView, view_);
    apply();
}

void CameraViews::apply() {
    vehicle::ChaseCamera& cam = *camera;
    const CameraView& v = kViews[static_cast<size_t>(view_)];
    cam.distance = v.distance;
    cam.height = v.height;
    cam.lookHeight = v.lookHeight;
}

}  // namespace game
