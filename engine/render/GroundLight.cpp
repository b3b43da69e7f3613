/*
 * Enabled lights share one list per type; disabling or destroying a light takes it off, so no
 * destroyed light stays listed.
 */
#include "engine/render/GroundLight.h"

#include "engine/scene/EnabledSet.h"

namespace engine {

const std::vector<GroundLight*>& GroundLight::enabled() { return EnabledSet<GroundLight>::items(); }
void GroundLight::onEnable() { EnabledSet<GroundLight>::add(*this); }
void GroundLight::onDisable() { EnabledSet<GroundLight>::remove(*this); }
GroundLight::~GroundLight() { EnabledSet<GroundLight>::remove(*this); }

}  // namespace engine
