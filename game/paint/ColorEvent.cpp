/*
 * Keeps both kinds of listener in one list, so they share a single calling order.
 */
#include "game/paint/ColorEvent.h"

namespace game {

void ColorEvent::addListener(engine::Component& target, std::string method) {
    listeners_.push_back(Listener{engine::Ref<engine::Component>(&target), std::move(method), {}});
}

void ColorEvent::addListener(std::function<void(const engine::Color&)> fn) {
    listeners_.push_back(Listener{{}, {}, std::move(fn)});
}

void ColorEvent::invoke(const engine::Color& c) const {
    // A listener must not add another to this event during the call, since growing the vector
    // would invalidate this loop.
    for (const Listener& l : listeners_) {
        // A callable takes precedence; only entries without one go through the component and its
        // method name.
        if (l.fn) {
            l.fn(c);
        } else if (engine::Component* target = l.target.get()) {
            target->callMethod(l.method, c);
        }
    }
}

}  // namespace game
