#pragma once
// Frames the showroom for the screen's shape. On a wide screen the car sits right of the menu's
// buttons; on a tall (portrait) one the camera keeps the same width of view and looks further
// down, so the whole car shows in the free upper part of the screen above the menu.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace content {

class ShowroomCameraFit : public engine::Component {
  public:
    engine::Ref<engine::Camera> camera;
    float wideFieldOfView = 38.0f;  // vertical, degrees, on a 16:9 screen

    void update() override;
    // The vertical field of view (degrees) that keeps the wide screen's width of view.
    static float fieldOfViewFor(float aspect, float wideFieldOfView);
};

}  // namespace content
