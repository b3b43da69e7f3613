#include "content/race/RaceFeedback.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "content/race/FeedbackMotion.h"
#include "content/race/RaceHud.h"
#include "content/track/PracticePad.h"
#include "content/track/TrackInfo.h"
#include "content/trackscene/TrackBuilder.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"
#include "game/driving/VehicleTelemetry.h"
#include "game/race/GameController.h"
#include "game/sound/GameSounds.h"
#include "vehicle/VehicleController.h"

namespace content {

using game::DriftLog;

std::string RaceFeedback::popupLabel(const DriftLog::Drift& drift) {
    return "+" + std::to_string(drift.points) + "  TIER " + std::to_string(drift.bestTier);
}

// Only beating the best run before this one is a new best; a tie is not.
bool RaceFeedback::isNewBest(int points, int bestBefore) { return points > bestBefore; }

std::string RaceFeedback::chainLabel(int drifts) { return "CHAIN x" + std::to_string(drifts); }

std::string RaceFeedback::bannerLabel(int zone, int zones) {
    return "DRIFT ZONE " + std::to_string(zone + 1) + "/" + std::to_string(zones);
}

void RaceFeedback::start() {
    track_ = TrackInfo::active();
    zones_.clear();
    if (track_) {
        if (engine::Transform* root = track_->transform().find(TrackBuilder::kDriftZones))
            for (engine::Transform* z : root->children()) zones_.push_back(&z->gameObject());
        trackNameText->text = track_->data().name;
    }
    // The practice pad's zones can be driven in any order, so its messages name no zone: one
    // "DRIFT ZONE" banner and a pop-up per drift, as on the tracks.
    practice_ = !track_ && engine::World::current().findActive(PracticePad::kObjectName);
    if (practice_) trackNameText->text = practiceName;
    // The practice pad has no line from a start to a finish: a bar that never fills says nothing.
    if (engine::Transform* bar = progressFill ? progressFill->transform().parent() : nullptr)
        bar->gameObject().setActive(track_ != nullptr);
    // Nor money for a run that pays nothing.
    if (runMoney) runMoney->setActive(!practice_);
    log_.reset(practice_ ? 1 : static_cast<int>(zones_.size()));
    const int level = game::PrefsStore::ReadInt(game::keys::kLevelActual);
    bestBefore_ =
        level >= 0 && level < static_cast<int>(game::keys::kBestLevel.size())
            ? game::PrefsStore::ReadInt(game::keys::kBestLevel[static_cast<size_t>(level)])
            : 0;
    nameTimer_ = track_ || practice_ ? kTrackNameSeconds : 0.0f;
    trackName->setActive(nameTimer_ > 0.0f);
    zoneBanner->setActive(false);
    popup->setActive(false);
    newBest->setActive(false);
    if (chain) chain->setActive(false);
    for (const auto& c : finishCounters)
        if (c) c->gameObject().setActive(false);
}

// The zone being scored: the first whose volumes are not all switched off yet (each volume goes
// off once the car has left it).
int RaceFeedback::currentZone() const {
    for (size_t i = 0; i < zones_.size(); ++i)
        for (engine::Transform* v : zones_[i]->transform().children())
            if (v->gameObject().activeSelf()) return static_cast<int>(i);
    return static_cast<int>(zones_.size()) - 1;
}

void RaceFeedback::updateProgress() {
    if (!track_ || !controller->target) return;
    const TrackData& t = track_->data();
    const engine::Vec3 p = controller->target->transform().position();
    const auto hit =
        havePosition_ ? t.centerLine().project(p, lastAlong_, 60.0f) : t.centerLine().project(p);
    lastAlong_ = hit.distance;
    float run = t.centerLine().routeDistance(t.start, hit.distance);
    // Waiting behind the start line of a circuit reads as the end of the lap: not yet.
    if (run > t.runLength() || (progress_ < 0.5f && run > 0.9f * t.runLength())) run = 0.0f;
    progress_ = std::clamp(run / std::max(t.runLength(), 1.0f), 0.0f, 1.0f);
    engine::RectTransform* rt = progressFill->gameObject().getComponent<engine::RectTransform>();
    if (rt) rt->sizeDelta.x = progressWidth * progress_;
    if (havePosition_) {
        const engine::Vec3 d = p - lastPosition_;
        distance_ += std::sqrt(d.x * d.x + d.z * d.z);
    }
    lastPosition_ = p;
    havePosition_ = true;
}

void RaceFeedback::placeGauges() {
    const int layout = engine::Screen::height() > engine::Screen::width() ? 1 : 0;
    // On a tall screen the controls fill the bottom of it: the banner, the pop-up and the track's
    // name go above them instead of between them.
    placeMessages(layout == 1 ? kPortraitFeedbackLift : liftOverControls());
    const float overCar = layout == 1 ? kPopupOverCarTall : kPopupOverCar;
    if (auto* r = popup ? popup->getComponent<engine::RectTransform>() : nullptr)
        r->anchoredPosition.y = overCar;
    if (auto* r = chain ? chain->getComponent<engine::RectTransform>() : nullptr)
        r->anchoredPosition.y = overCar + kChainOverPopup;
    if (layout == layout_ || !tachometer) return;
    layout_ = layout;
    auto* rt = tachometer->getComponent<engine::RectTransform>();
    if (!rt) return;
    const engine::Vec2 size = rt->sizeDelta;
    if (layout == 1)
        rt->place({1.0f, 1.0f}, {-16.0f, -124.0f}, size);
    else
        rt->place({1.0f, 0.5f}, RaceHud::kTachometerLandscapeOffset, size);
}

void RaceFeedback::placeMessages(float lift) {
    if (lift == lift_) return;
    lift_ = lift;
    // The pop-up stands over the car; while the banner shows, its slide moves it from here.
    for (auto [object, y] :
         {std::pair{zoneBanner.get(), kBannerY}, std::pair{trackName.get(), kPopupY}})
        if (auto* r = object ? object->getComponent<engine::RectTransform>() : nullptr)
            r->anchoredPosition.y = y + lift;
}

// Between the two groups of controls there is room on a wide screen; on a squarish one the
// thumb-sized buttons meet in the middle of the bottom edge, and the messages go up over them.
float RaceFeedback::liftOverControls() const {
    constexpr float kClearancePixels = 8.0f;
    std::vector<engine::Rect> places;  // where the messages sit at the bottom edge
    float pixelsPerUnit = 0.0f;
    for (auto [object, y] :
         {std::pair{zoneBanner.get(), kBannerY}, std::pair{trackName.get(), kPopupY}}) {
        auto* r = object ? object->getComponent<engine::RectTransform>() : nullptr;
        if (!r) continue;
        const float now = r->anchoredPosition.y;
        r->anchoredPosition.y = y;
        places.push_back(r->screenRect());
        r->anchoredPosition.y = now;
        if (r->sizeDelta.y > 0.0f) pixelsPerUnit = places.back().height / r->sizeDelta.y;
    }
    bool crowded = false;
    float controlsTop = 0.0f;
    for (const engine::Ref<engine::GameObject>& ref : controlSets) {
        const engine::GameObject* set = ref.get();
        if (!set || !set->activeInHierarchy()) continue;
        for (const engine::Transform* child : set->transform().children()) {
            const auto* r = child->gameObject().getComponent<engine::RectTransform>();
            if (!r || !child->gameObject().activeInHierarchy()) continue;
            const engine::Rect control = r->screenRect();
            controlsTop = std::max(controlsTop, control.yMax());
            for (const engine::Rect& place : places) crowded = crowded || place.overlaps(control);
        }
    }
    if (!crowded || pixelsPerUnit <= 0.0f) return 0.0f;
    float lowest = places.front().y;
    for (const engine::Rect& place : places) lowest = std::min(lowest, place.y);
    return std::max(0.0f, (controlsTop + kClearancePixels - lowest) / pixelsPerUnit);
}

const game::VehicleTelemetry* RaceFeedback::telemetryOfCar() const {
    if (!controller || !controller->target) return nullptr;
    return controller->target->gameObject().getComponent<game::VehicleTelemetry>();
}

game::VehicleTelemetry::FrameScore RaceFeedback::scoreOfThisFrame() const {
    const game::VehicleTelemetry* telemetry = telemetryOfCar();
    return telemetry ? telemetry->lastScore() : game::VehicleTelemetry::FrameScore{};
}

void RaceFeedback::animatePopup(float wall) {
    popupAge_ += wall;
    game::DriftLog::Drift counted = popupDrift_;
    counted.points = static_cast<int>(
        std::floor(popupDrift_.points * motion::countShare(popupAge_, motion::kCountUpSeconds)));
    popupText->text = popupLabel(counted);
    popupText->color = motion::tierColour(popupDrift_.bestTier);
    popupText->fontSize = motion::popupFontSize(popupDrift_.bestTier, popupAge_);
}

void RaceFeedback::animateBanner(bool inZone, int zone, float wall) {
    if (inZone) {
        if (!bannerShown_) bannerAge_ = 0.0f;
        bannerShown_ = true;
        bannerLeft_ = -1.0f;
        bannerZone_ = zone;
        zoneBannerText->text = practice_ ? std::string(kPracticeBanner)
                                         : bannerLabel(zone, static_cast<int>(zones_.size()));
    } else if (bannerShown_) {
        bannerLeft_ = bannerLeft_ < 0.0f ? 0.0f : bannerLeft_ + wall;
    }
    float in = 0.0f;
    if (bannerShown_) {
        bannerAge_ += wall;
        in = motion::bannerIn(bannerAge_, bannerLeft_);
        if (bannerLeft_ >= 0.0f && in <= 0.0f) bannerShown_ = false;
    }
    zoneBanner->setActive(bannerShown_);
    if (!bannerShown_) return;
    if (auto* r = zoneBanner->getComponent<engine::RectTransform>())
        r->anchoredPosition.y = kBannerY + lift_ - (1.0f - in) * kBannerSlide;
    if (zoneTotalText) {
        const auto& zones = log_.zones();
        const int points = bannerZone_ >= 0 && bannerZone_ < static_cast<int>(zones.size())
                               ? zones[static_cast<size_t>(bannerZone_)].points
                               : 0;
        zoneTotalText->text = "+" + std::to_string(points);
    }
}

void RaceFeedback::animateFinish(float wall) {
    finishAge_ += wall;
    const float share = motion::countShare(finishAge_, motion::kFinishCountSeconds);
    const bool counting = share < 1.0f;
    for (size_t i = 0; i < finishFigures.size() && i < finishCounters.size(); ++i) {
        engine::Text* figure = finishFigures[i].get();
        engine::Text* counter = finishCounters[i].get();
        if (!figure || !counter) continue;
        if (figureColours_.size() <= i) figureColours_.push_back(figure->color);
        counter->gameObject().setActive(counting);
        counter->text = motion::countedText(figure->text, share);
        engine::Color c = figureColours_[i];
        if (counting) c.a = 0.0f;  // the figure keeps its text; the copy draws the count
        figure->color = c;
    }
    if (newBest && newBest->activeSelf())
        if (auto* t = newBest->getComponent<engine::Text>()) {
            t->fontSize = motion::newBestFontSize(finishAge_);
            t->color = motion::newBestColour(finishAge_);
        }
}

void RaceFeedback::lateUpdate() {
    placeGauges();
    if (finishShown_) {
        animateFinish(engine::Time::unscaledDeltaTime());
        return;
    }
    const float dt = engine::Time::deltaTime();
    const float wall = engine::Time::unscaledDeltaTime();
    updateProgress();

    const game::VehicleTelemetry::FrameScore score = scoreOfThisFrame();
    const bool armed = score.armed;
    const int zone = !armed ? -1 : practice_ ? 0 : currentZone();
    float angle = 0.0f, kmh = 0.0f;
    if (controller->target) {
        angle = controller->target->speedAngle();
        kmh = std::abs(controller->target->speed()) * 3.6f;
    }
    // While a zone scores, the frame stands for the game time its points were counted over.
    const float seconds = armed ? score.seconds : dt;
    sinceDrift_ += wall;
    if (auto ended = log_.frame(seconds, zone, score.tier, score.gained, angle, kmh, distance_)) {
        popupDrift_ = *ended;
        popupAge_ = 0.0f;
        popupText->text = popupLabel(*ended);
        popup->setActive(true);
        popupTimer_ = kPopupSeconds;
        // Drifts that follow each other in one zone, each soon after the last, make a chain.
        const bool follows = ended->zone == chainZone_ && sinceDrift_ < motion::kChainGapSeconds;
        chain_ = follows ? chain_ + 1 : 1;
        chainZone_ = ended->zone;
        sinceDrift_ = 0.0f;
    }
    if (chain) {
        const bool show = chain_ >= 2 && sinceDrift_ < motion::kChainGapSeconds;
        chain->setActive(show);
        if (show && chainText) chainText->text = chainLabel(chain_);
    }

    playDriftSounds(armed, zone, score.gained > 0 ? score.tier : 0, dt);
    animateBanner(armed && zone >= 0, zone, wall);
    if (popupTimer_ > 0.0f) {
        popupTimer_ -= wall;
        if (popupTimer_ <= 0.0f) popup->setActive(false);
    }
    if (popup->activeSelf()) animatePopup(wall);
    if (nameTimer_ > 0.0f) {
        nameTimer_ -= wall;
        if (nameTimer_ <= 0.0f) trackName->setActive(false);
    }
    if (finishCanvas->activeSelf()) showFinish();
}

// A chime into a zone, a run of notes out of it that grows with its points, and while a drift
// scores a tick on every tier step, repeated faster the higher the tier is held.
void RaceFeedback::playDriftSounds(bool armed, int zone, int tier, float dt) {
    if (armed && !wasArmed_) game::sounds::zoneEnter();
    if (armed && zone >= 0) armedZone_ = zone;
    if (!armed && wasArmed_ && armedZone_ >= 0 &&
        armedZone_ < static_cast<int>(log_.zones().size()))
        game::sounds::zoneClear(log_.zones()[static_cast<size_t>(armedZone_)].points);
    wasArmed_ = armed;

    if (tier <= 0 || tier > DriftLog::kTiers) {
        // A frame without points inside a drift (a physics step skipped) does not end it.
        if (!log_.current()) tickTier_ = 0;
        return;
    }
    static constexpr float kRepeatSeconds[DriftLog::kTiers] = {0.45f, 0.38f, 0.31f, 0.25f};
    tickTimer_ -= dt;
    if (tier != tickTier_ || tickTimer_ <= 0.0f) {
        game::sounds::driftTick(tier);
        tickTier_ = tier;
        tickTimer_ = kRepeatSeconds[tier - 1];
    }
}

void RaceFeedback::showFinish() {
    finishShown_ = true;
    log_.close();
    zoneBanner->setActive(false);
    popup->setActive(false);
    if (chain) chain->setActive(false);
    finishAge_ = 0.0f;
    animateFinish(0.0f);
    trackName->setActive(false);
    const game::VehicleTelemetry* telemetry = telemetryOfCar();
    const int points = telemetry ? telemetry->points() : 0;
    newBest->setActive(isNewBest(points, bestBefore_));
    game::sounds::finish(isNewBest(points, bestBefore_));

    const auto& zones = log_.zones();
    float longestZone = 0.0f;
    for (const auto& z : zones) {
        float sum = 0.0f;
        for (float s : z.tierSeconds) sum += s;
        longestZone = std::max(longestZone, sum);
    }
    for (size_t i = 0; i < zoneRows.size(); ++i) {
        ZoneRow& row = zoneRows[i];
        row.row->setActive(i < zones.size());
        if (i >= zones.size()) continue;
        float x = 0.0f;
        for (int k = 0; k < DriftLog::kTiers; ++k) {
            const float w =
                longestZone > 0.0f ? barWidth * zones[i].tierSeconds[k] / longestZone : 0.0f;
            auto* rt = row.tiers[k]->gameObject().getComponent<engine::RectTransform>();
            rt->anchoredPosition.x = x;
            rt->sizeDelta.x = w;
            row.tiers[k]->gameObject().setActive(w > 0.5f);
            x += w;
        }
        row.points->text = std::to_string(zones[i].points);
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "Best angle %d\u00ba",
                  static_cast<int>(std::lround(log_.bestAngle())));
    bestAngleText->text = buf;
    std::snprintf(buf, sizeof buf, "Longest drift %.1f s", log_.longestDrift());
    longestDriftText->text = buf;

    // The chart: speed as columns, angle as marks, over the distance driven.
    const auto& samples = log_.samples();
    const size_t columns = speedColumns.size();
    float topSpeed = 1.0f;
    for (const auto& s : samples) topSpeed = std::max(topSpeed, s.kmh);
    for (size_t c = 0; c < columns; ++c) {
        const bool have = !samples.empty();
        const size_t at = have ? std::min(samples.size() - 1, c * samples.size() / columns) : 0;
        const float speed = have ? samples[at].kmh / topSpeed : 0.0f;
        const float angle = have ? std::min(samples[at].angle, 90.0f) / 90.0f : 0.0f;
        auto* sr = speedColumns[c]->gameObject().getComponent<engine::RectTransform>();
        sr->sizeDelta.y = std::max(1.0f, chartHeight * speed);
        auto* ar = angleMarks[c]->gameObject().getComponent<engine::RectTransform>();
        ar->anchoredPosition.y = chartHeight * angle;
        angleMarks[c]->gameObject().setActive(have && samples.size() > 1);
        speedColumns[c]->gameObject().setActive(have && samples.size() > 1);
    }
}

}  // namespace content
