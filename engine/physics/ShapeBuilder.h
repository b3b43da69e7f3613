#pragma once
// Turns a collider's description into its Bullet shape, and a body's parts into its mass
// properties (engine/physics internal).
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderSlot.h"

namespace engine::detail {

// Lossy scale of an object: the lengths of its world matrix's axes.
Vec3 worldScale(const Mat4& localToWorld);

// (Re)builds slot.shape, volume and inertia for the collider at the given scale. Leaves shape
// empty when the collider has nothing to collide with (e.g. a mesh with no valid triangle).
void buildShape(ColliderSlot& slot, const Vec3& scale);

struct PartMass {
    Vec3 position;  // in the body's object axes
    Quat rotation;
    float volume;
    Vec3 inertiaPerKg;
};

struct MassProperties {
    Vec3 centerOfMass{0.0f};
    Vec3 inertia{1.0f};  // principal moments along the object's axes about the centre of mass
};

// Mass spread over the parts by volume; with no volume at all, a unit cube at the origin. The
// inertia is taken about `center` when given, else about the parts' own centre of mass.
MassProperties massProperties(const std::vector<PartMass>& parts, float mass,
                              const Vec3* center = nullptr);

}  // namespace engine::detail
