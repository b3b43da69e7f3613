#pragma once
// The physics subsystem: a Bullet world stepped exactly once per fixed step. Game code sees only
// this API, Rigidbody and the colliders; Bullet stays behind it.
//
// One physicsStep(dt):
//   1. pending changes (colliders and bodies entering or leaving, resized shapes) are applied and
//      Transforms moved by game code teleport their bodies and static colliders;
//   2. the step actions run, in the order they were added (the vehicle runs its substeps there);
//   3. Bullet integrates one step of dt (no substeps, no interpolation);
//   4. body poses are written back to their objects' Transforms;
//   5. trigger callbacks: onTriggerEnter / onTriggerStay for every overlapping pair, then
//      onTriggerExit for pairs that ended. A pair is two colliders, at least one a trigger; both
//      objects' components are called, each with the other collider, so either side can test the
//      other's tag. A pair gets one call per step however many contact points or shapes it has.
//      Overlaps are tested at the poses the step started from, so a body moving into a zone is
//      reported one step after it got there; one placed there (a teleport) in the same step.
//      A force added in a trigger callback acts in the next step.
//
// Callbacks and step actions never run inside Bullet's tick, so they may add, remove, move,
// deactivate or destroy anything. The rules when a collider leaves while it overlaps:
//   - A collider leaves the world when its object is deactivated, it is disabled, or its object's
//     destruction is queued. Its pairs end at once: it gets no further callbacks, and the partner
//     gets onTriggerExit with it — in the same round of callbacks if it left inside one, otherwise
//     after the next physics step.
//   - A collider whose object was already deleted by then (destroyed at the end of a frame with no
//     physics step after the destroy call) cannot be passed, so its partners get no exit.
//   - Calls go only to components that are enabled on active objects, checked just before each
//     call; a callback stopped by a MissingReference stops only itself.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Subsystem.h"

namespace engine {

namespace detail {
class PhysicsBackend;
}

class PhysicsWorld : public Subsystem {
  public:
    // Becomes current() and takes in the colliders and bodies already active in the World. The app
    // registers it with World::addSubsystem.
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* current();  // nullptr when there is none

    void physicsStep(float dt) override;

    Vec3 gravity() const;
    void setGravity(const Vec3& g);  // default (0, -9.81, 0)

    // Step actions run once per physics step before Bullet integrates, with the step's dt. Adding
    // under an id already present replaces that action; the id is any stable address (e.g. the
    // component's `this`). Safe to add or remove from inside an action.
    using StepAction = std::function<void(float dt)>;
    void addStepAction(const void* id, StepAction action);
    void removeStepAction(const void* id);

    // Casts return the nearest hit within maxDistance; direction need not be normalised (a zero
    // direction hits nothing). A cast starting inside a shape does not hit that shape.
    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                 const QueryFilter& filter = {});
    // Sweeps a sphere (or a box with the given half extents and rotation) along the direction;
    // hit.distance is how far its centre travelled.
    bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                    RaycastHit& hit, const QueryFilter& filter = {});
    bool boxCast(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                 const Vec3& direction, float maxDistance, RaycastHit& hit,
                 const QueryFilter& filter = {});

    // Casts see colliders added or resized since the last step; a Transform moved by game code
    // reaches the physics world at the next step, or at once through this call. This call also
    // re-reads the hierarchy: re-parented colliders, and colliders moved relative to their body
    // (which the body otherwise keeps where they were when it was built).
    void syncTransforms();

    // Diagnostics.
    bool insideSimulation() const;  // true only while Bullet integrates
    uint64_t stepCount() const;
    int objectCount() const;  // Bullet objects in the world (bodies, static colliders, triggers)
    // Called from inside Bullet's tick, before it integrates; for tests and profiling only, it must
    // not touch the scene.
    void setTickObserver(std::function<void()> observer);

  private:
    std::unique_ptr<detail::PhysicsBackend> backend_;
};

}  // namespace engine
