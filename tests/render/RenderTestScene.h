#pragma once
// The small scene the screenshot test checks and the render benchmark times: a red box floating
// a little above a large ground plane (so its blob shadow shows beneath it), a sun behind the
// camera's right shoulder and the sky gradient behind.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SunLight.h"
#include "engine/scene/World.h"

namespace rendertest {

struct RenderTestScene {
    static constexpr engine::Color kBoxColor{0.8f, 0.15f, 0.1f, 1.0f};
    static constexpr engine::Color kGroundColor{0.42f, 0.5f, 0.36f, 1.0f};
    static constexpr float kBoxLift = 0.6f;  // gap between the box and the ground
    static inline const engine::Vec3 kBoxSize{2.0f, 1.0f, 2.0f};
    static inline const engine::Vec3 kCameraPos{0.0f, 3.0f, 8.0f};
    static inline const engine::Vec3 kLookAt{0.0f, 0.8f, 0.0f};
    static inline const engine::Vec3 kTowardSun = glm::normalize(engine::Vec3(0.5f, 0.8f, 0.6f));

    engine::Camera* camera = nullptr;
    engine::SunLight* sun = nullptr;
    engine::MeshRenderer* box = nullptr;
    engine::MeshRenderer* ground = nullptr;
    std::shared_ptr<engine::Material> boxMaterial;
    std::shared_ptr<engine::Material> groundMaterial;

    explicit RenderTestScene(engine::World& world) {
        using namespace engine;
        GameObject& cam = world.createObject("Main Camera");
        cam.transform().localPosition = kCameraPos;
        cam.transform().localRotation = glm::quatLookAt(glm::normalize(kLookAt - kCameraPos), kUp);
        camera = &cam.addComponent<Camera>();

        GameObject& sunObject = world.createObject("Sun");
        sun = &sunObject.addComponent<SunLight>();
        sun->setDirection(-kTowardSun);

        groundMaterial = std::make_shared<Material>(kGroundColor, "Ground");
        GameObject& g = world.createObject("Ground");
        ground = &g.addComponent<MeshRenderer>(
            std::make_shared<Mesh>(MeshBuilder::plane(3000.0f, 3000.0f, 8, 8)), groundMaterial);

        boxMaterial = std::make_shared<Material>(kBoxColor, "Paint");
        GameObject& b = world.createObject("Box");
        b.transform().localPosition = {0.0f, kBoxLift + kBoxSize.y * 0.5f, 0.0f};
        box = &b.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box(kBoxSize)),
                                            boxMaterial);
        box->castsBlobShadow = true;
    }

    // Lit colour of a matte surface facing `normal` with fog off, from the light's definition.
    engine::Vec3 litColour(const engine::Color& albedo, const engine::Vec3& normal) const {
        using namespace engine;
        const Vec3 towardSun = -sun->direction();
        const Vec3 sky = Vec3(sun->ambientSky.r, sun->ambientSky.g, sun->ambientSky.b);
        const Vec3 gnd = Vec3(sun->ambientGround.r, sun->ambientGround.g, sun->ambientGround.b);
        const Vec3 ambient = glm::mix(gnd, sky, normal.y * 0.5f + 0.5f) * sun->ambientIntensity;
        const Vec3 sunRgb =
            Vec3(sun->sunColor.r, sun->sunColor.g, sun->sunColor.b) * sun->sunIntensity;
        const float ndl = std::max(0.0f, glm::dot(normal, towardSun));
        // Lit in linear light with gamma 2: squared colour in, square root out.
        const Vec3 base = Vec3(albedo.r, albedo.g, albedo.b) * Vec3(albedo.r, albedo.g, albedo.b);
        return glm::min(glm::sqrt(base * (ambient + sunRgb * ndl)), Vec3(1.0f));
    }
};

}  // namespace rendertest
