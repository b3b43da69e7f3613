#pragma once
// The low ground around a track: a height field that lies `drop` metres under the road everywhere
// near it (so a car that leaves the road falls clear of it into the fall-off volume) and, where
// the look asks for hills, rises away from the road into the distance.
#include <vector>

#include "content/track/TrackData.h"
#include "engine/render/Mesh.h"

namespace content {

class TrackTerrain {
  public:
    explicit TrackTerrain(const TrackData& track, float cell = 10.0f, float margin = 520.0f);

    // Height of the ground at a horizontal position (clamped to the grid's edge outside it).
    float heightAt(float x, float z) const;
    // Horizontal distance from a point to the road's centre line (the nearest sample).
    float distanceToRoad(float x, float z) const;
    // The grid's extent.
    float minX() const { return x0_; }
    float minZ() const { return z0_; }
    float maxX() const { return x0_ + cell_ * static_cast<float>(nx_ - 1); }
    float maxZ() const { return z0_ + cell_ * static_cast<float>(nz_ - 1); }
    // The level of the far ground around the grid.
    float farLevel() const { return farLevel_; }

    // The coloured render meshes: square tiles of `tileCells` grid cells, then the far ground
    // around them.
    std::vector<engine::Mesh> meshes(const TrackLook& look, int tileCells = 16) const;
    // The same tiles (same order, then the same far ground) for seeing from afar: inside, a grid
    // `step` cells wide; along the tile's edges, every cell, so a coarse tile meets a finer
    // neighbour without a crack.
    std::vector<engine::Mesh> coarseMeshes(const TrackLook& look, int step,
                                           int tileCells = 16) const;
    // A coarser copy for collisions, lifted by `lift` metres (a trigger just above the ground).
    void colliderMesh(int stride, float lift, std::vector<engine::Vec3>& vertices,
                      std::vector<uint32_t>& indices) const;

  private:
    std::vector<engine::Mesh> tiles(const TrackLook& look, int tileCells, int step) const;
    float at(int i, int k) const {
        return heights_[static_cast<size_t>(k) * static_cast<size_t>(nx_) + static_cast<size_t>(i)];
    }

    const TrackData& track_;
    float cell_;
    float x0_ = 0.0f, z0_ = 0.0f;
    int nx_ = 0, nz_ = 0;
    float farLevel_ = 0.0f;
    std::vector<float> heights_;
    std::vector<float> roadDistance_;
};

}  // namespace content
