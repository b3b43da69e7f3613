/*
 * Carries one ad from load to close as a set of flags. Requests go to the backend under the slot
 * AdRuntime handed out; answers come back later through deliver, which updates the flags before it
 * raises the event, so a loaded handler may call show() at once.
 */
#include "adnet/Interstitial.h"

#include <utility>

#include "adnet/AdRuntime.h"

namespace adnet {

std::shared_ptr<Interstitial> Interstitial::create(std::string unitId) {
    auto ad = std::make_shared<Interstitial>(Token{}, std::move(unitId));
    // Registration needs the shared pointer, which does not exist yet inside the constructor;
    // until here slot_ is 0.
    ad->slot_ = AdRuntime::registerInterstitial(ad);
    return ad;
}

Interstitial::Interstitial(Token, std::string unitId) : unitId_(std::move(unitId)), slot_(0) {}

Interstitial::~Interstitial() { destroy(); }

void Interstitial::loadAd(const AdRequest& request) {
    // One interstitial is one fill: a second load of the same object would race the first.
    if (destroyed_ || loadRequested_) return;
    loadRequested_ = true;
    if (AdBackend* b = AdRuntime::backend()) b->load(slot_, unitId_, request);
}

void Interstitial::show() {
    if (!isLoaded()) return;
    // Set now rather than on Opening, so a second show() does nothing and deliver accepts Opening
    // and Closed from here on.
    shown_ = true;
    if (AdBackend* b = AdRuntime::backend()) b->show(slot_);
}

void Interstitial::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    showing_ = false;
    AdRuntime::unregisterInterstitial(slot_);
    if (AdBackend* b = AdRuntime::backend()) b->release(slot_);
}

void Interstitial::deliver(AdEventKind kind) {
    if (destroyed_) return;
    switch (kind) {
        case AdEventKind::Loaded:
            if (loaded_) return;
            loaded_ = true;
            OnAdLoaded.raise(*this);
            break;
        case AdEventKind::Opening:
            if (!shown_ || showing_) return;
            showing_ = true;
            AdRuntime::openingOrClosed(slot_, true);
            OnAdOpening.raise(*this);
            break;
        case AdEventKind::Closed:
            if (!shown_) return;
            showing_ = false;
            AdRuntime::openingOrClosed(slot_, false);
            OnAdClosed.raise(*this);
            break;
    }
}

}  // namespace adnet
