#pragma once
// Which collider pairs overlap, and the enter / stay / exit calls that follow from it
// (engine/physics internal). Bullet-free: the backend feeds it the overlaps found after each step.
// See PhysicsWorld.h for the rules it implements.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace engine::detail {

class TriggerTracker {
  public:
    // Collects this step's overlaps; any number of reports of the same pair count once.
    void addOverlap(Collider& a, Collider& b);
    // Delivers the callbacks of the step whose overlaps were just added.
    void dispatch();
    // A collider left the world: its pairs end now.
    void colliderLeft(const Collider& c);

    bool dispatching() const { return dispatching_; }
    // destroy() marks only the object it was called on; its children go with it.
    static bool queuedForDestruction(const GameObject& object);
    size_t activePairs() const { return active_.size(); }

  private:
    using Key = std::pair<uint64_t, uint64_t>;  // collider serials, smaller first
    enum class Kind { Enter, Stay, Exit };
    struct Pair {
        Ref<Collider> a, b;
        bool toldA = false, toldB = false;  // the side was offered onTriggerEnter
    };
    struct Event {
        Kind kind;
        Key key;
        Pair pair;
    };

    void deliver(const Event& e);
    bool endIfDestroyed(const Key& key);
    void callSide(const Ref<Collider>& self, const Ref<Collider>& other, Kind kind);

    std::map<Key, Pair> overlaps_;  // this step's
    std::map<Key, Pair> active_;    // pairs inside
    std::vector<Event> queue_;
    std::vector<Event> pendingExits_;  // pairs ended outside a round of callbacks
    bool dispatching_ = false;
};

}  // namespace engine::detail
