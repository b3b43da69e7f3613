/*
 * Keeps a Bullet world in line with the scene's colliders and rigid bodies, steps it, and answers
 * ray and sweep queries. Adding or changing a component mostly just sets marks; flush() later
 * builds shapes, gives colliders their roles and rebuilds the bodies concerned. A step flushes,
 * copies moved scene poses into Bullet, runs the step actions, flushes again, simulates, writes
 * poses back and then dispatches triggers. The synced pose in each slot is how a move made by the
 * scene is told from one made by Bullet.
 */
#include "engine/physics/PhysicsBackend.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BroadphaseFilter.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGroups.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/QueryRules.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/SweepQuery.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine::detail {
namespace {

// The backend made last. The destructor clears it only if it still names the dying one, so ending
// an older backend leaves a newer one in place.
PhysicsBackend* gCurrent = nullptr;

// Bullet wants a plain function, so the backend is found through the world's user info, which the
// constructor sets together with this callback.
void onPreTick(btDynamicsWorld* world, btScalar) {
    static_cast<PhysicsBackend*>(world->getWorldUserInfo())->tickStarted();
}

// World pose of a collider's shape: the object's pose moved by the collider's centre.
btTransform colliderPose(const Collider& c) {
    const Transform& t = c.gameObject().transform();
    // Only position and rotation go in, because the scale is already built into the shape by
    // buildShape.
    return toBt(t.transformPoint(c.center()), t.rotation());
}

}  // namespace

PhysicsBackend::PhysicsBackend()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      filter_(std::make_unique<BroadphaseFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()) {
    // The pair cache keeps just the pointer, so filter_ must stay alive as long as the broadphase
    // makes pairs.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get());
    world_->setGravity(toBt(gravity_));
    // The last argument asks for the call before each tick instead of after it.
    world_->setInternalTickCallback(&onPreTick, this, true);
    gCurrent = this;
}

PhysicsBackend::~PhysicsBackend() {
    if (gCurrent == this) gCurrent = nullptr;
    // Components may outlive the backend, so their slot_ is cleared before the slots are freed.
    // Both maps are emptied only after both loops, since detachObject still edits the trigger list
    // of the BodySlot a collider points to.
    for (auto& [serial, b] : bodies_) {
        b->rigidbody->slot_ = nullptr;
        destroyBody(*b);
    }
    for (auto& [serial, c] : colliders_) {
        c->collider->slot_ = nullptr;
        detachObject(*c);
    }
    bodies_.clear();
    colliders_.clear();
}

PhysicsBackend* PhysicsBackend::current() { return gCurrent; }

void PhysicsBackend::tickStarted() {
    if (tickObserver_) tickObserver_();
}

// ---- registration ---------------------------------------------------------------------------

void PhysicsBackend::addCollider(Collider& c) {
    // Registering twice changes nothing, so adoptExisting may offer components that are already
    // in. The shape is not built here: a new slot starts with shapeDirty set and the next flush
    // does the work.
    if (c.slot_) return;
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &c;
    slot->backend = this;
    c.slot_ = slot.get();
    colliders_.emplace(c.serial_, std::move(slot));
    dirty_ = true;
}

void PhysicsBackend::removeCollider(Collider& c) {
    if (!c.slot_) return;
    triggers_.colliderLeft(c);
    ColliderSlot& slot = *c.slot_;
    if (slot.role == ColliderRole::BodyPart && slot.body) {
        // The compound keeps its child (and the shape) until the next flush rebuilds it; the
        // index must stay valid, so the entry is blanked rather than erased.
        slot.body->rebuild = true;
        std::replace(slot.body->parts.begin(), slot.body->parts.end(), &slot,
                     static_cast<ColliderSlot*>(nullptr));
    }
    detachObject(slot);
    // Kept in the retired lists, not freed with the slot, because the body's old compound may
    // still point at the shape.
    retireShape(slot);
    c.slot_ = nullptr;
    colliders_.erase(c.serial_);
    dirty_ = true;
}

