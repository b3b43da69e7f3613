#pragma once
// An ad backend for tests: it records every load, show and release, and fills or closes a slot
// only when the test says so (through the runtime's queue, as a real network would).
#include <string>
#include <vector>

#include "adnet/AdBackend.h"
#include "adnet/AdRuntime.h"

namespace testsupport {

class RecordingAdBackend : public adnet::AdBackend {
  public:
    struct Load {
        adnet::AdSlot slot;
        std::string unit;
        adnet::AdRequest request;
    };
    std::vector<Load> loads;
    std::vector<adnet::AdSlot> shows;
    std::vector<adnet::AdSlot> releases;

    void load(adnet::AdSlot slot, const std::string& unit,
              const adnet::AdRequest& request) override {
        loads.push_back({slot, unit, request});
    }
    void show(adnet::AdSlot slot) override {
        shows.push_back(slot);
        adnet::AdRuntime::post(slot, adnet::AdEventKind::Opening);
    }
    void release(adnet::AdSlot slot) override { releases.push_back(slot); }

    // The latest load fills (raised on the next delivery).
    void fillLatest() { adnet::AdRuntime::post(loads.back().slot, adnet::AdEventKind::Loaded); }
    void close(adnet::AdSlot slot) { adnet::AdRuntime::post(slot, adnet::AdEventKind::Closed); }
    // The "npa" extra of the n-th load ("<none>" when absent).
    std::string npa(size_t n) const {
        const std::string* v = loads.at(n).request.extra("npa");
        return v ? *v : "<none>";
    }
};

}  // namespace testsupport
