/*
 * Builds the first screen: a title card, with the ad-consent question on a second canvas above it.
 * A UserConsent component joins the two halves: the buttons call its methods, and it holds the
 * panel's canvas so that it can show it. The component therefore has to exist before the panel is
 * built, and it gets the panel once that is finished and switched off. The load of the menu is
 * left to the component, which receives just the delay from here.
 */
#include "content/start/StartScene.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/UserConsent.h"

namespace content {

namespace {

using engine::Color;
using engine::UiFactory;

const Color kOrange(1.0f, 0.48f, 0.07f, 1.0f);
const Color kInk(0.9f, 0.91f, 0.94f, 1.0f);
const Color kMuted(0.68f, 0.7f, 0.76f, 1.0f);

// Where the privacy-policy link points; handed to the platform as a web address.
constexpr const char* kPrivacyPolicyUrl = "https://drift-zones.example.org/privacy";
// Game seconds between the consent choice (or the first frame) and the load of the menu.
constexpr float kLoadingDelay = 1.0f;

// The title card has its own canvas, so it stays on screen whether or not the consent canvas is
// active.
void titleCard(engine::Scene& scene) {
    engine::Canvas& canvas = UiFactory::canvas(scene, "StartCanvas");
    engine::GameObject& root = canvas.gameObject();
    engine::Image& back = UiFactory::image(root, "Background", {0.5f, 0.5f}, {0, 0}, {1280, 720},
                                           Color(0.08f, 0.09f, 0.12f, 1.0f));
    // The background is created at 1280 by 720 and then stretched, so that it does not stay at
    // that fixed size on a canvas of another shape.
    UiFactory::rectOf(back.gameObject()).stretch();
    // High enough that the consent panel below leaves it in sight.
    engine::Text& title =
        UiFactory::text(root, "Title", "DRIFT ZONES", {0.5f, 0.5f}, {0, 285}, {900, 120}, 80.0f);
    title.color = kOrange;
}

// Text is anchored at the top of its box and wraps, so a longer wording grows downwards. The box
// height has to leave room for the extra lines.
engine::Text& paragraph(engine::GameObject& parent, const std::string& name,
                        const std::string& text, engine::Vec2 position, engine::Vec2 size,
                        float fontSize, const Color& color) {
    engine::Text& t = UiFactory::text(parent, name, text, {0.5f, 0.5f}, position, size, fontSize,
                                      engine::TextAnchor::UpperCenter);
    t.color = color;
    t.wrap = true;
    return t;
}

// The consent question over the title card; inactive until UserConsent finds no choice stored.
engine::GameObject& consentPanel(engine::Scene& scene, game::UserConsent& consent) {
    // Order 10 puts this canvas in front of StartCanvas.
    engine::Canvas& canvas = UiFactory::canvas(scene, "PrivacyPolicyCanvas", 10);
    engine::GameObject& root = canvas.gameObject();
    engine::Image& scrim = UiFactory::image(root, "Scrim", {0.5f, 0.5f}, {0, 0}, {1280, 720},
                                            Color(0.0f, 0.0f, 0.0f, 0.3f));
    UiFactory::rectOf(scrim.gameObject()).stretch();
    // Centred at -60 and 540 high, the panel reaches from -330 to 210. The title's box, 120 high
    // around 285, starts at 225, which leaves 15 units between them; a taller panel would run into
    // the title.
    engine::Image& panel = UiFactory::image(root, "ConsentPanel", {0.5f, 0.5f}, {0, -60},
                                            {1000, 540}, Color(0.13f, 0.14f, 0.19f, 0.97f));
    panel.cornerRadius = 24.0f;
    engine::GameObject& p = panel.gameObject();

    engine::Text& heading = UiFactory::text(p, "ConsentTitle", "Ads in Drift Zones", {0.5f, 1.0f},
                                            {0, -50}, {900, 60}, 40.0f);
    heading.color = kOrange;
    paragraph(p, "ConsentText",
              "Drift Zones is free and now and then shows a full-screen ad between races. Choose "
              "how those ads are picked. The game plays the same whichever you choose, and you "
              "can change it any time under Settings, Ads settings.",
              {0, 100}, {880, 110}, 23.0f, kInk);

    // Builds one answer: a button with its explanation beneath, both centred on x. At x of -225
    // and 225 the 400-wide buttons leave a gap of 50 and the 420-wide explanations a gap of 30.
    // The button is returned so that the caller can attach its handler.
    auto choice = [&](const std::string& name, const std::string& label, float x,
                      const std::string& meaning) -> engine::Button& {
        engine::Button& b =
            UiFactory::button(p, name, label, {0.5f, 0.5f}, {x, -5}, {400, 80}, 28.0f);
        b.color = kOrange;
        b.cornerRadius = 16.0f;
        paragraph(p, name + "Meaning", meaning, {x, -115}, {420, 110}, 20.0f, kMuted);
        return b;
    };
    engine::Button& personalised =
        choice("ButtonPersonalized", "Personalised ads", -225,
               "Ads may be chosen using what this device shares about your interests.");
    engine::Button& nonPersonalised =
        choice("ButtonNonPersonalized", "Non-personalised ads", 225,
               "Ads are not chosen from your interests or activity; just as many, maybe less "
               "relevant.");
    // The handlers are bound to the consent component itself, so it has to live as long as these
    // buttons; both belong to the same scene.
    personalised.onClick.add(consent, &game::UserConsent::buttonPersonalizedAds);
    nonPersonalised.onClick.add(consent, &game::UserConsent::buttonNonPersonalizedAds);

    engine::Button& policy =
        UiFactory::button(p, "ButtonPrivacyPolicy", "", {0.5f, 0.0f}, {0, 34}, {260, 54});
    policy.color = Color(0.24f, 0.26f, 0.33f, 1.0f);
    // The label is a Text of its own, which allows it a size and colour apart from the two answer
    // buttons.
    engine::Text& link = UiFactory::text(policy.gameObject(), "Text", "Privacy policy",
                                         {0.5f, 0.5f}, {0, 0}, {260, 54}, 22.0f);
    link.color = kInk;
    // Half of the button's height of 54, which rounds the ends fully.
    policy.cornerRadius = 27.0f;
    // The address is bound here as the handler's argument and passed to urlManager on a click.
    policy.onClick.add(consent, &game::UserConsent::urlManager, std::string(kPrivacyPolicyUrl));
    // Returns the canvas object rather than the panel, so that switching it also switches the
    // scrim.
    return root;
}

}  // namespace

void buildStartScene(engine::Scene& scene, const GameSettings&) {
    titleCard(scene);
    auto& consent = scene.createObject("UserConsent").addComponent<game::UserConsent>();
    // Set while the scene is being built, before the component has to time the step to the menu.
    consent.loadingDelay = kLoadingDelay;
    engine::GameObject& panel = consentPanel(scene, consent);
    // Off by default, so a player whose choice is already stored does not meet the question.
    panel.setActive(false);
    consent.privacyPolicyCanvas = panel;
}

}  // namespace content
