#pragma once
// The loaded, opening and closed events of an interstitial. A handler is a member function bound to
// its object; two handlers are the same when object and function are, so a controller can
// unsubscribe exactly what it subscribed. Subscribing the same handler twice makes it run twice and
// needs two unsubscribes, as with any list of listeners.
//
// Events are raised on the main thread only (see AdRuntime), so nothing here is locked.
#include <algorithm>
#include <vector>

namespace adnet {

class Interstitial;

// Nothing is passed with an event today; the type leaves room for a reason or a reward later.
struct AdEventArgs {};

class AdHandler {
  public:
    using Thunk = void (*)(void* object, Interstitial& sender, const AdEventArgs& args);

    // AdHandler::of<&Controller::HandleOnAdClosed>(controller)
    template <auto Method, class T>
    static AdHandler of(T& object) {
        return AdHandler(&object, [](void* o, Interstitial& sender, const AdEventArgs& args) {
            (static_cast<T*>(o)->*Method)(sender, args);
        });
    }

    void operator()(Interstitial& sender, const AdEventArgs& args) const {
        thunk_(object_, sender, args);
    }
    bool operator==(const AdHandler&) const = default;

  private:
    AdHandler(void* object, Thunk thunk) : object_(object), thunk_(thunk) {}
    void* object_;
    Thunk thunk_;
};

class AdEvent {
  public:
    void subscribe(const AdHandler& handler) { handlers_.push_back(handler); }
    // Removes the latest subscription of that handler; none: nothing happens.
    void unsubscribe(const AdHandler& handler) {
        auto it = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (it != handlers_.rend()) handlers_.erase(std::next(it).base());
    }
    size_t count() const { return handlers_.size(); }

    // Calls the handlers subscribed when the event happens; one that unsubscribes others (or
    // itself) does not change who hears this event.
    void raise(Interstitial& sender, const AdEventArgs& args = {}) const {
        const std::vector<AdHandler> now = handlers_;
        for (const AdHandler& h : now) h(sender, args);
    }

  private:
    std::vector<AdHandler> handlers_;
};

}  // namespace adnet
