#pragma once
// Cars for the paint tests: objects tagged "CarColor", each with its own body material, of which
// the test keeps one active as the garage does.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/paint/CarColor.h"
#include "game/paint/PaintTag.h"

namespace painttest {

inline const engine::Color kFactoryPaint{0.2f, 0.3f, 0.4f, 1.0f};

struct PaintedCar {
    engine::GameObject* object = nullptr;
    std::shared_ptr<engine::Material> material;
    engine::Color colour() const { return material->color(); }
};

inline PaintedCar addCar(engine::Scene& scene, const std::string& name, bool active = true) {
    PaintedCar car;
    car.object = &scene.createObject(name);
    car.object->tag = game::kCarColorTag;
    car.material = std::make_shared<engine::Material>(kFactoryPaint, name + "Paint");
    car.object->addComponent<game::CarColor>().materialBodyColor = car.material.get();
    car.object->setActive(active);
    return car;
}

}  // namespace painttest
