/*
 * Creates the overlay canvas and a separate switch object, whose update watches F3 and flips the
 * canvas between active and inactive.
 */
#include "content/menu/DeveloperOverlay.h"

#include <cstdlib>
#include <cstring>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "touch/input/Keys.h"

namespace content {

engine::GameObject& DeveloperOverlay::build(engine::Scene& scene) {
    // Above every menu screen and dialog: a developer reads it whatever is open.
    engine::GameObject& canvas = engine::UiFactory::canvas(scene, kCanvasName, 95).gameObject();
    const char* env = std::getenv(kEnvironment);
    // Only the exact text "1" shows it at start; unset, "0" or "true" leave it hidden.
    canvas.setActive(env && std::strcmp(env, "1") == 0);
    engine::GameObject& host = scene.createObject("DeveloperOverlaySwitch");
    host.addComponent<DeveloperOverlay>().overlay = &canvas;
    return canvas;
}

void DeveloperOverlay::update() {
    if (!touch::Keys::wentDown(engine::Key::F3)) return;
    engine::GameObject& o = *overlay;
    // Flips the present state, so F3 also hides an overlay the environment turned on.
    o.setActive(!o.activeSelf());
}

}  // namespace content
