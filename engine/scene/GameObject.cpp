/*
 * Owns an object's components, caches its active state and delivers messages. Changes of state and
 * new components are reported to the World, which runs the hooks; without a World they are only
 * recorded.
 */
#include "engine/scene/GameObject.h"

#include <sstream>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name_)
    : name(std::move(name_)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::refreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // Reads just the parent's cached flag, so a parent must be refreshed before its children, as
    // this recursion does.
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    for (Transform* child : transform_.children()) child->gameObject().refreshActiveInHierarchy();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Taken before the switch: an object turned on under an inactive parent goes from false to
    // false, and no hook may run.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    updateActiveState(wasActive);
}

void GameObject::updateActiveState(bool wasActive) {
    refreshActiveInHierarchy();
    bool now = activeInHierarchy();
    if (now != wasActive && World::exists()) World::current().activationChanged(*this, now);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // Must come before componentAttached, which asks the owner whether it is active and may run
    // awake.
    component->owner_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    if (World::exists()) World::current().componentAttached(c);
}

int GameObject::sendMessage(const std::string& message, const MessageArg& arg) {
    int handled = 0;
    // Copy: a handler may add components.
    std::vector<Component*> list;
    for (auto& c : components_) list.push_back(c.get());
    for (Component* c : list)
        if (c->callMethod(message, arg)) ++handled;
    return handled;
}

GameObject* GameObject::findChild(const std::string& path) const {
    std::stringstream ss(path);
    std::string part;
    const Transform* t = &transform_;
    while (std::getline(ss, part, '/')) {
        t = t->find(part);
        if (!t) return nullptr;
    }
    return &t->gameObject();
}

}  // namespace engine
