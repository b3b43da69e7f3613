/*
 * Draws a centre line into a new texture in two passes: the first measures the line's bounds in x
 * and z, the second walks its segments and stamps overlapping round dots on a transparent ground.
 * Height (y) plays no part. The mapping to pixels needs the finished bounds, so it is set up
 * between the passes, and the start dot is stamped last so that it lies over the road.
 */
#include "content/track/TrackMapTexture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {

namespace {
void dot(engine::Texture2D& t, float cx, float cy, float radius, const engine::Color& c) {
    const int r = static_cast<int>(std::ceil(radius));
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (float(x * x + y * y) <= radius * radius)
                t.setPixel(static_cast<int>(std::lround(cx)) + x,
                           static_cast<int>(std::lround(cy)) + y, c);
}
}  // namespace

std::shared_ptr<engine::Texture2D> TrackMapTexture::draw(const CenterLine& line, int width,
                                                         int height, const engine::Color& road,
                                                         const engine::Color& start) {
    auto tex = std::make_shared<engine::Texture2D>(width, height);
    tex->fill(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    if (line.size() < 2) return tex;

    float minX = std::numeric_limits<float>::max(), maxX = -minX, minZ = minX, maxZ = -minX;
    for (const CenterLinePoint& p : line.points()) {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        minZ = std::min(minZ, p.position.z);
        maxZ = std::max(maxZ, p.position.z);
    }
    const float margin = 6.0f;
    const float spanX = std::max(maxX - minX, 1.0f), spanZ = std::max(maxZ - minZ, 1.0f);
    // One scale for both axes keeps the track's shape: 400 x 200 m in 128 x 128 pixels gives
    // min(0.29, 0.58) = 0.29, and the offsets then centre the result.
    const float scale = std::min((width - 2 * margin) / spanX, (height - 2 * margin) / spanZ);
    const float offX = 0.5f * (width - spanX * scale), offY = 0.5f * (height - spanZ * scale);
    // North (−z) up: rows count from the bottom, so a smaller z is a higher row.
    auto px = [&](const engine::Vec3& p) {
        return engine::Vec2(offX + (p.x - minX) * scale, offY + (maxZ - p.z) * scale);
    };
    const size_t n = line.size();
    // A closed line has one segment more, from the last point back to the first through the % n
    // below.
    const size_t segments = line.closed() ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const engine::Vec2 a = px(line[i].position), b = px(line[(i + 1) % n].position);
        // About one dot per pixel of length, and at least one step, so coincident points do not
        // divide by zero.
        const int steps = std::max(1, static_cast<int>(glm::length(b - a)));
        for (int s = 0; s <= steps; ++s) {
            const engine::Vec2 q = a + (b - a) * (float(s) / float(steps));
            dot(*tex, q.x, q.y, 1.6f, road);
        }
    }
    const engine::Vec2 s = px(line[0].position);
    dot(*tex, s.x, s.y, 3.5f, start);
    tex->filter = engine::FilterMode::Bilinear;
    tex->apply();
    return tex;
}

}  // namespace content
