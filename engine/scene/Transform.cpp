/*
 * Stores only the local pose and works out world values on demand through the parents, so nothing
 * needs refreshing when an ancestor moves. setParent() updates both ends of the link and then lets
 * the object report any change in its active state.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Mat4 Transform::localToWorld() const {
    // Works right to left: scale, rotation, translation, and last the parent's matrix.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                 glm::scale(Mat4(1.0f), localScale);
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(const Vec3& world) {
    localPosition = parent_ ? parent_->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::setRotation(const Quat& world) {
    localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    return Vec3(localToWorld() * Vec4(local, 1.0f));
}

// Uses rotation only, so position and scale do not affect a direction.
Vec3 Transform::transformDirection(const Vec3& local) const { return rotation() * local; }

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    return Vec3(glm::inverse(localToWorld()) * Vec4(world, 1.0f));
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Pose and active state depend on the current parent, so they are read before the links
    // change.
    Vec3 pos = position();
    Quat rot = rotation();
    bool wasActive = owner_.activeInHierarchy();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Only position and rotation are restored; localScale stays, so the world size can change with
    // the parent's scale.
    if (keepWorld) {
        setPosition(pos);
        setRotation(rot);
    }
    owner_.updateActiveState(wasActive);
}

Transform* Transform::find(const std::string& childName) const {
    for (Transform* c : children_)
        if (c->gameObject().name == childName) return c;
    return nullptr;
}

}  // namespace engine
