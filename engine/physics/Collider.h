#pragma once
// Base of the shapes that take part in physics. A collider on an object with a Rigidbody (or on a
// child of one) moves with that body; every solid collider of a body is combined into one compound
// shape. A collider with no Rigidbody above it is static; moving its Transform moves it.
//
// Trigger colliders let everything pass through and report overlaps instead: after each physics
// step, every component on both objects of an overlapping pair gets onTriggerEnter, then
// onTriggerStay once per step while the pair overlaps, then onTriggerExit, each with the other
// collider (see PhysicsWorld.h for the exact rules). Overlaps are reported when at least one side
// moves with a Rigidbody (dynamic or kinematic).
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
namespace detail {
class PhysicsBackend;
class TriggerTracker;
struct ColliderSlot;
}  // namespace detail

class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    // Ground material for tyre grip ("asphalt", "grass", "sand", ...); physics itself ignores it.
    const std::string& surface() const { return surface_; }
    void setSurface(std::string surface) { surface_ = std::move(surface); }

    // Layer 0..31, matched against QueryFilter::layerMask by casts.
    int layer() const { return layer_; }
    void setLayer(int layer);

    // Offset of the shape from the object's origin, in the object's own axes.
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& center);

    // Contact material of a static collider; a body uses the values of its first solid collider.
    float friction() const { return friction_; }
    void setFriction(float friction);
    float restitution() const { return restitution_; }
    void setRestitution(float restitution);

    // The body this collider moves with, nullptr when it is static or not in the physics world.
    Rigidbody* attachedRigidbody() const;
    // True while the collider takes part in the simulation and in casts.
    bool inWorld() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  protected:
    Collider();
    // Derived classes call this when their shape's dimensions change; the shape is rebuilt before
    // the next step or cast. The object's scale is read at that moment too.
    void shapeChanged();

  private:
    friend class detail::PhysicsBackend;
    friend class detail::TriggerTracker;
    bool trigger_ = false;
    std::string surface_ = "default";
    int layer_ = 0;
    Vec3 center_{0.0f};
    float friction_ = 0.6f;
    float restitution_ = 0.0f;
    uint64_t serial_;  // creation order: makes trigger callbacks come in a repeatable order
    detail::ColliderSlot* slot_ = nullptr;
};

}  // namespace engine
