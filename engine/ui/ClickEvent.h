#pragma once
// What a button does when clicked: a list of bindings, called in the order they were added. A
// binding names a target component and one of its registered methods with the argument to pass (as
// a scene would), or calls a member function or a lambda. Each call runs inside the engine's
// missing-reference guard, so a binding whose target is gone stops alone and the others still run.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Message.h"
#include "engine/scene/Ref.h"

namespace engine {

class ClickEvent {
  public:
    // A registered method of `target` by name (Component::registerMethod), with its argument.
    void add(Component& target, std::string method, MessageArg arg = {});
    // A member function of `target` with its arguments, e.g. add(menu, &MenuManager::loadLevel, 3).
    template <class T, class... Params, class... Args>
    requires std::is_base_of_v<Component, T>
    void add(T& target, void (T::*method)(Params...), Args&&... args) {
        Ref<T> ref(&target);
        Binding b;
        b.target = Ref<Component>(&target);
        b.hasTarget = true;
        b.call = [ref, method, ... a = std::forward<Args>(args)]() {
            (ref.require().*method)(a...);
        };
        bindings_.push_back(std::move(b));
    }
    // Any callable; `owner` (optional) is the component blamed when it stops.
    void add(std::function<void()> fn, Component* owner = nullptr);

    void clear() { bindings_.clear(); }
    size_t size() const { return bindings_.size(); }
    bool empty() const { return bindings_.empty(); }

    // Runs every binding; `source` is the component the calls are attributed to when a binding has
    // no target of its own.
    void invoke(Component& source) const;

  private:
    struct Binding {
        Ref<Component> target;
        bool hasTarget = false;
        std::string method;
        MessageArg arg;
        std::function<void()> call;
    };
    std::vector<Binding> bindings_;
};

}  // namespace engine
