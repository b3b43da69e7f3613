#pragma once
// The menu scene ("Menu", build index 1).
namespace engine {
class Scene;
}

namespace content {

void buildMenuScene(engine::Scene& scene);

}  // namespace content
