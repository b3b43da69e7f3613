/*
 * Backend reports wait in a locked queue until beginFrame ticks the backend, delivers them and
 * renews the hold. Delivery looks up the slot's weak pointer and calls Interstitial::deliver,
 * which reports Opening and Closed back through openingOrClosed. The set of slots kept there
 * decides whether the game is held.
 */
#include "adnet/AdRuntime.h"

#include <set>
#include <utility>

#include "adnet/Interstitial.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace adnet {

namespace {

struct Posted {
    AdSlot slot;
    AdEventKind kind;
};

// Main-thread state.
std::shared_ptr<AdBackend> g_backend;
std::unordered_map<AdSlot, std::weak_ptr<Interstitial>> g_live;
std::set<AdSlot> g_onScreen;
AdSlot g_nextSlot = 1;

// Shared with backend threads.
std::mutex g_queueMutex;
std::vector<Posted> g_queue;

void applyHold() {
    const bool held = !g_onScreen.empty();
    if (engine::World::exists()) engine::World::current().gameHeld = held;
    engine::Input::setKeysCaptured(held);
}

}  // namespace

AdBackend* AdRuntime::backend() { return g_backend.get(); }
void AdRuntime::setBackend(std::shared_ptr<AdBackend> backend) { g_backend = std::move(backend); }

void AdRuntime::post(AdSlot slot, AdEventKind kind) {
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_queue.push_back({slot, kind});
}

void AdRuntime::deliverPending() {
    std::vector<Posted> due;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        // Swapping frees the lock before handlers run, so a handler may post again; that event
        // waits for the next delivery.
        due.swap(g_queue);
    }
    for (const Posted& p : due) {
        // A handler may destroy interstitials, so each report looks its slot up afresh.
        auto it = g_live.find(p.slot);
        if (it == g_live.end()) continue;
        if (std::shared_ptr<Interstitial> ad = it->second.lock()) ad->deliver(p.kind);
    }
}

void AdRuntime::reset() {
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        g_queue.clear();
    }
    // g_nextSlot is not rewound, so a late report for an old slot cannot reach a new interstitial.
    g_live.clear();
    g_onScreen.clear();
    applyHold();
}

bool AdRuntime::showing() { return !g_onScreen.empty(); }

void AdRuntime::beginFrame() {
    if (g_backend && engine::World::exists())
        g_backend->tick(engine::World::current().clock.unscaledTime);
    deliverPending();
    // Renewed each frame so that a World created while an ad is up is held too.
    applyHold();
}

AdSlot AdRuntime::registerInterstitial(const std::shared_ptr<Interstitial>& ad) {
    const AdSlot slot = g_nextSlot++;
    g_live[slot] = ad;
    return slot;
}

void AdRuntime::unregisterInterstitial(AdSlot slot) {
    g_live.erase(slot);
    // An ad destroyed on screen gets no Closed event, so its hold ends here.
    if (g_onScreen.erase(slot)) applyHold();
}

void AdRuntime::openingOrClosed(AdSlot slot, bool opening) {
    if (opening)
        g_onScreen.insert(slot);
    else
        g_onScreen.erase(slot);
    applyHold();
}

}  // namespace adnet
