/*
 * Holds a collider's settings and tells the physics backend when they change, using slot_ as the
 * link to it. While slot_ is null, setters only store values. Enabling hands the collider to the
 * current backend, if there is one; disabling, destroying or deleting it asks the slot's backend
 * to remove it.
 */
#include "engine/physics/Collider.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
uint64_t gNextColliderSerial = 1;
}

Collider::Collider() : serial_(gNextColliderSerial++) {}

Collider::~Collider() {
    if (slot_) slot_->backend->removeCollider(*this);
}

void Collider::setTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    // False here, unlike the true sent by shapeChanged(), marks a change that leaves the shape's
    // dimensions alone.
    if (slot_) slot_->backend->colliderChanged(*this, false);
}

void Collider::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::warn("collider layer " + std::to_string(layer) + " is outside 0..31; using 0");
        layer = 0;
    }
    layer_ = layer;
}

void Collider::setCenter(const Vec3& center) {
    center_ = center;
    shapeChanged();
}

void Collider::setFriction(float friction) {
    friction_ = friction < 0.0f ? 0.0f : friction;
    shapeChanged();
}

void Collider::setRestitution(float restitution) {
    // Clamped to 0..1, so 1.5 is stored as 1.
    restitution_ = restitution < 0.0f ? 0.0f : (restitution > 1.0f ? 1.0f : restitution);
    shapeChanged();
}

void Collider::shapeChanged() {
    if (slot_) slot_->backend->colliderChanged(*this, true);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!slot_) return nullptr;
    // Applies pending changes first, so the answer reflects recent edits.
    slot_->backend->flush();
    // The backend can change slot_ during flush(), so it is tested again before use.
    if (!slot_ || !slot_->body) return nullptr;
    return slot_->body->rigidbody;
}

bool Collider::inWorld() const {
    if (!slot_) return false;
    slot_->backend->flush();
    return slot_ && slot_->role != detail::ColliderRole::None;
}

void Collider::onEnable() {
    if (auto* backend = detail::PhysicsBackend::current()) backend->addCollider(*this);
}

void Collider::onDisable() {
    if (slot_) slot_->backend->removeCollider(*this);
}

void Collider::onDestroy() {
    if (slot_) slot_->backend->removeCollider(*this);
}

}  // namespace engine
