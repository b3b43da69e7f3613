#pragma once
// The glue between interstitials and the installed backend: which slot belongs to which live
// interstitial, the queue through which a backend reports from any thread, and the once-a-frame
// delivery of those reports on the main thread. While any interstitial is on screen the runtime
// holds the game (World::gameHeld: no game time passes, audio paused) without touching the game's
// own time scale, so whatever the game asked for meanwhile holds once the ad closes; and the keys
// and game controller are the ad's alone (engine::Input::setKeysCaptured).
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "adnet/AdBackend.h"
#include "engine/scene/Subsystem.h"

namespace adnet {

class Interstitial;

class AdRuntime : public engine::Subsystem {
  public:
    // The installed backend (nullptr: none; loads never fill).
    static AdBackend* backend();
    static void setBackend(std::shared_ptr<AdBackend> backend);

    // Thread-safe: queues an event for the slot, raised on the main thread by deliverPending().
    static void post(AdSlot slot, AdEventKind kind);
    // Main thread: raises every queued event whose interstitial is still alive.
    static void deliverPending();
    // Drops queued events, registrations and the pause hold (tests start from nothing).
    static void reset();

    // True while an interstitial is on screen.
    static bool showing();

    // Once a frame, before anything of the game runs: the backend's tick, queued events, the hold.
    void beginFrame() override;

  private:
    friend class Interstitial;
    static AdSlot registerInterstitial(const std::shared_ptr<Interstitial>& ad);
    static void unregisterInterstitial(AdSlot slot);
    static void openingOrClosed(AdSlot slot, bool opening);
};

}  // namespace adnet
