/*
 * Keeps a body's settings in its own fields and passes changes to the physics backend while the
 * body has a slot there. Enabling the component asks the current backend to add the body;
 * disabling, destroying or deleting it asks the slot's backend to remove it. Calls that need the
 * Bullet body go through liveSlot, which applies pending changes first. Without a live body,
 * getters answer from the stored fields or the Transform, and forces are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BodySlot.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/scene/GameObject.h"

namespace engine {

using detail::BodySlot;
using detail::toBt;
using detail::toVec3;

uint64_t Rigidbody::nextSerial() {
    static uint64_t next = 1;
    return next++;
}

Rigidbody::~Rigidbody() {
    if (slot_) slot_->backend->removeBody(*this);
}

// Returns the slot only when it holds a Bullet body.
BodySlot* Rigidbody::liveSlot() const {
    if (!slot_) return nullptr;
    slot_->backend->flush();
    // slot_ is read again because the flush may have changed it.
    return slot_ && slot_->body ? slot_ : nullptr;
}

// Used for mass, kinematic state, centre of mass and inertia. Without a slot the new values just
// wait in the fields.
void Rigidbody::settingsChanged() {
    if (slot_) slot_->backend->bodyChanged(*this);
}

void Rigidbody::setMass(float kg) {
    // The constructor also comes through here while slot_ is still null, so then only the field is
    // set.
    mass_ = kg < 1e-6f ? 1e-6f : kg;
    settingsChanged();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    settingsChanged();
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    if (slot_) slot_->backend->bodyOptionsChanged(*this);
}

void Rigidbody::setSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    if (slot_) slot_->backend->bodyOptionsChanged(*this);
}

bool Rigidbody::isSleeping() const {
    BodySlot* s = liveSlot();
    // A body that is merely about to fall asleep still counts as awake, and one outside the world
    // is never asleep.
    return s && s->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    // The argument forces activation even for a kinematic body, which Bullet would otherwise leave
    // as it is.
    if (BodySlot* s = liveSlot()) s->body->activate(true);
}

void Rigidbody::setDamping(float linear, float angular) {
    linearDamping_ = linear;
    angularDamping_ = angular;
    if (slot_) slot_->backend->bodyOptionsChanged(*this);
}

Vec3 Rigidbody::centerOfMass() const {
    if (BodySlot* s = liveSlot()) return s->centerOfMass;
    // Outside the world the colliders are not consulted, so the default here is the origin and may
    // differ from the value once the body is live.
    return customCenterOfMass_ ? centerOfMass_ : Vec3(0.0f);
}

void Rigidbody::setCenterOfMass(const Vec3& local) {
    customCenterOfMass_ = true;
    centerOfMass_ = local;
    settingsChanged();
}

void Rigidbody::resetCenterOfMass() {
    customCenterOfMass_ = false;
    settingsChanged();
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (BodySlot* s = liveSlot()) return toVec3(s->body->getCenterOfMassPosition());
    return transform().transformPoint(centerOfMass());
}

Vec3 Rigidbody::inertiaTensor() const {
    if (BodySlot* s = liveSlot()) return s->inertia;
    // The default outside the world is that of a solid unit cube, mass / 6 on each axis: 1200 kg
    // gives 200.
    return customInertia_ ? inertia_ : Vec3(mass_ / 6.0f);
}

void Rigidbody::setInertiaTensor(const Vec3& diagonal) {
    customInertia_ = true;
    // Bullet treats a zero moment as infinite and would lock that axis, so each one is kept
    // positive.
    inertia_ = glm::max(diagonal, Vec3(1e-6f));
    settingsChanged();
}

void Rigidbody::resetInertiaTensor() {
    customInertia_ = false;
    settingsChanged();
}

Vec3 Rigidbody::velocity() const {
    if (BodySlot* s = liveSlot()) return toVec3(s->body->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
    if (BodySlot* s = liveSlot()) {
        // The value is dropped here, not stored in velocity_; only a body outside the world keeps
        // it.
        if (kinematic_) return;
        s->body->setLinearVelocity(toBt(v));
        // Setting a velocity does not wake a sleeping body by itself.
        s->body->activate(true);
    } else {
        velocity_ = v;
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (BodySlot* s = liveSlot()) return toVec3(s->body->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    if (BodySlot* s = liveSlot()) {
        if (kinematic_) return;
        s->body->setAngularVelocity(toBt(w));
        s->body->activate(true);
    } else {
        angularVelocity_ = w;
    }
}

Vec3 Rigidbody::pointVelocity(const Vec3& worldPoint) const {
    BodySlot* s = liveSlot();
    // v + w x r: at rest but spinning at (0, 2, 0), a point 1 m along x from the centre moves at
    // (0, 0, -2).
    if (!s) return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
    const btRigidBody& b = *s->body;
    // Despite its name, the Bullet call takes an offset from the centre of mass in world axes.
    return toVec3(b.getVelocityInLocalPoint(toBt(worldPoint) - b.getCenterOfMassPosition()));
}

Vec3 Rigidbody::position() const {
    if (BodySlot* s = liveSlot()) {
        const btTransform& t = s->body->getWorldTransform();
        // Bullet places a body's origin at its centre of mass, so the rotated offset is taken off
        // again. With no rotation, a centre of mass at (0, -0.5, 0) and a Bullet origin at height
        // 1 put the object at 1.5.
        return toVec3(t.getOrigin()) - rotation() * s->centerOfMass;
    }
    return transform().position();
}

Quat Rigidbody::rotation() const {
    if (BodySlot* s = liveSlot()) return detail::toQuat(s->body->getWorldTransform().getRotation());
    return transform().rotation();
}

void Rigidbody::setPosition(const Vec3& world) {
    // The Transform is written first, so the object moves even when there is no live body to
    // teleport.
    transform().setPosition(world);
    if (BodySlot* s = liveSlot()) s->backend->teleport(*s);
}

void Rigidbody::setRotation(const Quat& world) {
    transform().setRotation(world);
    if (BodySlot* s = liveSlot()) s->backend->teleport(*s);
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    BodySlot* s = liveSlot();
    if (!s || kinematic_) return;
    btRigidBody& b = *s->body;
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(toBt(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides forces by mass, so multiplying first makes the result independent of
            // it: 3 m/s^2 on 1200 kg becomes 3600 N.
            b.applyCentralForce(toBt(force * mass_));
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(toBt(force));
            break;
        case ForceMode::VelocityChange:
            // Writes the velocity directly, so mass plays no part; the linear factor keeps locked
            // axes still.
            b.setLinearVelocity(b.getLinearVelocity() + toBt(force) * b.getLinearFactor());
            break;
    }
    b.activate(true);
}

void Rigidbody::addRelativeForce(const Vec3& force, ForceMode mode) {
    addForce(rotation() * force, mode);
}

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    BodySlot* s = liveSlot();
    if (!s || kinematic_) return;
    btRigidBody& b = *s->body;
    // The lever arm runs from the centre of mass, in world axes.
    btVector3 arm = toBt(worldPoint) - b.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b.applyForce(toBt(force), arm);
            break;
        case ForceMode::Acceleration:
            b.applyForce(toBt(force * mass_), arm);
            break;
        case ForceMode::Impulse:
            b.applyImpulse(toBt(force), arm);
            break;
        case ForceMode::VelocityChange:
            // Scaling by mass makes the linear change equal `force`; the spin it adds still
            // depends on the inertia.
            b.applyImpulse(toBt(force * mass_), arm);
            break;
    }
    b.activate(true);
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
    BodySlot* s = liveSlot();
    if (!s || kinematic_) return;
    btRigidBody& b = *s->body;
    // World inertia tensor R I R^T, for the modes that ignore it.
    const btMatrix3x3& r = b.getWorldTransform().getBasis();
    btMatrix3x3 inertia = r.scaled(toBt(s->inertia)) * r.transpose();
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(toBt(torque));
            break;
        case ForceMode::Acceleration:
            // Bullet multiplies torque by the inverse inertia, which this cancels: a moment of 200
            // and a wanted 3 rad/s^2 need 600 N m.
            b.applyTorque(inertia * toBt(torque));
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(toBt(torque));
            break;
        case ForceMode::VelocityChange:
            b.setAngularVelocity(b.getAngularVelocity() + toBt(torque) * b.getAngularFactor());
            break;
    }
    b.activate(true);
}

void Rigidbody::addRelativeTorque(const Vec3& torque, ForceMode mode) {
    addTorque(rotation() * torque, mode);
}

// liveSlot flushes, so a body enabled a moment ago already counts if it could be added.
bool Rigidbody::inWorld() const { return liveSlot() != nullptr; }

void Rigidbody::onEnable() {
    // With no backend the body stays without a slot and keeps only its settings.
    if (auto* backend = detail::PhysicsBackend::current()) backend->addBody(*this);
}

void Rigidbody::onDisable() {
    // Goes through the slot's own backend, not the current one, so the body leaves the world it
    // entered.
    if (slot_) slot_->backend->removeBody(*this);
}

void Rigidbody::onDestroy() {
    if (slot_) slot_->backend->removeBody(*this);
}

}  // namespace engine
