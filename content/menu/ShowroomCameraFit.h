#pragma once
// Frames the car on show in the part of the screen the menu leaves free. Each frame it looks at
// the panels that are up (the button column, the car card or the paint panel, the title and
// wallet, the chip strip), takes the larger of the gap between the left and right panels and the
// space above all of them (a tall screen), and stands the camera so that a sphere holding the car
// at every turn of the turntable fits that space, centred in it. So the car never turns under a
// panel, whatever the window's shape and whichever car is on show.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace content {

class ShowroomCameraFit : public engine::Component {
  public:
    // Where the camera's view rests: the car on show in a sphere round the turntable's axis.
    struct Sphere {
        engine::Vec3 centre{0.0f};
        float radius = 0.0f;
    };

    engine::Ref<engine::Camera> camera;
    float wideFieldOfView = 38.0f;  // vertical, degrees, on a 16:9 screen
    // The showroom cars, and for each the sphere that holds it at every turn.
    std::vector<engine::Ref<engine::GameObject>> cars;
    std::vector<Sphere> spheres;
    // Panels by side; inactive ones leave their side free.
    std::vector<engine::Ref<engine::RectTransform>> left, right, top, bottom;

    void update() override;
    // The vertical field of view (degrees) that keeps the wide screen's width of view.
    static float fieldOfViewFor(float aspect, float wideFieldOfView);
    // The sphere round the vertical axis through the origin that holds `box` at every turn.
    static Sphere turningSphere(const engine::Vec3& boxMin, const engine::Vec3& boxMax);
    // The screen rectangle (pixels, bottom-left origin) the car is framed in, from the panels up.
    engine::Rect freeRect() const;
};

}  // namespace content
