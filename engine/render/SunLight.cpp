/*
 * Turns the object's rotation into a unit light direction and back, and picks the scene's sun from
 * the set that enabling and disabling maintain.
 */
#include "engine/render/SunLight.h"

#include "engine/scene/EnabledSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Vec3 SunLight::direction() const {
    Vec3 d = transform().forward();
    float len = glm::length(d);
    // A forward vector too short to normalise gives light from straight above instead of a
    // division by nearly zero.
    return len > 1e-6f ? d / len : Vec3(0.0f, -1.0f, 0.0f);
}

void SunLight::setDirection(const Vec3& dir) {
    float len = glm::length(dir);
    // Too short to name a direction, so the rotation stays as it was.
    if (len < 1e-6f) return;
    Vec3 d = dir / len;
    // Rotation taking forward (-Z) onto d; glm handles the opposite case with a half turn.
    transform().setRotation(glm::rotation(kForward, d));
}

SunLight* SunLight::main() {
    if (!World::exists()) return nullptr;
    const auto& suns = EnabledSet<SunLight>::items();
    return suns.empty() ? nullptr : suns.front();
}

void SunLight::onEnable() { EnabledSet<SunLight>::add(*this); }
void SunLight::onDisable() { EnabledSet<SunLight>::remove(*this); }
SunLight::~SunLight() { EnabledSet<SunLight>::remove(*this); }

}  // namespace engine
