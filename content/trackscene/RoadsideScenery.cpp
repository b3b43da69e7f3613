/*
 * Scatters extra props beside the road, as many as the graphics quality allows. countFor turns a
 * track's base number into a target and storedLevel reads the quality setting; lay then draws
 * random spots, drops those too near the grid or the road, and writes each accepted prop into the
 * near and far meshes of a PropMeshSet. The layout is repeatable, because the random sequence is
 * seeded from the track.
 */
#include "content/trackscene/RoadsideScenery.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "content/base/Random.h"
#include "content/trackscene/PropMeshes.h"
#include "game/core/PrefsStore.h"

namespace content {

using engine::Vec3;

namespace {
// Kinds that read well close up and stand clear of a car's line of sight to the road.
constexpr std::string_view kNearKinds[] = {"pine",   "snowpine", "broadleaf", "palm",
                                           "cactus", "rock",     "container"};
constexpr float kNearFrom = 3.5f;  // m past the road's edge
constexpr float kNearTo = 16.0f;

bool nearKind(std::string_view kind) {
    for (std::string_view k : kNearKinds)
        if (k == kind) return true;
    return false;
}
}  // namespace

// For a base of 40: none at Low, 40 at Medium, 80 at High. Auto counts as High.
int RoadsideScenery::countFor(int roadsideProps, engine::QualityLevel level) {
    switch (level) {
        case engine::QualityLevel::Low:
            return 0;
        case engine::QualityLevel::Medium:
            return roadsideProps;
        case engine::QualityLevel::High:
        case engine::QualityLevel::Auto:
            return 2 * roadsideProps;
    }
    return 0;
}

engine::QualityLevel RoadsideScenery::storedLevel() {
    return engine::qualityLevelFromInt(game::PrefsStore::ReadInt(
        engine::kQualityPrefsKey, static_cast<int>(engine::QualityLevel::Auto)));
}

int RoadsideScenery::lay(const TrackData& track, const TrackTerrain& terrain, int count,
                         PropMeshSet& out) {
    std::vector<std::string_view> kinds;
    // A kind listed in several spreads is entered several times and so is picked more often.
    for (const ScenerySpread& s : track.scenery)
        if (nearKind(s.kind)) kinds.push_back(s.kind);
    if (kinds.empty()) kinds.emplace_back("rock");
    const CenterLine& line = track.centerLine();
    MeshWriter lit(out.lit), glow(out.glow), far(out.litFar);
    far.setDetail(TrackProps::kFarDetail);
    // The seed uses the lengths of the id and the prop list, so adding or removing a prop
    // reshuffles this scenery.
    Random random(0x5eedu ^ static_cast<uint32_t>(track.id.size() * 131u + track.props.size()));
    int placed = 0;
    // Six tries per wanted prop bound the loop on a track with little room, so the result can be
    // below count.
    for (int attempt = 0; attempt < count * 6 && placed < count; ++attempt) {
        const float along = random.range(0.0f, line.length());
        // The grid stays clear: the first look is at the road ahead.
        if (std::abs(line.routeDistance(along, track.start)) < 15.0f ||
            std::abs(line.routeDistance(track.start, along)) < 15.0f)
            continue;
        const CenterLinePoint p = line.at(along);
        const float side = random.unit() < 0.5f ? -1.0f : 1.0f;
        // `placed` moves on only after a success, so a rejected flag is tried again elsewhere. The
        // 0.999 keeps the index in range: with 7 kinds, 6.993 at most, giving 6.
        const float edge = track.edgeOffset(p);
        // Every fifth a flag: the crowd's colours along the road.
        const std::string_view kind =
            placed % 5 == 4 ? std::string_view("flag")
                            : kinds[static_cast<size_t>(random.range(0.0f, 0.999f) *
                                                        static_cast<float>(kinds.size()))];
        const float scale = random.range(0.8f, 1.2f);
        Vec3 pos = p.position + p.right * (side * (edge + random.range(kNearFrom, kNearTo)));
        // Off the road everywhere, also where the road bends back near this spot.
        if (terrain.distanceToRoad(pos.x, pos.z) <
            edge + kNearFrom * 0.5f + PropMeshes::footprint(kind) * scale)
            continue;
        // Replaces the road's height, so the prop stands on the ground.
        pos.y = terrain.heightAt(pos.x, pos.z);
        const engine::Quat yaw = engine::yawRotation(random.range(0.0f, 360.0f));
        engine::Mat4 m = glm::mat4_cast(yaw);
        m[0] *= scale, m[1] *= scale, m[2] *= scale;
        m[3] = engine::Vec4(pos, 1.0f);
        lit.setTransform(m);
        glow.setTransform(m);
        far.setTransform(m);
        PropStyle style{&track.look, 0.0f};
        // Copied before the first write advances `random`, so the far version repeats the same
        // draws and matches the near one.
        Random farRandom = random;
        PropMeshes::write(kind, lit, glow, random, style);
        // Takes the far version's glowing parts and is thrown away, as out.glow already has them
        // from the first write.
        engine::Mesh dropped;
        MeshWriter farGlow(dropped);
        farGlow.setTransform(m);
        PropMeshes::write(kind, far, farGlow, farRandom, style);
        // Read after the writes, so each group holds the index where its prop ends; the lists stay
        // in step, one entry per prop.
        out.litGroups.push_back({static_cast<uint32_t>(out.lit.indices.size()), pos});
        out.farGroups.push_back({static_cast<uint32_t>(out.litFar.indices.size()), pos});
        ++placed;
        ++out.count;
    }
    lit.finish();
    glow.finish();
    far.finish();
    return placed;
}

}  // namespace content
