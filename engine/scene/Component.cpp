/*
 * Passes a component's switch, named methods and delayed calls on to the World. The default
 * per-frame hooks report themselves idle there, so the world drops the component from that phase's
 * list.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::update() { hookIsIdle(World::kUpdatePhase); }
void Component::fixedUpdate() { hookIsIdle(World::kFixedUpdatePhase); }
void Component::lateUpdate() { hookIsIdle(World::kLateUpdatePhase); }
void Component::onGui(GuiPass&) { hookIsIdle(World::kGuiPhase); }

// The bit outlives disabling, so startRunning skips this phase from then on. An override must not
// call the base hook, or its own phase is dropped too.
void Component::hookIsIdle(int phase) {
    if (idleHooks_ & (1u << phase)) return;
    idleHooks_ |= uint8_t(1u << phase);
    if (World::exists()) World::current().hookIdle(*this, phase);
}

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
    // The name is looked up when the call falls due: a method replaced meanwhile runs in its new
    // form, an unknown name does nothing.
    World::current().schedule(
        this, [this, name] { callMethod(name); }, delaySeconds);
}

void Component::invoke(std::function<void()> fn, float delaySeconds) {
    World::current().schedule(this, std::move(fn), delaySeconds);
}

}  // namespace engine
