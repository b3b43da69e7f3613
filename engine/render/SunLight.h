#pragma once
// The scene's sun: it shines along its object's forward direction (rotate the object to move the
// sun) and carries the scene's ambient light, sky and fog settings. The first active one counts.
#include "engine/core/Math.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace engine {

class SunLight : public Component, public Lighting {
  public:
    // Direction the light travels (the object's forward), unit length.
    Vec3 direction() const;
    // Points the sun so its light travels along `dir`.
    void setDirection(const Vec3& dir);

    const Lighting& lighting() const { return *this; }
    static SunLight* main();
    void onEnable() override;
    void onDisable() override;
    ~SunLight() override;
};

}  // namespace engine
