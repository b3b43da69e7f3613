#pragma once
// The network behind the game's interstitials. The game never talks to a network directly: it
// creates Interstitial objects, and they hand their work to the installed AdBackend. The offline
// house-ad network (OfflineAdNetwork) is the default; on Android a backend wrapping the platform's
// mobile advertising SDK replaces it through AdRuntime::setBackend, and nothing above adnet
// changes.
//
// What every backend must do:
// - load(slot, unit, request): start loading one interstitial for the ad unit `unit` and return at
//   once; the game's frame must never wait for the network. Pass every extra of `request` to the
//   network unchanged (the game's consent choice is the extra "npa": "0" personalised, "1" not,
//   "-1" no choice yet; a backend must honour it as the network's non-personalised-ads switch).
// - When the ad has filled, report AdEventKind::Loaded for that slot with AdRuntime::post. post may
//   be called from any thread (an SDK callback thread is fine): the event is queued and raised on
//   the main thread at the start of the next frame, which is also where the loaded flag is set.
//   A failed load reports nothing; the interstitial simply never becomes loaded.
// - show(slot): called only for a loaded slot, on the main thread. Cover the whole screen, report
//   Opening when the ad is on screen and Closed when the player has dismissed it. While it is up
//   the game keeps itself paused (AdRuntime does that between Opening and Closed).
// - release(slot): free everything the slot holds, on the main thread. A slot may be released while
//   loading or while showing; after release the backend must not report anything more for it
//   (anything already posted is dropped by the runtime).
// - tick(seconds): called once per frame on the main thread with the frame clock's unscaled time;
//   a backend that needs no polling ignores it.
#include <cstdint>
#include <string>

#include "adnet/AdRequest.h"

namespace adnet {

using AdSlot = uint64_t;

enum class AdEventKind { Loaded, Opening, Closed };

class AdBackend {
  public:
    virtual ~AdBackend() = default;
    virtual void load(AdSlot slot, const std::string& unit, const AdRequest& request) = 0;
    virtual void show(AdSlot slot) = 0;
    virtual void release(AdSlot slot) = 0;
    virtual void tick(double /*unscaledSeconds*/) {}
};

}  // namespace adnet
