/*
 * Hangs lens, tail glow and beam objects under one group on the car, so that a single switch shows
 * or hides them. `fit` builds the group hidden, and `start` later decides from the active track's
 * look whether to show it.
 */
#include "content/car/CarLights.h"

#include <memory>

#include "content/car/CarBodyMesh.h"
#include "content/track/TrackInfo.h"
#include "engine/render/GroundLight.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "vehicle/CarBuilder.h"

namespace content {

// Needs `lightsOn` to be set, which `fit` does.
void CarLights::setOn(bool on) {
    on_ = on;
    lightsOn->setActive(on);
}

// Without an active track the lights stay off.
void CarLights::start() {
    const TrackInfo* track = TrackInfo::active();
    setOn(track && track->data().look.dark());
}

// The meshes are copied, so `mesh` need not outlive the call.
CarLights& CarLights::fit(engine::GameObject& car, const CarBodyMesh& mesh) {
    engine::Scene& scene = car.scene();
    engine::GameObject& group = scene.createObject("Lights", &car);

    engine::GameObject& lenses = scene.createObject("HeadLenses", &group);
    auto lensMat =
        std::make_shared<engine::Material>(engine::Color(1.0f, 0.97f, 0.88f), "HeadLens");
    lensMat->unlit = true;
    lensMat->emissive = engine::Color(0.9f, 0.85f, 0.7f);
    lenses.addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(mesh.headLenses),
                                              lensMat);

    // The tail lamps glow dimly; the brake lights' own glow drawn over them is brighter.
    engine::GameObject& tail = scene.createObject("TailGlow", &group);
    // Reuses the brake glow's shape with a weaker, partly transparent red.
    auto tailMat =
        std::make_shared<engine::Material>(engine::Color(0.85f, 0.08f, 0.05f, 0.55f), "TailGlow");
    tailMat->unlit = true;
    tail.addComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(mesh.brakeGlow),
                                            tailMat);

    engine::GameObject& beam = scene.createObject("HeadlightBeam", &group);
    beam.transform().localPosition = mesh.headlampCentre;
    beam.addComponent<engine::GroundLight>();

    // The component sits on the car, not on the group it switches, so hiding the group leaves it
    // active.
    auto& lights = car.addComponent<CarLights>();
    lights.lightsOn = &group;
    group.setActive(false);
    return lights;
}

}  // namespace content