// With shapeChanged false the next flush only compares role and body again, which is enough for a
// switch between solid and trigger. Values that setRole reads, such as the centre, are not taken
// up that way while the role stays the same.
void PhysicsBackend::colliderChanged(Collider& c, bool shapeChanged) {
    if (!c.slot_) return;
    if (shapeChanged) c.slot_->shapeDirty = true;
    dirty_ = true;
}

void PhysicsBackend::addBody(Rigidbody& rb) {
    if (rb.slot_) return;
    auto slot = std::make_unique<BodySlot>();
    slot->rigidbody = &rb;
    slot->backend = this;
    // The modulo and the + 1 keep the tag within 1..0x7fffffff, so it fits an int and never equals
    // the unset 0: serial 0 gives 1, serial 5 gives 6.
    slot->ownerTag = static_cast<int>(rb.serial_ % 0x7fffffff) + 1;
    rb.slot_ = slot.get();
    // emplace leaves an existing entry alone, so with two Rigidbodies on one object the first
    // keeps the colliders; removeBody passes the entry on when that one goes.
    bodyByObject_.emplace(&rb.gameObject(), slot.get());
    bodies_.emplace(rb.serial_, std::move(slot));
    dirty_ = true;
}

void PhysicsBackend::removeBody(Rigidbody& rb) {
    if (!rb.slot_) return;
    BodySlot& b = *rb.slot_;
    destroyBody(b);
    // Parts have no Bullet object of their own, so resetting the slot is enough. The next flush
    // sees the changed role and attaches them to a body further up or makes them static. Null
    // entries are those removeCollider blanked.
    for (ColliderSlot* part : b.parts) {
        if (!part) continue;
        part->role = ColliderRole::None;
        part->body = nullptr;
        part->childIndex = -1;
    }
    std::vector<ColliderSlot*> triggers = b.triggers;  // detachObject edits the list
    for (ColliderSlot* trigger : triggers) {
        // Must come before the reset below, as detachObject finds the list to edit through role
        // and body.
        detachObject(*trigger);
        trigger->role = ColliderRole::None;
        trigger->body = nullptr;
    }
    const GameObject* object = &rb.gameObject();
    auto it = bodyByObject_.find(object);
    if (it != bodyByObject_.end() && it->second == &b) {
        bodyByObject_.erase(it);
        for (auto& [serial, other] : bodies_)
            if (other.get() != &b && &other->rigidbody->gameObject() == object) {
                bodyByObject_.emplace(object, other.get());
                break;
            }
    }
    // rebuildBody starts a new btRigidBody with these values, so a body that is added again begins
    // at rest unless a velocity is set in between.
    rb.velocity_ = Vec3(0.0f);
    rb.angularVelocity_ = Vec3(0.0f);
    rb.slot_ = nullptr;
    bodies_.erase(rb.serial_);
    dirty_ = true;
}

void PhysicsBackend::bodyChanged(Rigidbody& rb) {
    if (!rb.slot_) return;
    rb.slot_->rebuild = true;
    dirty_ = true;
}

// Gravity use, damping and sleeping are applied at once, without a rebuild. Before the first flush
// there is no btRigidBody yet, and rebuildBody applies them when it makes one.
void PhysicsBackend::bodyOptionsChanged(Rigidbody& rb) {
    if (rb.slot_ && rb.slot_->body) applyOptions(*rb.slot_);
}

// Registers the active components that were already in the scene, so they need not be enabled
// again to be simulated.
void PhysicsBackend::adoptExisting() {
    if (!World::exists()) return;
    for (Component* c : World::current().components()) {
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* collider = dynamic_cast<Collider*>(c)) addCollider(*collider);
        if (auto* body = dynamic_cast<Rigidbody*>(c)) addBody(*body);
    }
}

// ---- building the Bullet objects -------------------------------------------------------------

