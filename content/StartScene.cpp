#include "content/StartScene.h"

#include "content/SceneChange.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace content {

// For now a title card that moves on to the menu; the consent question joins it here.
void buildStartScene(engine::Scene& scene, const GameSettings&) {
    engine::Canvas& canvas = engine::UiFactory::canvas(scene, "StartCanvas");
    engine::Text& title = engine::UiFactory::text(canvas.gameObject(), "Title", "DRIFT ZONES",
                                                  {0.5f, 0.5f}, {0, 0}, {900, 120}, 80.0f);
    title.color = engine::Color(1.0f, 0.48f, 0.07f);
    auto& next = scene.createObject("SceneChange").addComponent<SceneChange>();
    next.sceneName = "Menu";
    next.delaySeconds = 0.5f;
}

}  // namespace content
