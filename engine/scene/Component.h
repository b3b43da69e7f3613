#pragma once
// Base class of every behaviour attached to a game object. The engine calls the hooks in the frame
// order of engine/app/GameLoop.h (the contract of each hook is given below); every hook runs inside
// a guard, so a MissingReference (or an out-of-range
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

    // Lifecycle hooks, all no-ops by default. The phases are those of the frame in
    // engine/app/GameLoop.h: 1 input, 2 starts, 3 fixed steps, 4 update and due calls, 5 late
    // update, 6 render and GUI, 7 end of frame. Within a phase components run in creation order.
    //
    // - awake: once, when the component first exists on an active object (inside an open build:
    //   when the build closes, so a builder sets fields first). Any phase. May add objects and
    //   components, and may deactivate or destroy.
    // - onEnable: each time the component becomes active and enabled, right after awake the first
    //   time, then on every setActive(true)/setEnabled(true), immediately, in whatever phase asked.
    //   May add, deactivate or destroy.
    // - start: once, in phase 2 of the first frame in which the component is active and enabled,
    //   before its first fixedUpdate or update; one that comes alive during a frame starts in the
    //   next frame. May add, deactivate or destroy.
    // - fixedUpdate: phase 3, once per fixed step (0 to 8 times a frame as game time allows; none
    //   while the time scale is 0), before that step's physics. Time::deltaTime() is the fixed
    //   step.
    // - onTriggerEnter / onTriggerStay / onTriggerExit: phase 3, after each physics step, outside
    //   the physics library's own step: enter once when a pair starts touching, stay once per step
    //   per collider pair, exit when it stops or when either side is deactivated or destroyed. May
    //   destroy or deactivate either side (the pair then ends at once, with its exit) and add
    //   forces, which act in the next step.
    // - update: phase 4, once per frame (also at time scale 0). lateUpdate: phase 5, once per
    // frame,
    //   after every update and due call (cameras follow what moved). onGui: phase 6, once per GUI
    //   pass (a pass per input event, a layout pass, a repaint pass). All may add, deactivate or
    //   destroy.
    // - onDisable: each time it stops being active and enabled, immediately; and in phase 7 before
    //   onDestroy. It then gets no other hook until enabled again.
    // - onDestroy: once, in phase 7 of the frame destroy() was asked in (or at a scene load or
    //   shutdown), after onDisable; only for components that were awoken.
    // - onApplicationFocus / onApplicationPause: see below; between frames.
    //
    // destroy() is always deferred: an object destroyed during a frame runs that frame's remaining
    // hooks (its trigger pairs end at once) and goes in phase 7; handles to it read empty from then
    // on. Added components awake at
    // once but take part in the phases only from their start. Deactivation takes effect at once.
    // The per-frame hooks a class does not override are noticed the first time they run, and the
    // engine stops calling them.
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