void PhysicsBackend::flush() {
    if (!dirty_) return;
    // Cleared before the work, so a change flagged during the rebuild is kept for the next flush.
    dirty_ = false;
    rebuildAttachments();
    // Only now is no compound left pointing at a removed collider's shape.
    retiredShapes_.clear();
    // Meshes go after the shapes, because a mesh shape points into its mesh data.
    retiredMeshes_.clear();
}

// Needed when parent links or offsets change but the owning body does not, which
// rebuildAttachments cannot tell from role and body alone. Colliders without a body need no such
// help: syncTransforms compares their world pose.
void PhysicsBackend::rereadHierarchy() {
    dirty_ = true;
    for (auto& [serial, b] : bodies_) b->rebuild = true;
    // Body parts take their pose relative to the body when they are attached.
    for (auto& [serial, c] : colliders_)
        if (c->role == ColliderRole::BodyPart || c->role == ColliderRole::BodyTrigger)
            setRole(*c, c->role, c->body);
    flush();
}

void PhysicsBackend::retireShape(ColliderSlot& slot) {
    if (slot.shape) retiredShapes_.push_back(std::move(slot.shape));
    if (slot.meshData) retiredMeshes_.push_back(std::move(slot.meshData));
}

// Finds the nearest body, starting at the object itself: with bodies on a parent and a
// grandparent, the parent's wins.
BodySlot* PhysicsBackend::bodyAbove(const GameObject& object) const {
    for (const GameObject* o = &object; o;) {
        auto it = bodyByObject_.find(o);
        if (it != bodyByObject_.end()) return it->second;
        Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Works in two passes. The first gives every collider its shape and role and gathers the parts
// each body should have; the second rebuilds just the bodies that are marked, new, or hold a
// different list of parts.
void PhysicsBackend::rebuildAttachments() {
    std::unordered_map<BodySlot*, std::vector<ColliderSlot*>> wanted;
    for (auto& [serial, s] : colliders_) {
        ColliderSlot& slot = *s;
        Collider& c = *slot.collider;
        if (slot.shapeDirty) {
            if (slot.role == ColliderRole::BodyPart && slot.body) slot.body->rebuild = true;
            detachObject(slot);
            retireShape(slot);
            // Role None makes the comparison further down see a difference, so setRole creates the
            // object again with the new shape.
            slot.role = ColliderRole::None;
            slot.body = nullptr;
            buildShape(slot, worldScale(c.gameObject().transform().localToWorld()));
        }
        BodySlot* body = bodyAbove(c.gameObject());
        ColliderRole role = ColliderRole::None;
        if (!slot.shape) {
            // One flag serves both warnings, so a collider logs at most once for as long as it
            // stays registered.
            if (!slot.warnedUnusable)
                log::warn("collider on '" + c.gameObject().name + "' has no shape");
            slot.warnedUnusable = true;
        } else if (body && dynamic_cast<MeshCollider*>(&c)) {
            // Neither isTrigger() nor the body's kinematic flag is asked: a mesh below any
            // Rigidbody ends with role None.
            if (!slot.warnedUnusable)
                log::warn("MeshCollider on '" + c.gameObject().name +
                          "' is under a Rigidbody; mesh colliders are static only");
            slot.warnedUnusable = true;
        } else if (body) {
            role = c.isTrigger() ? ColliderRole::BodyTrigger : ColliderRole::BodyPart;
        } else {
            role = c.isTrigger() ? ColliderRole::StaticTrigger : ColliderRole::Static;
        }
        bool onBody = role == ColliderRole::BodyPart || role == ColliderRole::BodyTrigger;
        // Colliders with role None store no body; otherwise an unusable one below a Rigidbody
        // would differ from its slot, and be set again, on every flush.
        if (!onBody) body = nullptr;
        if (role != slot.role || body != slot.body) setRole(slot, role, body);
        if (role == ColliderRole::BodyPart) wanted[body].push_back(&slot);
    }
    for (auto& [serial, b] : bodies_) {
        // The lookup creates an empty list for a body with no parts, so a body that lost its last
        // one compares unequal and is rebuilt too.
        auto& parts = wanted[b.get()];
        if (b->rebuild || !b->body || parts != b->parts) {
            b->parts = std::move(parts);
            rebuildBody(*b);
        }
    }
}

// Leaves role and body as they are for the caller to set afterwards. A BodyPart or None slot has
// no object, so the call does nothing for it.
void PhysicsBackend::detachObject(ColliderSlot& slot) {
    if (slot.role == ColliderRole::BodyTrigger && slot.body) {
        auto& list = slot.body->triggers;
        list.erase(std::remove(list.begin(), list.end(), &slot), list.end());
    }
    if (!slot.object) return;
    world_->removeCollisionObject(slot.object.get());
    slot.object.reset();
}

void PhysicsBackend::setRole(ColliderSlot& slot, ColliderRole role, BodySlot* body) {
    // The former body's compound still contains this child, so it has to be rebuilt even when the
    // collider goes elsewhere.
    if (slot.role == ColliderRole::BodyPart && slot.body) slot.body->rebuild = true;
    detachObject(slot);
    slot.role = role;
    slot.body = body;
    slot.childIndex = -1;
    Collider& c = *slot.collider;
    if (body) {
        const Transform& bt = body->rigidbody->gameObject().transform();
        Quat inv = glm::inverse(bt.rotation());
        const Transform& ct = c.gameObject().transform();
        // The offset is turned into the body's axes but not divided by its scale: with an
        // unrotated body at (10,0,0) and the shape's centre at (12,1,0) it is (2,1,0), in world
        // units.
        slot.localPosition = inv * (ct.transformPoint(c.center()) - bt.position());
        slot.localRotation = inv * ct.rotation();
    }
    // A BodyPart is simulated through its body's compound, so it gets no object here.
    if (role == ColliderRole::None || role == ColliderRole::BodyPart) return;

    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(slot.shape.get());
    object->setUserPointer(&slot);
    object->setUserIndex(kKindCollider);
    object->setFriction(c.friction());
    object->setRestitution(c.restitution());
    int group = kGroupStatic, mask = kMaskStatic;
    if (role == ColliderRole::Static) {
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    } else if (role == ColliderRole::StaticTrigger) {
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
        group = kGroupStaticTrigger;
        mask = kMaskStaticTrigger;
    } else {  // BodyTrigger
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Bullet skips a pair when both objects are inactive; staying awake lets the trigger go on
        // reporting a sleeping body.
        object->forceActivationState(DISABLE_DEACTIVATION);
        object->setUserIndex2(body->ownerTag);
        group = kGroupBodyTrigger;
        mask = kMaskBodyTrigger;
        body->triggers.push_back(&slot);
    }
    if (role == ColliderRole::BodyTrigger) {
        const Transform& bt = body->rigidbody->gameObject().transform();
        // The pose comes from the scene, not from the btRigidBody, which may not exist until
        // rebuildBody runs later in the same flush.
        object->setWorldTransform(toBt(bt.position() + bt.rotation() * slot.localPosition,
                                       bt.rotation() * slot.localRotation));
    } else {
        object->setWorldTransform(colliderPose(c));
        // The object's own pose is stored, without the collider's centre, because that is what
        // syncTransforms compares.
        slot.syncedPosition = c.gameObject().transform().position();
        slot.syncedRotation = c.gameObject().transform().rotation();
    }
    world_->addCollisionObject(object.get(), group, mask);
    slot.object = std::move(object);
}

void PhysicsBackend::rebuildBody(BodySlot& b) {
    Rigidbody& rb = *b.rigidbody;
    // The stored velocities count only until a btRigidBody exists. From then on Bullet has the
    // current ones, and they are carried across the rebuild.
    Vec3 v = rb.velocity_, w = rb.angularVelocity_;
    if (b.body) {
        v = toVec3(b.body->getLinearVelocity());
        w = toVec3(b.body->getAngularVelocity());
        // Bullet takes group and mask only when a body is added, so a switch to or from kinematic
        // needs the removal here and the addRigidBody below.
        if (b.body->isInWorld()) world_->removeRigidBody(b.body.get());
    }
    rb.velocity_ = Vec3(0.0f);
    rb.angularVelocity_ = Vec3(0.0f);

    std::vector<PartMass> masses;
    for (size_t i = 0; i < b.parts.size(); ++i) {
        ColliderSlot& p = *b.parts[i];
        // This index must match the order in which children are added to the compound, since
        // colliderOf turns a child number back into a collider through parts.
        p.childIndex = static_cast<int>(i);
        masses.push_back({p.localPosition, p.localRotation, p.volume, p.inertiaPerKg});
    }
    MassProperties mp =
        massProperties(masses, rb.mass_, rb.customCenterOfMass_ ? &rb.centerOfMass_ : nullptr);
    b.centerOfMass = rb.customCenterOfMass_ ? rb.centerOfMass_ : mp.centerOfMass;
    b.inertia = rb.customInertia_ ? rb.inertia_ : mp.inertia;

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
    // Bullet puts a body's origin at its centre of mass, so the children shift the other way: a
    // part at (0,1,0) with the centre of mass at (0,0.25,0) is added at (0,0.75,0).
    for (ColliderSlot* p : b.parts)
        compound->addChildShape(toBt(p->localPosition - b.centerOfMass, p->localRotation),
                                p->shape.get());
    if (!b.emptyShape) b.emptyShape = std::make_unique<btEmptyShape>();
    btCollisionShape* shape =
        b.parts.empty() ? static_cast<btCollisionShape*>(b.emptyShape.get()) : compound.get();
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, shape, toBt(b.inertia));
        b.body = std::make_unique<btRigidBody>(info);
    } else {
        b.body->setCollisionShape(shape);
    }
    // Frees the old compound, which is possible only now that the body points at the new shape.
    b.compound = std::move(compound);

    btRigidBody& body = *b.body;
    // Both flags are cleared first, so a body that was kinematic before can become dynamic again.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    int group = kGroupDynamic, mask = kMaskDynamic;
    if (rb.kinematic_) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass means zero inverse mass, so contacts cannot push the body; it goes where its
        // Transform goes.
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        body.forceActivationState(DISABLE_DEACTIVATION);
        group = kGroupKinematic;
        mask = kMaskKinematic;
    } else {
        body.setCollisionFlags(flags);
        body.setMassProps(rb.mass_, toBt(b.inertia));
        body.forceActivationState(ACTIVE_TAG);
    }
    body.updateInertiaTensor();
    if (!b.parts.empty()) {
        body.setFriction(b.parts.front()->collider->friction());
        body.setRestitution(b.parts.front()->collider->restitution());
    }
    body.setUserPointer(&b);
    body.setUserIndex(kKindBody);
    body.setUserIndex2(b.ownerTag);

    const Transform& t = rb.gameObject().transform();
    Vec3 pos = t.position();
    Quat rot = t.rotation();
    // An unrotated object at (0,2,0) with its centre of mass at (0,0.5,0) gives a Bullet origin of
    // (0,2.5,0); writeBack subtracts the same offset.
    btTransform pose = toBt(pos + rot * b.centerOfMass, rot);
    body.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the difference between these two poses, so
    // making them equal keeps a rebuild from looking like a sudden move.
    body.setInterpolationWorldTransform(pose);
    b.syncedPosition = pos;
    b.syncedRotation = rot;

    world_->addRigidBody(&body, group, mask);
    // Must follow addRigidBody, which can hand the body the world's gravity; a body with
    // useGravity_ off loses it again here.
    applyOptions(b);
    if (!rb.kinematic_) {
        body.setLinearVelocity(toBt(v));
        body.setAngularVelocity(toBt(w));
        body.setInterpolationLinearVelocity(toBt(v));
        body.setInterpolationAngularVelocity(toBt(w));
    }
    b.rebuild = false;
    placeBodyTriggers(b);
}

