/*
 * Turns wheel contact points into ribbons of quads. addPoint() remembers where each track's ribbon
 * ends and, once the wheel has moved far enough, stores a segment that writeSegment() copies into
 * the mesh slot of the same number. All tracks share one ring and one mesh, so the oldest mark
 * gives way first, whichever wheel laid it.
 */
#include "vehicle/TyreMarks.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace vehicle {

using engine::Vec3;

void TyreMarks::awake() {
    mesh_ = std::make_shared<engine::Mesh>("TyreMarks");
    material_ =
        std::make_shared<engine::Material>(engine::Color(0.06f, 0.06f, 0.06f, 0.75f), "TyreMarks");
    material_->transparent = true;
    material_->doubleSided = true;
    auto* r = gameObject().getComponent<engine::MeshRenderer>();
    if (!r) r = &gameObject().addComponent<engine::MeshRenderer>();
    r->mesh = mesh_;
    r->materials = {material_};
}

void TyreMarks::addPoint(int track, const Vec3& point, const Vec3& normal, const Vec3& across,
                         float width, float strength) {
    if (track < 0 || track >= kTracks) return;
    Track& t = tracks_[track];
    if (strength <= 0.0f) {
        t.live = false;
        return;
    }
    const Vec3 p = point + normal * lift;
    const Vec3 half = across * (0.5f * width);
    End e{p - half, p + half, std::min(strength, 1.0f)};
    // The first point after a lift only opens the ribbon; nothing is drawn until a second one lies
    // far enough away.
    if (!t.live) {
        t.live = true;
        t.last = p;
        t.end = e;
        return;
    }
    // `last` stays put when a point is dropped, so short moves add up: at 0.2 m a call and a 0.3 m
    // limit, every second call lays a 0.4 m segment.
    if (glm::length(p - t.last) < segmentLength) return;
    Segment s{t.end, e};
    size_t slot = next_;
    if (static_cast<int>(segments_.size()) < maxSegments) {
        slot = segments_.size();
        segments_.push_back(s);
    } else if (!segments_.empty()) {
        segments_[next_] = s;
        // Wraps on the ring's actual size: with 1,500 segments, slot 1499 is followed by slot 0.
        next_ = (next_ + 1) % segments_.size();
    } else {
        return;  // no room at all (maxSegments 0)
    }
    writeSegment(slot, s);
    t.last = p;
    t.end = e;
}

void TyreMarks::writeSegment(size_t slot, const Segment& s) {
    if (!mesh_) return;
    // Segment k owns vertices 4k..4k+3 and indices 6k..6k+5: a new one overwrites the oldest in
    // place, so adding a mark costs the same with 10 or 1,500 on the road.
    auto& vertices = mesh_->vertices;
    auto& indices = mesh_->indices;
    const size_t base = slot * 4;
    if (vertices.size() < base + 4) vertices.resize(base + 4);
    auto vert = [&](size_t i, const Vec3& p, const End& e, float u) {
        engine::Vertex& v = vertices[base + i];
        v.position = p;
        v.normal = Vec3(0, 1, 0);
        v.uv = engine::Vec2(u, 0.0f);
        v.color = engine::Vec4(1.0f, 1.0f, 1.0f, e.strength);
    };
    vert(0, s.a.left, s.a, 0.0f);
    vert(1, s.a.right, s.a, 1.0f);
    vert(2, s.b.left, s.b, 0.0f);
    vert(3, s.b.right, s.b, 1.0f);
    // Indices depend on the slot alone (slot 2 gets 8, 10, 9, 9, 10, 11), so they are written
    // once, when the mesh grows; reusing a slot changes just its four vertices.
    if (indices.size() < slot * 6 + 6) {
        indices.resize(slot * 6 + 6);
        const uint32_t b = static_cast<uint32_t>(base);
        const uint32_t order[6] = {0u, 2u, 1u, 1u, 2u, 3u};
        for (int i = 0; i < 6; ++i) indices[slot * 6 + size_t(i)] = b + order[i];
        mesh_->markDirty();
    } else {
        mesh_->markVerticesChanged(base, 4);
    }
    // The box only grows: an overwritten mark's old place stays inside it, which costs a little
    // culling and nothing else.
    engine::Bounds grown;
    for (size_t i = 0; i < 4; ++i) grown.encapsulate(vertices[base + i].position);
    mesh_->encapsulateBounds(grown);
}

void TyreMarks::clearMarks() {
    // Segments and mesh are emptied together, because slot numbers must keep matching vertex and
    // index positions.
    segments_.clear();
    next_ = 0;
    for (Track& t : tracks_) t.live = false;
    if (!mesh_) return;
    mesh_->vertices.clear();
    mesh_->indices.clear();
    mesh_->recalculateBounds();
    mesh_->markDirty();
}

}  // namespace vehicle
