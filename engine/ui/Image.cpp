/*
 * Stores a z angle as a quaternion in the object's local rotation and reads the world angle back,
 * so a turned parent makes the two differ.
 */
#include "engine/ui/Image.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setRotationZ(float degrees) {
    transform().localRotation = glm::angleAxis(glm::radians(degrees), Vec3(0.0f, 0.0f, 1.0f));
}

float Image::rotationZ() const { return zAngleDegrees(transform().rotation()); }

}  // namespace engine
