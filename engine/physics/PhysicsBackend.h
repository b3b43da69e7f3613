#pragma once
// The Bullet side of PhysicsWorld (engine/physics internal): owns the Bullet world and the objects
// made for every registered collider and body, keeps them in step with the scene, and turns
// Bullet's contact manifolds into trigger callbacks.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerTracker.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btConvexShape;

namespace engine {
class Collider;
class Rigidbody;
class GameObject;
}  // namespace engine

namespace engine::detail {

class BroadphaseFilter;

class PhysicsBackend {
  public:
    PhysicsBackend();
    ~PhysicsBackend();
    PhysicsBackend(const PhysicsBackend&) = delete;
    PhysicsBackend& operator=(const PhysicsBackend&) = delete;

    static PhysicsBackend* current();

    // Registration, from the components' hooks; all idempotent.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderChanged(Collider& c, bool shapeChanged);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void bodyChanged(Rigidbody& rb);         // mass, kinematic flag, centre of mass or inertia
    void bodyOptionsChanged(Rigidbody& rb);  // gravity, damping, sleeping
    // Takes in the colliders and bodies already active in the World.
    void adoptExisting();

    // Applies pending registrations and shape changes.
    void flush();
    bool dirty() const { return dirty_; }
    // Re-reads the hierarchy and every body's collider poses (after re-parenting or moving a
    // child collider relative to its body).
    void rereadHierarchy();
    // Reads every moved Transform into the Bullet world (teleports).
    void syncTransforms();
    void teleport(BodySlot& slot);

    void step(float dt);

    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                 const QueryFilter& filter);
    bool sweep(const btConvexShape& shape, const Vec3& origin, const Quat& rotation,
               const Vec3& direction, float maxDistance, RaycastHit& hit,
               const QueryFilter& filter);

    Vec3 gravity() const { return gravity_; }
    void setGravity(const Vec3& g);

    void addStepAction(const void* id, std::function<void(float)> action);
    void removeStepAction(const void* id);

    bool insideSimulation() const { return insideSimulation_; }
    uint64_t stepCount() const { return steps_; }
    int objectCount() const;
    void setTickObserver(std::function<void()> observer) { tickObserver_ = std::move(observer); }

    // Maps a Bullet object (and a compound child index) back to its collider.
    Collider* colliderOf(const btCollisionObject* object, int childIndex) const;

    // Bullet's pre-tick callback lands here.
    void tickStarted();

  private:
    void rebuildAttachments();
    void setRole(ColliderSlot& slot, ColliderRole role, BodySlot* body);
    void detachObject(ColliderSlot& slot);
    void rebuildBody(BodySlot& slot);
    void destroyBody(BodySlot& slot);
    BodySlot* bodyAbove(const GameObject& object) const;
    void placeBodyTriggers(BodySlot& slot);
    void applyOptions(BodySlot& slot);
    void retireShape(ColliderSlot& slot);
    void writeBack();
    void collectOverlaps();
    void runStepActions(float dt);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<BroadphaseFilter> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::map<uint64_t, std::unique_ptr<ColliderSlot>> colliders_;  // by serial: repeatable order
    std::map<uint64_t, std::unique_ptr<BodySlot>> bodies_;
    std::unordered_map<const GameObject*, BodySlot*> bodyByObject_;
    std::vector<std::unique_ptr<btCollisionShape>>
        retiredShapes_;  // freed once no compound uses them
    std::vector<std::unique_ptr<btStridingMeshInterface>> retiredMeshes_;
    bool dirty_ = false;

    struct StepActionEntry {
        const void* id;
        std::function<void(float)> action;
    };
    std::vector<StepActionEntry> stepActions_;
    TriggerTracker triggers_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    bool insideSimulation_ = false;
    bool stepping_ = false;
    uint64_t steps_ = 0;
    std::function<void()> tickObserver_;
};

}  // namespace engine::detail
