/*
 * Builds the lesson as one strip holding a full-size page per card and a single skip button, all
 * driven by a game::DriftGuide component on the canvas. The texts come from cards(), and their
 * order there is the order in which the component receives the pages. The controls hint has to be
 * built first, because the component keeps a pointer to its strip.
 */
#include "content/race/RaceDriftGuide.h"

#include <string>

#include "content/base/MenuWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/race/DriftGuide.h"
#include "touch/input/ControlBindings.h"

namespace content {

using namespace menuui;

namespace {

constexpr bool kTouchDevice =
#if defined(__ANDROID__)
    true;
#else
    false;
#endif

// The name also prefixes the page's labels: "DriftGuideHold" gives "DriftGuideHoldTitle" and
// "DriftGuideHoldText". The body is an owned string because one card's text is joined at run time.
struct Card {
    const char* name;
    std::string title;
    std::string body;
};

std::vector<Card> cards() {
    const touch::ControlBindings& b = touch::ControlBindings::current();
    using touch::Action;
    // A binding that reads "Space" becomes "Space (A)"; a touch build names the on-screen button
    // instead.
    const std::string handbrake = kTouchDevice ? "HAND" : b.keysText(Action::Handbrake) + " (A)";
    return {
        {"DriftGuideZones", "DRIFT ZONES SCORE",
         "Slide through the orange DRIFT zones: points count\n"
         "while the car is sideways and faster than 10 km/h."},
        {"DriftGuideTiers", "WIDER SCORES MORE",
         "Every frame pays 1 point at a small angle, 3 from 26\u00BA,\n"
         "6 from 36\u00BA and 10 from 46\u00BA. Hold it for big points."},
        {"DriftGuideHold", "HOLD THE SLIDE",
         "Tap " + handbrake +
             " in a bend to swing the tail out, then steer:\n"
             "into the bend for more angle, the other way for less."},
        {"DriftGuideRoad", "STAY ON THE ROAD",
         "Leaving the road ends the run and pays nothing:\n"
         "the walls beside the zones are there to lean on."},
    };
}

}  // namespace

void buildDriftGuide(engine::Scene& scene, engine::GameObject& controlsHint) {
    engine::GameObject& root =
        engine::UiFactory::canvas(scene, "DriftGuideCanvas", 15).gameObject();
    engine::Image& strip = panel(root, "DriftGuide", kTop, {0, -140}, {628, 120});
    // Only the SKIP button takes taps: the rest goes through to the controls below.
    strip.raycastTarget = false;
    engine::GameObject& guide = strip.gameObject();
    auto& c = root.addComponent<game::DriftGuide>();
    c.guide = &guide;
    c.waitFor = &controlsHint;
    for (const Card& card : cards()) {
        engine::GameObject& page = scene.createObject(card.name, &guide);
        auto& area = page.addComponent<engine::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the page over the whole strip, so
        // its labels' offsets count from the strip's own corner.
        area.anchorMin = {0.0f, 0.0f};
        area.anchorMax = {1.0f, 1.0f};
        area.sizeDelta = {0.0f, 0.0f};
        // The title runs from 22 to 462 across the 628-wide strip and the skip button from 464 to
        // 614, so widening either makes them overlap.
        label(page, std::string(card.name) + "Title", card.title, kTopLeft, {22, -12}, {440, 30},
              22.0f, kAccent, engine::TextAnchor::MiddleLeft);
        engine::Text& body =
            label(page, std::string(card.name) + "Text", card.body, kTopLeft, {22, -46}, {584, 62},
                  19.0f, kWhite, engine::TextAnchor::MiddleLeft);
        body.lineSpacing = 1.15f;
        c.cards.emplace_back(&page);
    }
    // A child of the strip, not of a page, so it stays whichever page is shown.
    button(guide, "ButtonSkipGuide", kTouchDevice ? "SKIP" : "SKIP (Enter)", kTopRight, {-14, -12},
           {150, 30}, kButton, 17.0f)
        .onClick.add(c, &game::DriftGuide::skip);
}

}  // namespace content