// The body goes before the compound it points at. The slot itself stays, and flush can build a new
// body in it.
void PhysicsBackend::destroyBody(BodySlot& b) {
    if (b.body && b.body->isInWorld()) world_->removeRigidBody(b.body.get());
    b.body.reset();
    b.compound.reset();
}

void PhysicsBackend::applyOptions(BodySlot& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    if (rb.kinematic_) return;
    if (rb.useGravity_) {
        // The flag also decides whether a later setGravity on the Bullet world touches this body.
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(toBt(gravity_));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
    body.setDamping(std::clamp(rb.linearDamping_, 0.0f, 1.0f),
                    std::clamp(rb.angularDamping_, 0.0f, 1.0f));
    // forceActivationState is needed in both directions, because Bullet's plain setter does not
    // leave DISABLE_DEACTIVATION.
    if (!rb.sleepingAllowed_)
        body.forceActivationState(DISABLE_DEACTIVATION);
    else if (body.getActivationState() == DISABLE_DEACTIVATION)
        body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
}

void PhysicsBackend::placeBodyTriggers(BodySlot& b) {
    if (b.triggers.empty() || !b.body) return;
    const btTransform& t = b.body->getWorldTransform();
    Quat rot = toQuat(t.getRotation());
    // Bullet stores the pose of the centre of mass; taking off the rotated offset gives the
    // object's position, to which the triggers' local poses refer.
    Vec3 pos = toVec3(t.getOrigin()) - rot * b.centerOfMass;
    for (ColliderSlot* s : b.triggers) {
        if (!s->object) continue;
        s->object->setWorldTransform(toBt(pos + rot * s->localPosition, rot * s->localRotation));
        // Brings the broadphase box to the new pose at once, without waiting for the next step.
        world_->updateSingleAabb(s->object.get());
    }
}

// ---- keeping Bullet and the scene in step ----------------------------------------------------

void PhysicsBackend::teleport(BodySlot& b) {
    if (!b.body) return;
    // Only the pose is replaced: a dynamic body that is moved by the scene keeps the velocity it
    // had.
    const Transform& t = b.rigidbody->gameObject().transform();
    Vec3 pos = t.position();
    Quat rot = t.rotation();
    btTransform pose = toBt(pos + rot * b.centerOfMass, rot);
    b.body->setWorldTransform(pose);
    // A kinematic body keeps its previous pose here so Bullet derives the velocity it pushes with.
    if (!b.rigidbody->kinematic_) {
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate(true);
    }
    world_->updateSingleAabb(b.body.get());
    b.syncedPosition = pos;
    b.syncedRotation = rot;
    placeBodyTriggers(b);
}

void PhysicsBackend::syncTransforms() {
    for (auto& [serial, b] : bodies_) {
        if (!b->body) continue;
        const Transform& t = b->rigidbody->gameObject().transform();
        if (t.position() != b->syncedPosition || t.rotation() != b->syncedRotation) teleport(*b);
    }
    for (auto& [serial, s] : colliders_) {
        // Body triggers are skipped because placeBodyTriggers moves them with their body; parts of
        // a compound have no object to move.
        if (!s->object || s->role == ColliderRole::BodyTrigger) continue;
        const Transform& t = s->collider->gameObject().transform();
        Vec3 pos = t.position();
        Quat rot = t.rotation();
        if (pos == s->syncedPosition && rot == s->syncedRotation) continue;
        s->object->setWorldTransform(colliderPose(*s->collider));
        world_->updateSingleAabb(s->object.get());
        s->syncedPosition = pos;
        s->syncedRotation = rot;
    }
}

void PhysicsBackend::writeBack() {
    for (auto& [serial, b] : bodies_) {
        // Kinematic bodies are driven by the scene, so nothing flows back from Bullet for them.
        if (!b->body || b->rigidbody->kinematic_) continue;
        const btTransform& pose = b->body->getWorldTransform();
        Quat rot = toQuat(pose.getRotation());
        Vec3 pos = toVec3(pose.getOrigin()) - rot * b->centerOfMass;
        Transform& t = b->rigidbody->gameObject().transform();
        t.setRotation(rot);
        t.setPosition(pos);
        // Read back from the Transform, not taken from pos and rot, since a trip through a parent
        // may round them. syncTransforms compares exactly and would take the smallest difference
        // for a move.
        b->syncedPosition = t.position();
        b->syncedRotation = t.rotation();
        placeBodyTriggers(*b);
    }
}

// ---- stepping --------------------------------------------------------------------------------

void PhysicsBackend::addStepAction(const void* id, std::function<void(float)> action) {
    // An id that is already known gets the new action in its old place in the order.
    for (auto& e : stepActions_)
        if (e.id == id) {
            e.action = std::move(action);
            return;
        }
    stepActions_.push_back({id, std::move(action)});
}

void PhysicsBackend::removeStepAction(const void* id) {
    std::erase_if(stepActions_, [id](const StepActionEntry& e) { return e.id == id; });
}

void PhysicsBackend::runStepActions(float dt) {
    // Actions may add or remove entries while they run, so the loop goes over a copy of the ids
    // and looks each one up again. An entry removed meanwhile is skipped, and a new one waits for
    // the next step.
    std::vector<const void*> ids;
    ids.reserve(stepActions_.size());
    for (auto& e : stepActions_) ids.push_back(e.id);
    for (const void* id : ids) {
        auto it = std::find_if(stepActions_.begin(), stepActions_.end(),
                               [id](const StepActionEntry& e) { return e.id == id; });
        if (it == stepActions_.end() || !it->action) continue;
        auto action = it->action;  // the action may replace or remove itself
        try {
            action(dt);
        } catch (const MissingReference& e) {
            log::warn(std::string("physics step action stopped: ") + e.what());
        }
    }
}

void PhysicsBackend::step(float dt) {
    if (stepping_) {
        log::warn("physics step requested from inside a physics step; ignored");
        return;
    }
    // Written this way round so that NaN is refused along with zero and negative times.
    if (!(dt > 0.0f)) return;
    // Clears stepping_ on every way out, exceptions included; otherwise one throwing callback
    // would block all later steps.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{stepping_};
    stepping_ = true;

    flush();
    syncTransforms();
    runStepActions(dt);
    // Components that an action added, removed or changed are taken in before the simulation.
    // syncTransforms is not repeated, so merely moving a Transform does not have that effect.
    flush();

    insideSimulation_ = true;
    // With 0 as the maximum number of substeps, Bullet takes the whole dt as a single tick and
    // keeps no remainder for later.
    world_->stepSimulation(dt, 0, dt);
    insideSimulation_ = false;
    ++steps_;

    // Poses are written first, so trigger callbacks find the scene as it is after the step.
    // stepping_ is still set then, so a callback that asks for another step is turned down.
    writeBack();
    collectOverlaps();
    triggers_.dispatch();
}

void PhysicsBackend::collectOverlaps() {
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        constexpr int kTrigger = btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (!(a->getCollisionFlags() & kTrigger) && !(b->getCollisionFlags() & kTrigger)) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // Bullet also keeps contacts for shapes that are merely close: a distance of 0.01 is a
            // gap and is skipped, -0.01 is an overlap.
            if (p.getDistance() >= 0.0f) continue;
            // Looked up for each contact, because the contacts of one compound can belong to
            // different children. The same pair may therefore be added several times in a step.
            Collider* ca = colliderOf(a, p.m_index0);
            Collider* cb = colliderOf(b, p.m_index1);
            if (!ca || !cb) continue;
            if (TriggerTracker::queuedForDestruction(ca->gameObject()) ||
                TriggerTracker::queuedForDestruction(cb->gameObject()))
                continue;
            triggers_.addOverlap(*ca, *cb);
        }
    }
}

