#pragma once
// The enabled components of one class, in creation order, kept by that class's own onEnable and
// onDisable (and its destructor, for a world torn down without them). A system that needs them
// every frame (the renderer: its mesh renderers, particle emitters, camera and sun) walks only
// these, never every component of every object, the inactive tracks and cars included.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class EnabledSet {
  public:
    static const std::vector<T*>& items() { return items_; }
    static void add(T& c) {
        auto at = find(c);
        if (at == items_.end() || *at != &c) items_.insert(at, &c);
    }
    static void remove(T& c) {
        auto at = find(c);
        if (at != items_.end() && *at == &c) items_.erase(at);
    }

  private:
    static typename std::vector<T*>::iterator find(const T& c) {
        auto at = std::lower_bound(items_.begin(), items_.end(), &c, [](const T* a, const T* b) {
            return a->creationOrder() < b->creationOrder();
        });
        // Components made outside a world share an order: look along the equal run.
        while (at != items_.end() && *at != &c && (*at)->creationOrder() == c.creationOrder()) ++at;
        return at;
    }
    static inline std::vector<T*> items_;
};

}  // namespace engine
