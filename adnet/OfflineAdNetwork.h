#pragma once
// The network the game plays with when no advertising SDK is installed: no connection, no third
// party. A request fills `fillMs` milliseconds after it is made, counted on the frame clock's
// unscaled time (so a frozen game still fills, and a scripted run fills at a fixed frame); a
// negative `fillMs` never fills, which is how a failed load looks. Showing puts up a house ad (one
// of the game's own tracks or cars, in turn) until the player closes it. Every request is appended
// to `logPath` as one JSON line, {"unit":"…","extras":{"npa":"0"}}, for tests and QA.
#include <cstddef>
#include <string>
#include <vector>

#include "adnet/AdBackend.h"
#include "adnet/HouseAdCreative.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace adnet {

struct OfflineAdSettings {
    int fillMs = 1500;
    std::string logPath;             // empty: requests are not logged
    float closeAfterSeconds = 2.0f;  // how long the house ad stands before it can be closed
};

class OfflineAdNetwork : public AdBackend {
  public:
    OfflineAdNetwork(OfflineAdSettings settings, std::vector<HouseAdCreative> creatives);
    ~OfflineAdNetwork() override;

    void load(AdSlot slot, const std::string& unit, const AdRequest& request) override;
    void show(AdSlot slot) override;
    void release(AdSlot slot) override;
    void tick(double unscaledSeconds) override;

    size_t pendingLoads() const { return pending_.size(); }
    // The one JSON line logged for a request.
    static std::string logLine(const std::string& unit, const AdRequest& request);

  private:
    struct Pending {
        AdSlot slot;
        double due;
    };
    const HouseAdCreative& nextCreative();
    void closeShowing(AdSlot slot);
    void appendToLog(const std::string& line);
    double now() const;

    OfflineAdSettings settings_;
    std::vector<HouseAdCreative> creatives_;
    std::vector<Pending> pending_;
    double lastTick_ = 0.0;
    AdSlot onScreen_ = 0;
    engine::Ref<engine::GameObject> view_;
    size_t nextCreative_ = 0;
    bool logWarned_ = false;
};

}  // namespace adnet
