/*
 * Puts the public physics API in front of one PhysicsBackend, which each world creates and owns.
 * Most calls go straight through to it. Sphere and box casts first build a short-lived Bullet
 * shape and hand it to the backend's sweep. A file-level pointer holds the current world, set by
 * the constructor and cleared by the destructor.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
PhysicsWorld* gCurrentWorld = nullptr;
}

PhysicsWorld::PhysicsWorld() : backend_(std::make_unique<detail::PhysicsBackend>()) {
    gCurrentWorld = this;
    backend_->adoptExisting();
}

PhysicsWorld::~PhysicsWorld() {
    // Clears the pointer only if it still names this world, so destroying an older world leaves a
    // newer one current.
    if (gCurrentWorld == this) gCurrentWorld = nullptr;
    // The scene World may already be gone at shutdown, so it is asked for only if it exists.
    if (World::exists()) World::current().removeSubsystem(this);
}

PhysicsWorld* PhysicsWorld::current() { return gCurrentWorld; }

void PhysicsWorld::physicsStep(float dt) { backend_->step(dt); }

Vec3 PhysicsWorld::gravity() const { return backend_->gravity(); }
void PhysicsWorld::setGravity(const Vec3& g) { backend_->setGravity(g); }

void PhysicsWorld::addStepAction(const void* id, StepAction action) {
    backend_->addStepAction(id, std::move(action));
}
void PhysicsWorld::removeStepAction(const void* id) { backend_->removeStepAction(id); }

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           RaycastHit& hit, const QueryFilter& filter) {
    return backend_->raycast(origin, direction, maxDistance, hit, filter);
}

bool PhysicsWorld::sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                              float maxDistance, RaycastHit& hit, const QueryFilter& filter) {
    // A zero or negative radius becomes 1e-4, which makes the sweep close to a ray.
    btSphereShape shape(radius > 1e-4f ? radius : 1e-4f);
    return backend_->sweep(shape, origin, Quat(1.0f, 0.0f, 0.0f, 0.0f), direction, maxDistance, hit,
                           filter);
}

bool PhysicsWorld::boxCast(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                           const Vec3& direction, float maxDistance, RaycastHit& hit,
                           const QueryFilter& filter) {
    // The sign of an extent is dropped and flat axes get a minimum: (-2, 0, 1) becomes (2, 1e-4,
    // 1).
    btBoxShape shape(detail::toBt(glm::max(glm::abs(halfExtents), Vec3(1e-4f))));
    return backend_->sweep(shape, center, rotation, direction, maxDistance, hit, filter);
}

void PhysicsWorld::syncTransforms() {
    backend_->rereadHierarchy();
    backend_->syncTransforms();
}

bool PhysicsWorld::insideSimulation() const { return backend_->insideSimulation(); }
uint64_t PhysicsWorld::stepCount() const { return backend_->stepCount(); }
int PhysicsWorld::objectCount() const {
    // Pending additions and removals are applied first, so the count includes them.
    backend_->flush();
    return backend_->objectCount();
}
void PhysicsWorld::setTickObserver(std::function<void()> observer) {
    backend_->setTickObserver(std::move(observer));
}

}  // namespace engine
