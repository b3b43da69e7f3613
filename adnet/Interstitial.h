#pragma once
// One full-screen interstitial for one ad unit: load it with a request, show it once it has loaded,
// destroy it when done. Its events are raised on the main thread. An interstitial is shown at most
// once; the next one is a new object with a new request.
//
// Without an installed backend (tests that never set one) a load goes nowhere and the interstitial
// never becomes loaded, which is how a failed load looks to the game.
#include <memory>
#include <string>

#include "adnet/AdBackend.h"
#include "adnet/AdEvent.h"
#include "adnet/AdRequest.h"

namespace adnet {

class Interstitial : public std::enable_shared_from_this<Interstitial> {
    struct Token {};

  public:
    // Shared so that an interstitial whose handler lets go of it (a closed handler that replaces it
    // with the next one) lives until its event has been raised.
    static std::shared_ptr<Interstitial> create(std::string unitId);
    Interstitial(Token, std::string unitId);
    ~Interstitial();  // releases whatever the backend holds for it
    Interstitial(const Interstitial&) = delete;
    Interstitial& operator=(const Interstitial&) = delete;

    void loadAd(const AdRequest& request);
    // True from the loaded event until it is shown or destroyed.
    bool isLoaded() const { return loaded_ && !shown_ && !destroyed_; }
    bool isShowing() const { return showing_; }
    bool destroyed() const { return destroyed_; }
    // Shows it when loaded; otherwise does nothing. Returns at once either way.
    void show();
    void destroy();

    const std::string& unitId() const { return unitId_; }
    AdSlot slot() const { return slot_; }

    AdEvent OnAdLoaded;
    AdEvent OnAdOpening;
    AdEvent OnAdClosed;

  private:
    friend class AdRuntime;
    void deliver(AdEventKind kind);  // main thread, from AdRuntime

    std::string unitId_;
    AdSlot slot_;
    bool loadRequested_ = false;
    bool loaded_ = false;
    bool shown_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
};

}  // namespace adnet