// ---- queries ---------------------------------------------------------------------------------

Collider* PhysicsBackend::colliderOf(const btCollisionObject* object, int childIndex) const {
    // The user index tells which slot type the user pointer has, so the two must always be set
    // together, as setRole and rebuildBody do.
    switch (object->getUserIndex()) {
        case kKindCollider:
            return static_cast<const ColliderSlot*>(object->getUserPointer())->collider;
        case kKindBody: {
            auto* b = static_cast<const BodySlot*>(object->getUserPointer());
            // The entry can be null when removeCollider has blanked it and no flush has run since.
            if (childIndex >= 0 && childIndex < static_cast<int>(b->parts.size()) &&
                b->parts[childIndex])
                return b->parts[childIndex]->collider;
            return nullptr;
        }
        default:
            return nullptr;
    }
}

namespace {
// A ray and a sweep report their closest hit alike; false when nothing was hit.
template <class Query>
bool fillHit(const Query& query, float maxDistance, RaycastHit& hit) {
    if (!query.hasHit() || !query.collider) return false;
    hit.point = toVec3(query.m_hitPointWorld);
    hit.normal = glm::normalize(toVec3(query.m_hitNormalWorld));
    // The ray has length maxDistance, so a fraction of 0.25 with a maxDistance of 40 means 10.
    hit.distance = query.m_closestHitFraction * maxDistance;
    hit.collider = query.collider;
    hit.rigidbody = query.collider->attachedRigidbody();
    hit.triangleIndex = query.triangleIndex;
    return true;
}
}  // namespace

