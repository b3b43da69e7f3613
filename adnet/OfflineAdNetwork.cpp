/*
 * Plays the part of an ad network by timing fills and putting up house ads. load logs the request
 * and notes a due time, and tick posts Loaded for whatever has come due. show builds a HouseAdView
 * and posts Opening; the view's callback leads to closeShowing, which removes it and posts Closed.
 * onScreen_ and view_ are set and cleared together, slot 0 meaning none.
 */
#include "adnet/OfflineAdNetwork.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "adnet/AdRuntime.h"
#include "adnet/HouseAdView.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace adnet {

OfflineAdNetwork::OfflineAdNetwork(OfflineAdSettings settings,
                                   std::vector<HouseAdCreative> creatives)
    : settings_(std::move(settings)), creatives_(std::move(creatives)) {
    // nextCreative takes a remainder by the list's size, so the list must not be empty.
    if (creatives_.empty())
        creatives_.push_back(
            {"DRIFT ZONES", "Drift Zones", "Slide wide, score big.", {}, nullptr, {}});
}

OfflineAdNetwork::~OfflineAdNetwork() {
    // The view's callback captures this, so the view must not outlive the network.
    if (view_ && engine::World::exists()) engine::World::current().destroy(*view_);
}

double OfflineAdNetwork::now() const {
    return engine::World::exists() ? engine::World::current().clock.unscaledTime : lastTick_;
}

std::string OfflineAdNetwork::logLine(const std::string& unit, const AdRequest& request) {
    // Ordered: the line reads unit first, extras in the order the game added them.
    nlohmann::ordered_json line;
    line["unit"] = unit;
    line["extras"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : request.extras()) line["extras"][key] = value;
    return line.dump();
}

void OfflineAdNetwork::appendToLog(const std::string& line) {
    if (settings_.logPath.empty()) return;
    std::ofstream out(settings_.logPath, std::ios::app);
    out << line << '\n';
    // Flushing makes a failed write show in the stream state tested next.
    out.flush();
    if (!out && !logWarned_) {
        // Said once: the game plays on without the log.
        logWarned_ = true;
        engine::log::warn("cannot append ad requests to " + settings_.logPath);
    }
}

void OfflineAdNetwork::load(AdSlot slot, const std::string& unit, const AdRequest& request) {
    appendToLog(logLine(unit, request));
    // Tested after logging, so a request that will never fill is still in the log.
    if (settings_.fillMs < 0) return;
    // With fillMs 1500, a load made at clock 10.0 is due at 11.5; with 0 it is due at the next
    // tick.
    pending_.push_back({slot, now() + settings_.fillMs / 1000.0});
}

void OfflineAdNetwork::tick(double unscaledSeconds) {
    lastTick_ = unscaledSeconds;
    // Filled in the order they were requested; a report is raised on the main thread by the
    // runtime.
    auto due = [&](const Pending& p) { return p.due <= unscaledSeconds + 1e-9; };
    for (const Pending& p : pending_)
        if (due(p)) AdRuntime::post(p.slot, AdEventKind::Loaded);
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), due), pending_.end());
}

void OfflineAdNetwork::show(AdSlot slot) {
    if (onScreen_ != 0 || !engine::World::exists()) return;  // one house ad at a time
    const HouseAdCreative& creative = nextCreative();
    HouseAdView& view = HouseAdView::build(creative, settings_.closeAfterSeconds,
                                           [this, slot] { closeShowing(slot); });
    onScreen_ = slot;
    view_ = view.gameObject();
    // Raised by a later beginFrame, so the hold and isShowing() begin then, not here.
    AdRuntime::post(slot, AdEventKind::Opening);
}

const HouseAdCreative& OfflineAdNetwork::nextCreative() {
    // In turn, passing over the ones not worth showing now; when none is, the turn's own.
    const size_t n = creatives_.size();
    for (size_t i = 0; i < n; ++i) {
        const HouseAdCreative& c = creatives_[(nextCreative_ + i) % n];
        if (!c.worthShowing || c.worthShowing()) {
            // Moves past the skipped ones too: with three creatives, a turn at 1 and creative 1
            // passed over, i is 1, creative 2 is shown and the counter becomes 3, so the next
            // search starts at 0.
            nextCreative_ += i + 1;
            return c;
        }
    }
    return creatives_[nextCreative_++ % n];
}

void OfflineAdNetwork::closeShowing(AdSlot slot) {
    if (onScreen_ != slot) return;
    if (view_) engine::World::current().destroy(*view_);
    view_ = {};
    onScreen_ = 0;
    AdRuntime::post(slot, AdEventKind::Closed);
}

void OfflineAdNetwork::release(AdSlot slot) {
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [slot](const Pending& p) { return p.slot == slot; }),
                   pending_.end());
    // No Closed is posted: Interstitial::destroy has already unregistered the slot, which lifted
    // the hold.
    if (onScreen_ == slot) {
        if (view_ && engine::World::exists()) engine::World::current().destroy(*view_);
        view_ = {};
        onScreen_ = 0;
    }
}

}  // namespace adnet
