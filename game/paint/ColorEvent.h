#pragma once
// A scene-configurable event that carries one colour: every listener bound to it receives the
// colour when it is raised. Listeners are named methods of components (they get the colour as the
// message argument) or plain callables.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class ColorEvent {
  public:
    void addListener(engine::Component& target, std::string method);
    void addListener(std::function<void(const engine::Color&)> fn);
    size_t listenerCount() const { return listeners_.size(); }

    // Calls every listener in the order they were added; a listener whose component is gone is
    // skipped.
    void invoke(const engine::Color& c) const;

  private:
    struct Listener {
        engine::Ref<engine::Component> target;
        std::string method;
        std::function<void(const engine::Color&)> fn;
    };
    std::vector<Listener> listeners_;
};

}  // namespace game
