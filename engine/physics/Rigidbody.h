#pragma once
// A moving body. Its colliders are the ones on its object and on children without a Rigidbody of
// their own. The body drives its object's Transform after every physics step; setting that
// Transform's pose (or calling setPosition/setRotation) teleports the body, keeping its velocity.
//
// Forces in Force or Acceleration mode act during the next physics step and are then cleared;
// Impulse and VelocityChange change the velocity at once, so a step action running its own substeps
// sees them immediately in velocity() and pointVelocity().
//
// Settings may be changed at any time. While the body is outside the physics world (its object
// inactive, the component disabled, or no PhysicsWorld) forces are ignored and a velocity set is
// kept for when it enters. A body leaving the world forgets its velocity.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
class PhysicsBackend;
struct BodySlot;
}  // namespace detail

class Rigidbody : public Component {
  public:
    Rigidbody() = default;
    explicit Rigidbody(float mass) { setMass(mass); }
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float kg);  // values below 1e-6 kg are raised to it

    // A kinematic body is moved only by its Transform; it pushes dynamic bodies and touches
    // triggers.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    // Resting bodies fall asleep unless told otherwise; cars must not.
    bool sleepingAllowed() const { return sleepingAllowed_; }
    void setSleepingAllowed(bool allowed);
    bool isSleeping() const;
    void wakeUp();

    // Fraction of velocity lost per second, 0..1.
    float linearDamping() const { return linearDamping_; }
    float angularDamping() const { return angularDamping_; }
    void setDamping(float linear, float angular);

    // Centre of mass in the object's own axes. By default the volume-weighted centre of the solid
    // colliders (the origin when there are none).
    Vec3 centerOfMass() const;
    void setCenterOfMass(const Vec3& local);
    void resetCenterOfMass();
    Vec3 worldCenterOfMass() const;
    // Principal moments of inertia (kg m^2) about the centre of mass, along the object's own axes.
    // By default computed from the solid colliders with the mass spread by volume.
    Vec3 inertiaTensor() const;
    void setInertiaTensor(const Vec3& diagonal);
    void resetInertiaTensor();

    // World-space velocity of the centre of mass (m/s) and angular velocity (rad/s).
    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& w);
    // Velocity of a world point moving with the body.
    Vec3 pointVelocity(const Vec3& worldPoint) const;

    // Pose of the object (not of the centre of mass), as its Transform will show it.
    Vec3 position() const;
    Quat rotation() const;
    void setPosition(const Vec3& world);  // teleports
    void setRotation(const Quat& world);  // teleports

    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // Force given in the body's own axes (x right, y up, -z forward).
    void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vec3& force, const Vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // True while the body takes part in the simulation.
    bool inWorld() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class detail::PhysicsBackend;
    void settingsChanged();
    detail::BodySlot* liveSlot() const;  // applies pending physics changes first

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool sleepingAllowed_ = true;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.0f;
    bool customCenterOfMass_ = false;
    Vec3 centerOfMass_{0.0f};
    bool customInertia_ = false;
    Vec3 inertia_{1.0f};
    Vec3 velocity_{0.0f};             // kept while outside the world
    Vec3 angularVelocity_{0.0f};      // kept while outside the world
    uint64_t serial_ = nextSerial();  // creation order: Bullet sees bodies in a repeatable order
    detail::BodySlot* slot_ = nullptr;
    static uint64_t nextSerial();
};

}  // namespace engine
