#include "content/MenuScene.h"

#include "content/AdController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace content {

// For now the main menu's play button straight into a race (the stored track and car); the
// garage, track selection and settings join it here.
void buildMenuScene(engine::Scene& scene) {
    using engine::UiFactory;
    placeAdController(scene);
    engine::Canvas& canvas = UiFactory::canvas(scene, "MainMenuCanvas");
    engine::GameObject& root = canvas.gameObject();
    engine::Image& back = UiFactory::image(root, "Background", {0.5f, 0.5f}, {0, 0}, {1280, 720},
                                           engine::Color(0.08f, 0.09f, 0.12f, 1.0f));
    UiFactory::rectOf(back.gameObject()).stretch();
    engine::Text& title =
        UiFactory::text(root, "Title", "DRIFT ZONES", {0.5f, 1.0f}, {0, -120}, {900, 110}, 76.0f);
    title.color = engine::Color(1.0f, 0.48f, 0.07f);
    engine::Button& play =
        UiFactory::button(root, "ButtonPlay", "Play", {0.5f, 0.5f}, {0, -40}, {360, 90}, 40.0f);
    play.color = engine::Color(1.0f, 0.48f, 0.07f);
    play.cornerRadius = 16.0f;
    play.onClick.add([] {
        // Into a race the clock runs and the sound plays, whatever the last screen left.
        engine::Time::setTimeScale(1.0f);
        engine::AudioListener::setPaused(false);
        engine::SceneManager::loadScene("Race");
    });
}

}  // namespace content
