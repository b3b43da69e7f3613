/*
 * Turns each step's overlapping pairs into callbacks by comparing them with active_, the pairs
 * already inside. addOverlap() fills overlaps_, then dispatch() queues the resulting events and
 * delivers them one by one. Callbacks may destroy or remove colliders midway, so exits raised
 * during a round join the running queue, while those raised outside one wait in pendingExits_ for
 * the next.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine::detail {

// Climbs the parent chain, so an object counts as queued as soon as one of its ancestors is
// destroyed.
bool TriggerTracker::queuedForDestruction(const GameObject& object) {
    for (const GameObject* o = &object; o;) {
        if (o->destroyed()) return true;
        Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    return false;
}

void TriggerTracker::addOverlap(Collider& a, Collider& b) {
    if (&a == &b) return;
    Collider* first = &a;
    Collider* second = &b;
    // Ordering by serial gives a pair one key: serials 7 and 3 become {3, 7} whichever way round
    // they are reported.
    if (second->serial_ < first->serial_) std::swap(first, second);
    Key key{first->serial_, second->serial_};
    if (overlaps_.count(key)) return;
    overlaps_.emplace(key, Pair{Ref<Collider>(first), Ref<Collider>(second)});
}

void TriggerTracker::dispatch() {
    dispatching_ = true;
    queue_.clear();
    // Exits of colliders that left since the last round come first: one that left and came back
    // in between must be seen leaving before it enters again.
    for (Event& e : pendingExits_) queue_.push_back(std::move(e));
    pendingExits_.clear();

    // Kept apart so that these exits follow the step's stays and enters in the queue.
    std::vector<Event> ended;
    for (auto it = active_.begin(); it != active_.end();) {
        if (overlaps_.count(it->first)) {
            ++it;
            continue;
        }
        ended.push_back(Event{Kind::Exit, it->first, it->second});
        it = active_.erase(it);
    }
    for (auto& [key, pair] : overlaps_) {
        auto found = active_.find(key);
        if (found != active_.end()) {
            queue_.push_back(Event{Kind::Stay, key, found->second});
        } else {
            // Must be in active_ before delivery: deliver() looks the pair up there and drops an
            // enter or stay whose key is gone.
            active_.emplace(key, pair);
            queue_.push_back(Event{Kind::Enter, key, pair});
        }
    }
    overlaps_.clear();
    for (Event& e : ended) queue_.push_back(std::move(e));

    // Callbacks may end pairs (deactivating or destroying objects); their exits join the queue.
    for (size_t i = 0; i < queue_.size(); ++i) {
        // A copy, because a callback can append to queue_ and the reallocation would leave a
        // reference dangling.
        Event e = queue_[i];
        deliver(e);
    }
    queue_.clear();
    dispatching_ = false;
}

// True means the pair is no longer active, whether it was erased earlier or is erased here because
// a side is gone or queued for destruction.
bool TriggerTracker::endIfDestroyed(const Key& key) {
    auto it = active_.find(key);
    if (it == active_.end()) return true;
    for (const Ref<Collider>* side : {&it->second.a, &it->second.b}) {
        Collider* c = side->get();
        if (!c || queuedForDestruction(c->gameObject())) {
            // Copied first, since erase() destroys the entry that the exit event is built from.
            Pair pair = it->second;
            active_.erase(it);
            if (pair.toldA || pair.toldB) {
                Event exit{Kind::Exit, key, pair};
                (dispatching_ ? queue_ : pendingExits_).push_back(exit);
            }
            return true;
        }
    }
    return false;
}

void TriggerTracker::deliver(const Event& e) {
    if (e.kind == Kind::Exit) {
        // Only a side that was offered the enter hears the exit. If a's enter callback destroys
        // b's object, the pair ends with toldA set and toldB clear, so a gets the exit and b gets
        // nothing.
        if (e.pair.toldA) callSide(e.pair.a, e.pair.b, Kind::Exit);
        if (e.pair.toldB) callSide(e.pair.b, e.pair.a, Kind::Exit);
        return;
    }
    // Enter and stay go out only while the pair still overlaps; each side is checked again after
    // the other side's callbacks, which may have ended it.
    for (int side = 0; side < 2; ++side) {
        if (endIfDestroyed(e.key)) return;
        Pair& live = active_.at(e.key);
        // Set before the call, so that an exit raised inside the enter callback already counts
        // this side as told.
        if (e.kind == Kind::Enter) (side == 0 ? live.toldA : live.toldB) = true;
        // Copies, because the callback may erase the pair from active_ and with it what `live`
        // refers to.
        const Ref<Collider> self = side == 0 ? live.a : live.b;
        const Ref<Collider> other = side == 0 ? live.b : live.a;
        callSide(self, other, e.kind);
    }
}

void TriggerTracker::callSide(const Ref<Collider>& self, const Ref<Collider>& other, Kind kind) {
    Collider* me = self.get();
    if (!me || !other) return;
    GameObject& object = me->gameObject();
    if (!object.activeInHierarchy() || queuedForDestruction(object)) return;
    // The callbacks may add components; walk a snapshot.
    std::vector<Ref<Component>> components;
    components.reserve(object.components().size());
    for (auto& c : object.components()) components.emplace_back(c.get());
    // Indexed by Kind, so the order must match the enum: Enter 0, Stay 1, Exit 2.
    static constexpr const char* kHook[] = {"onTriggerEnter", "onTriggerStay", "onTriggerExit"};
    for (const Ref<Component>& ref : components) {
        Component* c = ref.get();
        // Both refs are resolved anew for each component, as an earlier callback may have
        // destroyed either one.
        Collider* o = other.get();
        if (!o) return;
        if (!c || !c->isActiveAndEnabled()) continue;
        World::guarded(c, kHook[static_cast<int>(kind)], [c, o, kind] {
            switch (kind) {
                case Kind::Enter:
                    c->onTriggerEnter(*o);
                    break;
                case Kind::Stay:
                    c->onTriggerStay(*o);
                    break;
                case Kind::Exit:
                    c->onTriggerExit(*o);
                    break;
            }
        });
    }
}

void TriggerTracker::colliderLeft(const Collider& c) {
    uint64_t s = c.serial_;
    // This step's overlaps go too; otherwise the next dispatch() would enter the departed collider
    // again.
    for (auto it = overlaps_.begin(); it != overlaps_.end();)
        it = (it->first.first == s || it->first.second == s) ? overlaps_.erase(it) : std::next(it);
    for (auto it = active_.begin(); it != active_.end();) {
        if (it->first.first != s && it->first.second != s) {
            ++it;
            continue;
        }
        if (it->second.toldA || it->second.toldB) {
            Event exit{Kind::Exit, it->first, it->second};
            (dispatching_ ? queue_ : pendingExits_).push_back(exit);
        }
        it = active_.erase(it);
    }
}

}  // namespace engine::detail
