#pragma once
// The menu scene ("Menu", build index 1): the main menu over a lit showroom with the garage's
// turntable, track selection with the track shop, settings with the controls page, the first-visit
// smoke question, the loading screen, the quit question and the paint panel. Object names are the
// ones scripts use (AUTOMATION.md).
namespace engine {
class Scene;
}

namespace content {

struct RaceContent;

void buildMenuScene(engine::Scene& scene, const RaceContent& content);

}  // namespace content
