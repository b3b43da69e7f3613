#pragma once
// Position, rotation and scale of a game object, relative to its parent.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    // Local (relative to the parent).
    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale{1.0f};

    // World space.
    Vec3 position() const;
    void setPosition(const Vec3& world);
    Quat rotation() const;
    void setRotation(const Quat& world);
    Mat4 localToWorld() const;
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 transformDirection(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    // Compass heading of forward, degrees clockwise from above, 0..360.
    float yaw() const { return headingOf(forward()); }

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless keepWorld is false.
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    Transform* find(const std::string& childName) const;  // direct child by name

  private:
    friend class GameObject;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
