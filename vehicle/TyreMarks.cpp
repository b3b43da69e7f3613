/*
 * Joins successive wheel contact points into flat quads, stores them in a ring buffer and turns
 * the whole buffer into one mesh. Each track remembers the edge it last stored, so the next quad
 * starts exactly where the previous one ended. Points only mark the mesh as stale; lateUpdate
 * rebuilds it at most once per call, however many wheels added to it.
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
    material_ = std::make_shared<engine::Material>(engine::Color(0.06f, 0.06f, 0.06f, 0.75f), "TyreMarks");
    material_->transparent = true;
    material_->doubleSided = true;
    auto* r = gameObject().getComponent<engine::MeshRenderer>();
    if (!r) r = &gameObject().addComponent<engine::MeshRenderer>();
    r->mesh = mesh_;
    r->materials = {material_};
}

void TyreMarks::addPoint(int track, const Vec3& point, const Vec3& normal, const Vec3& across, float width,
                         float strength) {
    if (track < 0 || track >= kTracks) return;
    Track& t = tracks_[track];
    if (strength <= 0.0f) {
        t.live = false;
        return;
    }
    const Vec3 p = point + normal * lift;
    const Vec3 half = across * (0.5f * width);
    End e{p - half, p + half, std::min(strength, 1.0f)};
    // The first point of a mark only stores an edge, so a single touch draws nothing until a
    // second point follows.
    if (!t.live) {
        t.live = true;
        t.last = p;
        t.end = e;
        return;
    }
    // A point too close changes nothing, so the distance keeps growing from the last stored edge.
    if (glm::length(p - t.last) < segmentLength) return;
    Segment s{t.end, e};
    if (static_cast<int>(segments_.size()) < maxSegments) {
        segments_.push_back(s);
    } else if (!segments_.empty()) {
        // In a full buffer `next_` is the oldest slot: with 1500 stored, the next segment replaces
        // slot 0, the one after it slot 1.
        segments_[next_] = s;
        next_ = (next_ + 1) % segments_.size();
    }
    t.last = p;
    t.end = e;
    dirty_ = true;
}

void TyreMarks::clearMarks() {
    segments_.clear();
    next_ = 0;
    for (Track& t : tracks_) t.live = false;
    dirty_ = true;
}

void TyreMarks::lateUpdate() {
    if (dirty_) rebuild();
}

void TyreMarks::rebuild() {
    dirty_ = false;
    if (!mesh_) return;
    mesh_->vertices.clear();
    mesh_->indices.clear();
    mesh_->vertices.reserve(segments_.size() * 4);
    mesh_->indices.reserve(segments_.size() * 6);
    for (const Segment& s : segments_) {
        const uint32_t base = static_cast<uint32_t>(mesh_->vertices.size());
        auto vert = [&](const Vec3& p, const End& e, float u) {
            engine::Vertex v;
            v.position = p;
            v.normal = Vec3(0, 1, 0);
            v.uv = engine::Vec2(u, 0.0f);
            // Strength travels as vertex alpha, so a ribbon can fade between its two edges.
            v.color = engine::Vec4(1.0f, 1.0f, 1.0f, e.strength);
            mesh_->vertices.push_back(v);
        };
        vert(s.a.left, s.a, 0.0f);
        vert(s.a.right, s.a, 1.0f);
        vert(s.b.left, s.b, 0.0f);
        vert(s.b.right, s.b, 1.0f);
        // Two triangles share the diagonal from a's right to b's left corner; `base` shifts them
        // to this segment's four vertices.
        for (uint32_t i : {0u, 2u, 1u, 1u, 2u, 3u}) mesh_->indices.push_back(base + i);
    }
    mesh_->recalculateBounds();
    mesh_->markDirty();
}

}  // namespace vehicle
