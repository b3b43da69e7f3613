// Handlers of an interstitial's events: the same handler is the same object and function, so a
// controller removes exactly what it added.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "adnet/AdEvent.h"
#include "adnet/AdRuntime.h"
#include "adnet/Interstitial.h"

namespace {

// Both listeners write to one shared list through `calls`, so the list shows the order of calls
// across objects as well as which function ran.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void first(adnet::Interstitial&, const adnet::AdEventArgs&) {
        calls->push_back(name + ".first");
    }
    void second(adnet::Interstitial&, const adnet::AdEventArgs&) {
        calls->push_back(name + ".second");
    }
};

// One row of the table: the steps run first, then a single raise must produce exactly `heard`, in
// that order.
struct EventCase {
    const char* name;
    std::vector<std::string> steps;  // "+a1" subscribe a.first, "-b2" unsubscribe b.second
    std::vector<std::string> heard;
};
// GoogleTest finds this by argument lookup and prints the case's name in messages instead of the
// struct's contents.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class AdEventTable : public ::testing::TestWithParam<EventCase> {};

// A fresh handler is built for each step, so an unsubscribe can match an earlier subscribe only by
// comparing object and function, not by being the same AdHandler variable.
TEST_P(AdEventTable, SubscribeAndUnsubscribeTheSameHandler) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    adnet::AdEvent event;
    for (const std::string& step : GetParam().steps) {
        // Reads the step by position: "-b2" takes b here, `second` from the third character, and
        // unsubscribes because the first is not '+'.
        Listener& who = step[1] == 'a' ? a : b;
        adnet::AdHandler h = step[2] == '1' ? adnet::AdHandler::of<&Listener::first>(who)
                                            : adnet::AdHandler::of<&Listener::second>(who);
        if (step[0] == '+')
            event.subscribe(h);
        else
            event.unsubscribe(h);
    }
    // raise() needs an interstitial to pass along; the event under test is the local one, not one
    // of the ad's own.
    auto ad = adnet::Interstitial::create("unit");
    event.raise(*ad);
    EXPECT_EQ(calls, GetParam().heard);
}

// Subscribing twice counts twice, and one removal takes off one: "+a1", "+a1", "-a1" still leaves
// a call. Removing a handler that was not added leaves the list as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdEventTable,
    ::testing::Values(EventCase{"one", {"+a1"}, {"a.first"}},
                      EventCase{"removed", {"+a1", "-a1"}, {}},
                      EventCase{"otherFunctionStays", {"+a1", "+a2", "-a1"}, {"a.second"}},
                      EventCase{"otherObjectStays", {"+a1", "+b1", "-a1"}, {"b.first"}},
                      EventCase{"twiceNeedsTwoRemovals", {"+a1", "+a1", "-a1"}, {"a.first"}},
                      EventCase{"removingWhatWasNeverAdded", {"+a1", "-b1", "-a2"}, {"a.first"}},
                      EventCase{"order", {"+b2", "+a1"}, {"b.second", "a.first"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes the event's list from inside a raise. The handler made in handle() has the same object
// and function as the one subscribed, so it removes this listener alone.
struct SelfRemover {
    adnet::AdEvent* event;
    int heard = 0;
    void handle(adnet::Interstitial&, const adnet::AdEventArgs&) {
        ++heard;
        event->unsubscribe(adnet::AdHandler::of<&SelfRemover::handle>(*this));
    }
};

TEST(AdEvent, AHandlerThatUnsubscribesItselfHearsThisEventOnlyAndTheOthersStillDo) {
    adnet::AdEvent event;
    SelfRemover first{&event}, second{&event};
    event.subscribe(adnet::AdHandler::of<&SelfRemover::handle>(first));
    event.subscribe(adnet::AdHandler::of<&SelfRemover::handle>(second));
    auto ad = adnet::Interstitial::create("unit");
    event.raise(*ad);
    // The second raise finds nobody left: both counters stay at 1 and the list is empty.
    event.raise(*ad);
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(second.heard, 1);
    EXPECT_EQ(event.count(), 0u);
}

}  // namespace
