/*
 * Stores click bindings and runs them in order. The add overloads fill either a method name or a
 * callable, and invoke tells the two kinds apart by whether the name is empty.
 */
#include "engine/ui/ClickEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void ClickEvent::add(Component& target, std::string method, MessageArg arg) {
    Binding b;
    b.target = Ref<Component>(&target);
    b.hasTarget = true;
    b.method = std::move(method);
    b.arg = std::move(arg);
    bindings_.push_back(std::move(b));
}

void ClickEvent::add(std::function<void()> fn, Component* owner) {
    Binding b;
    if (owner) {
        b.target = Ref<Component>(owner);
        b.hasTarget = true;
    }
    b.call = std::move(fn);
    bindings_.push_back(std::move(b));
}

void ClickEvent::invoke(Component& source) const {
    // A handler may add or clear bindings of this very button; run the list as it was at the click.
    const std::vector<Binding> bindings = bindings_;
    for (const Binding& b : bindings) {
        Component* who = b.target.get();
        // An ownerless callable also has a null target, so hasTarget is what separates it from a
        // binding whose target has died.
        if (b.hasTarget && !who) {
            log::warn("button '" + source.gameObject().name + "': a click target no longer exists");
            continue;
        }
        if (!b.method.empty()) {
            World::guarded(who, "onClick", [&] {
                // A name the target does not know is only logged; the bindings after it still run.
                if (!who->callMethod(b.method, b.arg))
                    log::warn("button '" + source.gameObject().name + "': '" +
                              who->gameObject().name + "' has no method '" + b.method + "'");
            });
        } else if (b.call) {
            // Without an owner, the button itself is named as the component for the guard.
            World::guarded(who ? who : &source, "onClick", b.call);
        }
    }
}

}  // namespace engine
