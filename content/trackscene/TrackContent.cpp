#include "content/trackscene/TrackContent.h"

#include "content/trackscene/TrackBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace content {

void TrackContent::onEnable() {
    if (built_) return;
    engine::GameObject& controller = *gameController;  // a missing controller stops here
    built_ = true;
    // One build, as when the scene was made: the new parts are wired before any of them wakes.
    struct Build {
        engine::World& world;
        explicit Build(engine::World& w) : world(w) { world.beginBuild(); }
        ~Build() { world.endBuild(); }
    } build(engine::World::current());
    TrackBuilder::buildContents(gameObject().scene(), gameObject(), *track_, controller);
}

}  // namespace content
