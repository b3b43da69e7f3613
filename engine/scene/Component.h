#pragma once
// Base class of every behaviour attached to a game object. The engine calls the hooks in the frame
// order of engine/app; every hook runs inside a guard, so a MissingReference (or an out-of-range
// at()) thrown by it stops that hook only.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Transform;
class GuiPass;
class Collider;

class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    // The component's own switch; it runs only while enabled and its object is active.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    // Rank among all components by creation: the order in which each phase calls them.
    uint64_t creationOrder() const { return order_; }

    // Lifecycle hooks (all no-ops by default). The per-frame ones a class does not override are
    // noticed the first time they run, and the engine stops calling them.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update();
    virtual void fixedUpdate();
    virtual void lateUpdate();
    virtual void onGui(GuiPass&);
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // The app lost or regained the player's attention: focus goes when the window loses it or
    // another app comes in front; pause when the app goes to the background (a phone's home
    // button). Called between frames on active, enabled components, before the next frame's input.
    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}

    // Named methods: registered by the component, called by invoke() after a delay in game time or
    // by sendMessage()/button bindings by name.
    using Method = std::function<void(const MessageArg&)>;
    void registerMethod(const std::string& name, Method method);
    // Returns false when the component has no method of that name.
    bool callMethod(const std::string& name, const MessageArg& arg = {});
    bool hasMethod(const std::string& name) const { return methods_.count(name) != 0; }
    // Calls the named method after `delaySeconds` of scaled game time (stands still at time scale
    // 0).
    void invoke(const std::string& name, float delaySeconds);
    void invoke(std::function<void()> fn, float delaySeconds);

  private:
    friend class GameObject;
    friend class World;
    void hookIsIdle(int phase);
    GameObject* owner_ = nullptr;
    uint64_t order_ = 0;     // creation order: the order within each phase
    uint8_t idleHooks_ = 0;  // per-frame hooks found to be the no-op default, one bit per phase
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool pendingBuild_ = false;  // created inside an open build; awakes when it closes
    std::unordered_map<std::string, Method> methods_;
};

}  // namespace engine
