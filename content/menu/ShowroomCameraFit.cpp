#include "content/menu/ShowroomCameraFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PortableMath.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {
constexpr float kWideAspect = 16.0f / 9.0f;
// Degrees the camera looks down on the car: from a person's height, and a little higher where the
// car stands in a tall screen's top half.
constexpr float kWideLookDown = 14.0f;
constexpr float kTallLookDown = 22.0f;
constexpr float kMostFieldOfView = 60.0f;  // vertical, degrees: wider bends a tall screen's car
constexpr float kMarginShare = 0.04f;      // of the free space, kept clear on each side
// The sphere's picture is a little wider than its centred estimate when it stands off the axis.
constexpr float kOffAxisRoom = 0.88f;

// The union of the active rectangles, or an empty rect when none is up.
bool unionOf(const std::vector<engine::Ref<engine::RectTransform>>& side, engine::Rect& out) {
    bool any = false;
    for (const auto& ref : side) {
        const engine::RectTransform* r = ref.get();
        if (!r || !r->gameObject().activeInHierarchy()) continue;
        const engine::Rect s = r->screenRect();
        if (!any) {
            out = s;
            any = true;
            continue;
        }
        const float x0 = std::min(out.x, s.x), y0 = std::min(out.y, s.y);
        const float x1 = std::max(out.xMax(), s.xMax()), y1 = std::max(out.yMax(), s.yMax());
        out = engine::Rect(x0, y0, x1 - x0, y1 - y0);
    }
    return any;
}
}  // namespace

float ShowroomCameraFit::fieldOfViewFor(float aspect, float wide) {
    if (aspect >= kWideAspect) return wide;
    // The same horizontal view as on the wide screen.
    const float halfWide = engine::portable::tan(glm::radians(wide) * 0.5f) * kWideAspect;
    return glm::degrees(2.0f * engine::portable::atan(halfWide / aspect));
}

ShowroomCameraFit::Sphere ShowroomCameraFit::turningSphere(const engine::Vec3& lo,
                                                           const engine::Vec3& hi) {
    float reach = 0.0f;  // the farthest corner from the axis
    for (float x : {lo.x, hi.x})
        for (float z : {lo.z, hi.z}) reach = std::max(reach, std::sqrt(x * x + z * z));
    const float halfHeight = (hi.y - lo.y) * 0.5f;
    return {engine::Vec3(0.0f, (lo.y + hi.y) * 0.5f, 0.0f),
            std::sqrt(reach * reach + halfHeight * halfHeight)};
}

engine::Rect ShowroomCameraFit::freeRect() const {
    const float W = static_cast<float>(engine::Screen::width());
    const float H = static_cast<float>(std::max(1, engine::Screen::height()));
    engine::Rect l, r, t, b;
    const bool hasL = unionOf(left, l), hasR = unionOf(right, r);
    const bool hasT = unionOf(top, t), hasB = unionOf(bottom, b);
    const float ceiling = hasT ? t.y : H;
    const float floor = hasB ? b.yMax() : 0.0f;
    // Between the side panels, from the chip strip up to the title.
    const engine::Rect between(hasL ? l.xMax() : 0.0f, floor,
                               (hasR ? r.x : W) - (hasL ? l.xMax() : 0.0f), ceiling - floor);
    // Over every panel, the screen's whole width.
    float above = floor;
    if (hasL) above = std::max(above, l.yMax());
    if (hasR) above = std::max(above, r.yMax());
    const engine::Rect over(0.0f, above, W, ceiling - above);
    auto room = [](const engine::Rect& q) {
        return q.width > 0.0f && q.height > 0.0f ? std::min(q.width, q.height) : 0.0f;
    };
    engine::Rect best = room(between) >= room(over) ? between : over;
    if (room(best) <= 0.0f) best = engine::Rect(0.0f, 0.0f, W, H);
    const float mx = best.width * kMarginShare, my = best.height * kMarginShare;
    return engine::Rect(best.x + mx, best.y + my, best.width - 2 * mx, best.height - 2 * my);
}

void ShowroomCameraFit::update() {
    const float W = static_cast<float>(engine::Screen::width());
    const float H = static_cast<float>(std::max(1, engine::Screen::height()));
    const float aspect = W / H;
    engine::Camera& cam = *camera;
    cam.fieldOfView = std::min(fieldOfViewFor(aspect, wideFieldOfView), kMostFieldOfView);

    Sphere sphere{engine::Vec3(0.0f, 0.65f, 0.0f), 2.6f};
    for (size_t i = 0; i < cars.size() && i < spheres.size(); ++i)
        if (cars[i] && cars[i]->activeSelf()) sphere = spheres[i];

    const engine::Rect free = freeRect();
    const bool tall = free.width < free.height;
    const float t = engine::portable::tan(glm::radians(cam.fieldOfView) * 0.5f);
    // The free rectangle in normalised device coordinates (-1..1).
    const float cx = (free.x + free.width * 0.5f) / W * 2.0f - 1.0f;
    const float cy = (free.y + free.height * 0.5f) / H * 2.0f - 1.0f;
    const float hx = free.width / W, hy = free.height / H;
    // The largest angle the sphere may take, then the distance that gives it.
    const float tanAngle = kOffAxisRoom * std::min(hx * t * aspect, hy * t);
    const float angle = engine::portable::atan(std::max(tanAngle, 1e-3f));
    const float d = sphere.radius / engine::portable::sin(angle);
    // The view ray through the free rectangle's centre points at the car from above: the camera
    // pitches so that ray looks down by the chosen angle, and stands back along it.
    const engine::Vec3 ray = glm::normalize(engine::Vec3(cx * t * aspect, cy * t, -1.0f));
    const float lookDown = glm::radians(tall ? kTallLookDown : kWideLookDown);
    const float pitch = -lookDown - engine::portable::asin(ray.y);
    const engine::Quat q = engine::angleAxis(pitch, engine::Vec3(1.0f, 0.0f, 0.0f));
    engine::Transform& tr = cam.gameObject().transform();
    tr.localRotation = q;
    tr.localPosition = sphere.centre - (q * ray) * d;
}

}  // namespace content