bool PhysicsBackend::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                             RaycastHit& hit, const QueryFilter& filter) {
    // Brings in added and changed components, but not moved Transforms: those reach Bullet through
    // syncTransforms, which is not called here.
    flush();
    float len = glm::length(direction);
    // A zero or NaN direction cannot be normalised. The query then reports no hit and leaves `hit`
    // untouched.
    if (!(len > 1e-9f) || !(maxDistance > 0.0f)) return false;
    Vec3 dir = direction / len;
    btVector3 from = toBt(origin), to = toBt(origin + dir * maxDistance);
    QueryRules rules(*this, filter);
    RayQuery query(rules, from, to);
    world_->rayTest(from, to, query);
    return fillHit(query, maxDistance, hit);
}

bool PhysicsBackend::sweep(const btConvexShape& shape, const Vec3& origin, const Quat& rotation,
                           const Vec3& direction, float maxDistance, RaycastHit& hit,
                           const QueryFilter& filter) {
    flush();
    float len = glm::length(direction);
    if (!(len > 1e-9f) || !(maxDistance > 0.0f)) return false;
    Vec3 dir = direction / len;
    // Both ends have the same rotation, so the shape slides without turning, and the hit distance
    // is how far it gets before touching.
    btTransform from = toBt(origin, rotation), to = toBt(origin + dir * maxDistance, rotation);
    QueryRules rules(*this, filter);
    SweepQuery query(rules, from.getOrigin(), to.getOrigin());
    world_->convexSweepTest(&shape, from, to, query, 0.0f);
    return fillHit(query, maxDistance, hit);
}

// ---- settings --------------------------------------------------------------------------------

void PhysicsBackend::setGravity(const Vec3& g) {
    // Stored first, since applyOptions reads gravity_ for each body below.
    gravity_ = g;
    world_->setGravity(toBt(g));
    // Bullet skips sleeping bodies here; they must fall too once woken.
    for (auto& [serial, b] : bodies_)
        if (b->body) applyOptions(*b);
}

// A body counts once however many parts it has; static colliders and triggers count one each.
int PhysicsBackend::objectCount() const { return world_->getNumCollisionObjects(); }

}  // namespace engine::detail
