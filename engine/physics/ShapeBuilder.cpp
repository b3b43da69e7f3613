/*
 * Turns colliders into Bullet shapes and works out mass properties for bodies made of several
 * parts. buildShape clears a slot and fills it according to the collider's type, leaving the shape
 * with its volume and its inertia per kilogram. massProperties shares a body's mass among its
 * parts by volume, then finds their common centre and the moments about it.
 */
#include "engine/physics/ShapeBuilder.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace engine::detail {
namespace {

// Smallest half extent or radius, so that even a flat box has some volume.
constexpr float kMinExtent = 1e-4f;

void buildBox(ColliderSlot& slot, const BoxCollider& box, const Vec3& scale) {
    Vec3 half = glm::max(glm::abs(box.size() * scale) * 0.5f, Vec3(kMinExtent));
    slot.shape = std::make_unique<btBoxShape>(toBt(half));
    slot.volume = 8.0f * half.x * half.y * half.z;
    Vec3 sq = half * half;
    // A solid box has (y^2 + z^2) / 3 per kilogram about x, using half extents: halves of (1, 0.5,
    // 2) give about (1.42, 1.67, 0.42).
    slot.inertiaPerKg = Vec3(sq.y + sq.z, sq.x + sq.z, sq.x + sq.y) / 3.0f;
}

void buildSphere(ColliderSlot& slot, const SphereCollider& sphere, const Vec3& scale) {
    // A sphere cannot be stretched, so the largest axis scale applies to all: radius 0.5 at scale
    // (1, 2, 1) becomes 1.
    float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    float r = std::max(sphere.radius() * s, kMinExtent);
    slot.shape = std::make_unique<btSphereShape>(r);
    slot.volume = 4.0f / 3.0f * 3.14159265f * r * r * r;
    slot.inertiaPerKg = Vec3(0.4f * r * r);
}

// Leaves volume and inertia at the zeros set by buildShape, so a mesh adds no mass.
void buildMesh(ColliderSlot& slot, const MeshCollider& mesh, const Vec3& scale) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    auto data = std::make_unique<btTriangleMesh>(true, false);
    size_t dropped = 0;
    // The bound skips one or two indices left over at the end.
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        if (idx[t] >= v.size() || idx[t + 1] >= v.size() || idx[t + 2] >= v.size()) {
            ++dropped;
            continue;
        }
        Vec3 a = v[idx[t]] * scale, b = v[idx[t + 1]] * scale, c = v[idx[t + 2]] * scale;
        // The length is twice the triangle's area, so this drops triangles collapsed to a line or
        // a point.
        if (glm::length(glm::cross(b - a, c - a)) <= 1e-12f) {
            ++dropped;
            continue;
        }
        data->addTriangle(toBt(a), toBt(b), toBt(c), false);
        // Dropped triangles shift Bullet's numbering: if the second of three is dropped, the list
        // is {0, 2} and Bullet's triangle 1 maps back to 2.
        slot.triangleSource.push_back(static_cast<int>(t / 3));
    }
    if (idx.size() % 3 != 0 || dropped > 0)
        log::warn("MeshCollider on '" + mesh.gameObject().name + "': " + std::to_string(dropped) +
                  " invalid triangle(s) and " + std::to_string(idx.size() % 3) +
                  " stray index(es) left out");
    // With no usable triangle the slot's shape stays null.
    if (data->getNumTriangles() == 0) return;
    slot.shape = std::make_unique<btBvhTriangleMeshShape>(data.get(), true);
    // The shape only points at the triangle data, so the slot must keep the data for as long as
    // the shape.
    slot.meshData = std::move(data);
}

}  // namespace

// Column lengths carry no sign, so a mirrored axis gives a positive scale.
Vec3 worldScale(const Mat4& m) {
    return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

void buildShape(ColliderSlot& slot, const Vec3& scale) {
    // The shape goes before the mesh data it points to.
    slot.shape.reset();
    slot.meshData.reset();
    slot.triangleSource.clear();
    slot.volume = 0.0f;
    slot.inertiaPerKg = Vec3(0.0f);
    slot.shapeDirty = false;
    if (auto* box = dynamic_cast<const BoxCollider*>(slot.collider))
        buildBox(slot, *box, scale);
    else if (auto* sphere = dynamic_cast<const SphereCollider*>(slot.collider))
        buildSphere(slot, *sphere, scale);
    else if (auto* mesh = dynamic_cast<const MeshCollider*>(slot.collider))
        buildMesh(slot, *mesh, scale);
}

MassProperties massProperties(const std::vector<PartMass>& parts, float mass, const Vec3* center) {
    MassProperties out;
    float totalVolume = 0.0f;
    for (const PartMass& p : parts) totalVolume += p.volume;
    if (totalVolume <= 0.0f) {
        out.inertia = Vec3(mass / 6.0f);  // unit cube
        // Moves the cube's moments to the given centre: 6 kg with a centre at (0, 2, 0) goes from
        // (1, 1, 1) to (25, 1, 25).
        if (center) out.inertia += mass * (Vec3(glm::dot(*center, *center)) - *center * *center);
        return out;
    }
    // Volumes 1 and 3 at x = 0 and x = 4 give a centre at x = 3. This stays the result even when
    // `center` is passed, which moves only the pivot.
    for (const PartMass& p : parts) out.centerOfMass += p.position * (p.volume / totalVolume);
    Vec3 pivot = center ? *center : out.centerOfMass;

    glm::mat3 tensor(0.0f);
    for (const PartMass& p : parts) {
        float m = mass * p.volume / totalVolume;
        glm::mat3 r = glm::mat3_cast(p.rotation);
        glm::mat3 own(0.0f);
        own[0][0] = p.inertiaPerKg.x * m;
        own[1][1] = p.inertiaPerKg.y * m;
        own[2][2] = p.inertiaPerKg.z * m;
        Vec3 d = p.position - pivot;
        // Parallel axis: m (|d|^2 E - d d^T).
        glm::mat3 shift = glm::mat3(glm::dot(d, d)) - glm::outerProduct(d, d);
        // The part's own inertia is turned into the body's axes before the shift is added, since
        // the shift is already in those axes.
        tensor += r * own * glm::transpose(r) + shift * m;
    }
    // Only the diagonal is kept, as the moments are given along the object's own axes.
    out.inertia = glm::max(Vec3(tensor[0][0], tensor[1][1], tensor[2][2]), Vec3(1e-6f));
    return out;
}

}  // namespace engine::detail
