#pragma once
// A scene object: name, tag, active flag, transform, components and children.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date on setActive and reparenting, so asking costs no walk up the parents.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyed() const { return destroyQueued_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        // On an active object outside a build, awake() and onEnable() run inside this call, so
        // fields the caller sets on the result come too late for them.
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        // Components stay in the order they were added, so the oldest match is returned.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object, then its descendants depth first (inactive ones too when asked).
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its whole branch, since nothing below it can be
        // active.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method registered under `name` on every component of this object; no handler is
    // not an error. Returns how many handlers ran.
    int sendMessage(const std::string& name, const MessageArg& arg = {});

    // A child by path ("Body/Lights") among descendants.
    GameObject* findChild(const std::string& path) const;

  private:
    friend class World;
    friend class Scene;
    friend class Transform;
    void attach(std::unique_ptr<Component> component);
    void updateActiveState(bool wasActive);
    void refreshActiveInHierarchy();  // this object and its descendants
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().collectInChildren<T>(out, includeInactive);
    }

    Scene* scene_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // Keeps a second destroy() from queueing the object again, and keeps activate() away from it.
    bool destroyQueued_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
