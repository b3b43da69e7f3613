#include "content/menu/ShowroomCameraFit.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"

namespace content {

namespace {
constexpr float kWideAspect = 16.0f / 9.0f;
// Off centre so the car sits in the gap between the menu buttons (left) and the car card or
// paint panel (right), not behind either.
const engine::Vec3 kWidePosition{0.6f, 2.4f, 9.5f};
constexpr float kWidePitch = -11.0f;
const engine::Vec3 kTallPosition{0.0f, 2.1f, 9.0f};
constexpr float kTallPitch = -26.0f;
}  // namespace

float ShowroomCameraFit::fieldOfViewFor(float aspect, float wide) {
    if (aspect >= kWideAspect) return wide;
    // The same horizontal view as on the wide screen.
    const float halfWide = std::tan(glm::radians(wide) * 0.5f) * kWideAspect;
    return glm::degrees(2.0f * std::atan(halfWide / aspect));
}

void ShowroomCameraFit::update() {
    const float aspect = static_cast<float>(engine::Screen::width()) /
                         static_cast<float>(std::max(1, engine::Screen::height()));
    engine::Camera& cam = *camera;
    cam.fieldOfView = fieldOfViewFor(aspect, wideFieldOfView);
    // Between 16:9 and square the framing blends from the wide one to the tall one.
    const float t = std::clamp((kWideAspect - aspect) / (kWideAspect - 1.0f), 0.0f, 1.0f);
    engine::Transform& tr = cam.gameObject().transform();
    tr.localPosition = kWidePosition + (kTallPosition - kWidePosition) * t;
    tr.localRotation = glm::angleAxis(glm::radians(kWidePitch + (kTallPitch - kWidePitch) * t),
                                      engine::Vec3(1.0f, 0.0f, 0.0f));
}

}  // namespace content
