/*
 * Switching a component on or off is reported to the world, which may then run onEnable or
 * onDisable, and delayed calls enter the world's schedule with the component as their owner. Named
 * methods sit in a per-component table, one per name.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (World::exists()) World::current().componentEnabledChanged(*this);
}

void Component::registerMethod(const std::string& name, Method method) {
    methods_[name] = std::move(method);
}

bool Component::callMethod(const std::string& name, const MessageArg& arg) {
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    Method m = it->second;  // the method may re-register itself
    World::guarded(this, name.c_str(), [&] { m(arg); });
    return true;
}

void Component::invoke(const std::string& name, float delaySeconds) {
    // The name is looked up when the delay ends, so a method registered in the meantime is found.
    World::current().schedule(
        this, [this, name] { callMethod(name); }, delaySeconds);
}

void Component::invoke(std::function<void()> fn, float delaySeconds) {
    World::current().schedule(this, std::move(fn), delaySeconds);
}

}  // namespace engine
