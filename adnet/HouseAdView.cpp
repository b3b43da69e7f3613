/*
 * Builds the house ad under one canvas object and runs its close button. build lays out the parts
 * and attaches the view to the canvas root; update reveals the button after the delay and from
 * then on accepts the closing keys. A click and a key both end in close(), which hands over to
 * onClose. The view does not remove its own object: the callback's owner does that.
 */
#include "adnet/HouseAdView.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace adnet {

namespace {
constexpr int kAboveEverything = 1000;
}

void HouseAdView::update() {
    // The key counts only once the player could see the button: tested before it appears.
    const bool back = engine::Input::overlayKeyDown(engine::Key::Escape) ||
                      engine::Input::overlayGamepadButtonDown(engine::GamepadButton::East) ||
                      engine::Input::overlayGamepadButtonDown(engine::GamepadButton::Back);
    if (closeButton->activeInHierarchy() && back) {
        close();
        // onClose may have asked the World to destroy this view's object, so nothing of the view
        // is touched after close().
        return;
    }
    const double now = engine::World::current().clock.unscaledTime;
    // The 1e-9 absorbs floating-point error: with a 2 s delay, an elapsed 1.9999999999 still
    // counts, so the button does not come a frame late.
    if (!closeButton->activeInHierarchy() && now - shownAt + 1e-9 >= closeAfterSeconds)
        closeButton->setActive(true);
}

void HouseAdView::close() {
    if (closed_) return;
    // Set before the callback, so a click and a key in the same frame, or a callback that calls
    // close() again, cannot run onClose twice.
    closed_ = true;
    if (onClose) onClose();
}

HouseAdView& HouseAdView::build(const HouseAdCreative& creative, float closeAfterSeconds,
                                std::function<void()> onClose) {
    using engine::Color;
    using engine::UiFactory;
    engine::World& world = engine::World::current();
    world.beginBuild();
    engine::Canvas& canvas =
        UiFactory::canvas(*world.activeScene(), "InterstitialAd", kAboveEverything);
    engine::GameObject& root = canvas.gameObject();

    engine::Image& backdrop = UiFactory::image(root, "AdBackdrop", {0.5f, 0.5f}, {0, 0},
                                               {1280, 720}, Color(0.03f, 0.03f, 0.05f, 1.0f));
    UiFactory::rectOf(backdrop.gameObject()).stretch();
    backdrop.raycastTarget = true;

    engine::Image& panel = UiFactory::image(root, "AdPanel", {0.5f, 0.5f}, {0, -10}, {1040, 560},
                                            Color(0.11f, 0.12f, 0.16f, 1.0f));
    panel.cornerRadius = 28.0f;
    engine::GameObject& p = panel.gameObject();
    engine::Image& stripe =
        UiFactory::image(p, "AdStripe", {0.5f, 1.0f}, {0, -10}, {960, 10}, creative.accent);
    stripe.raycastTarget = false;

    engine::Text& badge = UiFactory::text(p, "AdBadge", "AD", {0.0f, 1.0f}, {28, -34}, {70, 34},
                                          22.0f, engine::TextAnchor::MiddleLeft);
    badge.color = Color(0.6f, 0.62f, 0.68f, 1.0f);

    // With a picture the layout splits in two: the 480-wide texts centred at 250 span 10 to 490,
    // the 440-wide picture centred at -250 spans -470 to -30, both inside the panel's half width
    // of 520. Without one the texts are centred.
    const bool picture = creative.picture != nullptr;
    const float textX = picture ? 250.0f : 0.0f;
    const engine::TextAnchor align =
        picture ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter;
    engine::Text& kicker = UiFactory::text(p, "AdKicker", creative.kicker, {0.5f, 0.5f},
                                           {textX, 170}, {480, 50}, 30.0f, align);
    kicker.color = creative.accent;
    engine::Text& title = UiFactory::text(p, "AdTitle", creative.title, {0.5f, 0.5f}, {textX, 90},
                                          {480, 110}, 54.0f, align);
    title.color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Text& pitch = UiFactory::text(p, "AdPitch", creative.pitch, {0.5f, 0.5f}, {textX, -70},
                                          {480, 200}, 26.0f, align);
    pitch.color = Color(0.82f, 0.84f, 0.88f, 1.0f);
    if (picture) {
        engine::Image& art = UiFactory::image(p, "AdPicture", {0.5f, 0.5f}, {-250, 0}, {440, 440});
        art.texture = creative.picture;
        art.raycastTarget = false;
    }

    engine::Button& close = UiFactory::button(root, "ButtonCloseAd", "Close  X", {1.0f, 1.0f},
                                              {-30, -24}, {170, 64}, 26.0f);
    close.color = Color(0.93f, 0.93f, 0.93f, 1.0f);
    close.cornerRadius = 32.0f;
    // The button's active state doubles as the "may close now" flag that update tests.
    close.gameObject().setActive(false);

    HouseAdView& view = root.addComponent<HouseAdView>();
    view.closeButton = close.gameObject();
    view.closeAfterSeconds = closeAfterSeconds;
    view.shownAt = world.clock.unscaledTime;
    view.onClose = std::move(onClose);
    close.onClick.add([&view] { view.close(); }, &view);
    // If a scene load removed the ad, onClose would not run, no Closed would be posted and the
    // game would stay held.
    world.dontDestroyOnLoad(root);
    world.endBuild();
    return view;
}

}  // namespace adnet
