#pragma once
// The viewpoint of the 3D view. The first active camera (in creation order) is the main one; the
// vehicle camera moves its object in lateUpdate.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, -1.0f};
};

class Camera : public Component {
  public:
    enum class Background { Sky, SolidColor };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 1500.0f;
    Background background = Background::Sky;
    Color backgroundColor{0.45f, 0.6f, 0.8f, 1.0f};

    // The first active and enabled camera of the current world, or nullptr.
    static Camera* main();
    void onEnable() override;
    void onDisable() override;
    ~Camera() override;

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;
    Vec3 position() const;

    // Screen points are pixels from the bottom-left of a screen of the given size; z of the
    // result is the distance in front of the camera (negative behind it).
    Vec3 worldToScreenPoint(const Vec3& world, const Vec2& screenSize) const;
    Ray screenPointToRay(const Vec2& screenPoint, const Vec2& screenSize) const;
};

}  // namespace engine
