#include "game/ads/AdControllerRegistry.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

AdControllerRegistry* AdControllerRegistry::live() {
    AdControllerRegistry* c = include.get();
    if (!c || c->gameObject().destroyed()) return nullptr;
    return c;
}

void AdControllerRegistry::awake() {
    AdControllerRegistry* registered = live();
    if (registered && registered != this) {
        // A scene loaded again brings its own copy of the controller; the one already alive wins.
        engine::destroy(gameObject());
        return;
    }
    include = engine::Ref<AdControllerRegistry>(this);
    engine::dontDestroyOnLoad(gameObject());
}

}  // namespace game
