/*
 * Turns a few control points into an evenly spaced centre line and answers distance and position
 * queries on it. The points are joined by a Catmull-Rom curve, sampled densely, then resampled by
 * arc length; finish() derives directions, slope and curvature from neighbouring samples. Even
 * spacing is the invariant the queries rest on: at() finds its sample by a division, and
 * projectRange() turns a place on a segment into a distance with one multiplication. A closed line
 * does not repeat its first sample at the end, so its last segment wraps round to index 0.
 */
#include "content/track/CenterLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace content {

using engine::Vec3;

namespace {

struct DensePoint {
    Vec3 position;
    float width;
};

// A chord of 4 m gives a knot step of 2; two equal points give 0.001.
float knotStep(const Vec3& a, const Vec3& b) {
    // Centripetal parameterisation: the square root of the chord length. The floor keeps repeated
    // control points from dividing by zero.
    return std::max(std::sqrt(glm::length(b - a)), 1e-3f);
}

// Barry and Goldman's pyramid form of the Catmull-Rom segment between p1 and p2.
Vec3 catmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t0, float t1,
                float t2, float t3, float t) {
    // The a points blend neighbouring control points, the b points blend those, and the last line
    // blends the b points. At t = t1 both a1 and a2 equal p1, so the curve passes exactly through
    // p1, and likewise through p2 at t2. The divisors are nonzero because each knot step is at
    // least 0.001.
    Vec3 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
    Vec3 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
    Vec3 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
    Vec3 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
    Vec3 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
    return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

using engine::wrapDegrees;

Vec3 horizontal(const Vec3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace

// Throws std::invalid_argument for too few points, a spacing that is not positive, or a line no
// longer than one spacing.
CenterLine CenterLine::fromControlPoints(const std::vector<ControlPoint>& cps, bool closed,
                                         float spacing) {
    const size_t n = cps.size();
    if (n < (closed ? 3u : 2u))
        throw std::invalid_argument(closed ? "a closed centre line needs at least 3 points"
                                           : "a centre line needs at least 2 points");
    // Written as a negated comparison so that NaN is rejected too.
    if (!(spacing > 0.0f)) throw std::invalid_argument("sample spacing must be positive");

    // Indices run from -1 to one past the end, as each segment needs a neighbour on both sides.
    // The second modulo is there because % keeps the sign: with 5 points, -1 becomes 4.
    auto point = [&](long i) -> Vec3 {
        const long count = static_cast<long>(n);
        if (closed) return cps[static_cast<size_t>(((i % count) + count) % count)].position;
        // Open ends continue straight, so the line leaves its first and last points head-on.
        if (i < 0) return 2.0f * cps[0].position - cps[1].position;
        if (i >= count) return 2.0f * cps[n - 1].position - cps[n - 2].position;
        return cps[static_cast<size_t>(i)].position;
    };
    auto width = [&](long i) {
        const long count = static_cast<long>(n);
        return cps[static_cast<size_t>(((i % count) + count) % count)].width;
    };

    std::vector<DensePoint> dense;
    // A closed line has one segment more, from the last point back to the first.
    const long segments = static_cast<long>(closed ? n : n - 1);
    for (long s = 0; s < segments; ++s) {
        Vec3 p0 = point(s - 1), p1 = point(s), p2 = point(s + 1), p3 = point(s + 2);
        float t0 = 0.0f, t1 = t0 + knotStep(p0, p1), t2 = t1 + knotStep(p1, p2),
              t3 = t2 + knotStep(p2, p3);
        float w1 = width(s), w2 = width(s + 1);
        // Steps of at most about 0.25 m along the chord, and at least 8: a 10 m chord gets 40
        // steps, a 1 m chord 8 rather than 4.
        int steps = std::max(8, static_cast<int>(std::ceil(glm::length(p2 - p1) / 0.25f)));
        // Stops short of the segment's end, which the next segment adds as its own start. An open
        // line's final point is therefore appended after the loop.
        for (int k = 0; k < steps; ++k) {
            float u = static_cast<float>(k) / static_cast<float>(steps);
            float t = t1 + (t2 - t1) * u;
            // Eases the width so that it changes without a kink at the control points: from 8 m to
            // 12 m, a quarter of the way along gives 8.625 m, not 9 m.
            float smooth = u * u * (3.0f - 2.0f * u);
            dense.push_back(
                {catmullRom(p0, p1, p2, p3, t0, t1, t2, t3, t), w1 + (w2 - w1) * smooth});
        }
    }
    if (!closed) dense.push_back({cps[n - 1].position, cps[n - 1].width});

    // Cumulative arc length of the dense line (a closed one ends back at its first point).
    std::vector<float> along(dense.size() + 1, 0.0f);
    for (size_t i = 1; i < dense.size(); ++i)
        along[i] = along[i - 1] + glm::length(dense[i].position - dense[i - 1].position);
    float total = along[dense.size() - 1];
    // The first point is repeated at the end of the dense line so that resampling can interpolate
    // across the join.
    if (closed) {
        total += glm::length(dense.front().position - dense.back().position);
        dense.push_back(dense.front());
        along[dense.size() - 1] = total;
    }
    along.resize(dense.size());
    if (total <= spacing) throw std::invalid_argument("the centre line is shorter than one sample");

    CenterLine line;
    line.closed_ = closed;
    line.length_ = total;
    // The spacing is adjusted to fit a whole number of times: 100.6 m at a requested 2 m gives 50
    // intervals of 2.012 m. Callers get spacing_, not exactly what they asked for.
    const size_t count = std::max<size_t>(1, static_cast<size_t>(std::lround(total / spacing)));
    line.spacing_ = total / static_cast<float>(count);
    // An open line needs a sample at both ends; on a closed one the last would coincide with the
    // first.
    const size_t samples = closed ? count : count + 1;
    line.points_.reserve(samples);
    // The distance d never decreases, so j only moves forward and the resampling is a single pass
    // over the dense line.
    size_t j = 0;
    for (size_t k = 0; k < samples; ++k) {
        float d = std::min(static_cast<float>(k) * line.spacing_, total);
        while (j + 2 < dense.size() && along[j + 1] < d) ++j;
        float seg = along[j + 1] - along[j];
        // Repeated control points leave dense segments of zero length, which would otherwise
        // divide by zero.
        float u = seg > 0.0f ? std::clamp((d - along[j]) / seg, 0.0f, 1.0f) : 0.0f;
        CenterLinePoint p;
        p.position = glm::mix(dense[j].position, dense[j + 1].position, u);
        p.width = dense[j].width + (dense[j + 1].width - dense[j].width) * u;
        p.distance = d;
        line.points_.push_back(p);
    }
    line.finish();
    return line;
}

// Needs positions and spacing_ to be set. Headings are completed for all samples in the first
// loop, because the curvature loop reads those of both neighbours.
void CenterLine::finish() {
    const size_t n = points_.size();
    // At an open end the missing neighbour is the sample itself, which makes the difference there
    // one-sided.
    auto prevIndex = [&](size_t i) { return closed_ ? (i + n - 1) % n : (i == 0 ? 0 : i - 1); };
    auto nextIndex = [&](size_t i) { return closed_ ? (i + 1) % n : std::min(i + 1, n - 1); };
    for (size_t i = 0; i < n; ++i) {
        const Vec3 tangent = points_[nextIndex(i)].position - points_[prevIndex(i)].position;
        Vec3 flat = horizontal(tangent);
        float flatLen = glm::length(flat);
        CenterLinePoint& p = points_[i];
        // A vertical or zero tangent has no heading, so -Z stands in for it.
        Vec3 h = flatLen > 1e-6f ? flat / flatLen : Vec3{0.0f, 0.0f, -1.0f};
        p.forward = glm::length(tangent) > 1e-6f ? glm::normalize(tangent) : h;
        // Built from the flattened direction, so it stays level on a slope: facing -Z gives +X.
        p.right = {-h.z, 0.0f, h.x};
        p.heading = engine::headingOf(h);
        p.slope = flatLen > 1e-6f ? tangent.y / flatLen : 0.0f;
    }
    for (size_t i = 0; i < n; ++i) {
        size_t a = prevIndex(i), b = nextIndex(i);
        // Two spacings between neighbours in general, one at an open end, and zero when a closed
        // line has a single sample, which is then skipped.
        float span = static_cast<float>((a == i ? 0 : 1) + (b == i ? 0 : 1)) * spacing_;
        if (span <= 0.0f) continue;
        // Wrapping takes the short way round: from 350 to 10 degrees is a turn of 20, not -340.
        // Over a 10 m span that is about 0.035 per metre, a radius near 29 m.
        float turn = wrapDegrees(points_[b].heading - points_[a].heading);
        points_[i].curvature = glm::radians(turn) / span;
    }
}

// Closed lines wrap, so -5 on a 100 m loop becomes 95; open lines clamp to their ends.
float CenterLine::normalize(float d) const {
    if (closed_) {
        d = std::fmod(d, length_);
        return d < 0.0f ? d + length_ : d;
    }
    return std::clamp(d, 0.0f, length_);
}

// On a closed line this is the way forward, never negative: from 90 to 10 on a 100 m loop is 20.
// On an open line it is negative when to lies behind from.
float CenterLine::routeDistance(float from, float to) const {
    if (!closed_) return to - from;
    float d = std::fmod(to - from, length_);
    return d < 0.0f ? d + length_ : d;
}

CenterLinePoint CenterLine::at(float distance) const {
    if (points_.empty()) return {};
    const float d = normalize(distance);
    const size_t n = points_.size();
    // The cap guards against a division that rounds up to n at the very end of the line.
    size_t i = std::min(static_cast<size_t>(d / spacing_), n - 1);
    if (!closed_ && i >= n - 1) {
        CenterLinePoint last = points_.back();
        last.distance = d;
        return last;
    }
    const CenterLinePoint& a = points_[i];
    const CenterLinePoint& b = points_[(i + 1) % n];
    float u = std::clamp((d - a.distance) / spacing_, 0.0f, 1.0f);
    CenterLinePoint p;
    p.position = glm::mix(a.position, b.position, u);
    p.width = a.width + (b.width - a.width) * u;
    p.distance = d;
    p.curvature = a.curvature + (b.curvature - a.curvature) * u;
    p.slope = a.slope + (b.slope - a.slope) * u;
    // Interpolates across north: three quarters of the way from 350 to 10 gives 365, brought back
    // to 5 below.
    float heading = a.heading + wrapDegrees(b.heading - a.heading) * u;
    p.heading = heading < 0.0f ? heading + 360.0f : std::fmod(heading, 360.0f);
    Vec3 h = engine::yawRotation(p.heading) * engine::kForward;
    p.right = glm::normalize(Vec3{-h.z, 0.0f, h.x});
    Vec3 f = glm::mix(a.forward, b.forward, u);
    // Opposite directions can cancel out in the blend; the heading's direction then takes over.
    p.forward = glm::length(f) > 1e-6f ? glm::normalize(f) : h;
    return p;
}

// Finds the nearest segment in plan, ignoring height, so where a line crosses over itself the
// range decides which level is found. The range may run past the ends: closed lines wrap it, open
// ones clamp it. Needs at least two samples.
CenterLineProjection CenterLine::projectRange(const Vec3& p, long first, long last) const {
    const long n = static_cast<long>(points_.size());
    const long lastSegment = closed_ ? n - 1 : n - 2;
    float best = std::numeric_limits<float>::max();
    float bestDistance = 0.0f;
    for (long k = first; k <= last; ++k) {
        long i = closed_ ? ((k % n) + n) % n : std::clamp(k, 0L, lastSegment);
        if (i > lastSegment) continue;
        const Vec3 a = horizontal(points_[static_cast<size_t>(i)].position);
        const Vec3 b = horizontal(points_[static_cast<size_t>((i + 1) % n)].position);
        const Vec3 q = horizontal(p);
        Vec3 ab = b - a;
        float len2 = glm::dot(ab, ab);
        float t = len2 > 0.0f ? std::clamp(glm::dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        float d2 = glm::dot(q - (a + ab * t), q - (a + ab * t));
        if (d2 < best) {
            best = d2;
            // At the end of a closed line's last segment this equals the full length, which
            // normalize() turns into 0.
            bestDistance = points_[static_cast<size_t>(i)].distance + t * spacing_;
        }
    }
    CenterLineProjection out;
    out.distance = normalize(bestDistance);
    out.point = at(out.distance);
    // Positive to the right of the line. As right is level, height does not affect it.
    out.lateral = glm::dot(p - out.point.position, out.point.right);
    out.height = p.y - out.point.position.y;
    return out;
}

CenterLineProjection CenterLine::project(const Vec3& p) const {
    if (points_.size() < 2) return {};
    return projectRange(p, 0, static_cast<long>(points_.size()) - 1);
}

// Searches near a known distance, at least one segment to each side. A 15 m window at 2 m spacing
// covers 8 segments each way. If that would go round a whole loop, the full search is used so that
// no segment is tested twice.
CenterLineProjection CenterLine::project(const Vec3& p, float nearDistance, float window) const {
    if (points_.size() < 2) return {};
    long centre = static_cast<long>(normalize(nearDistance) / spacing_);
    long half = std::max(1L, static_cast<long>(std::ceil(window / spacing_)));
    if (closed_ && 2 * half + 1 >= static_cast<long>(points_.size())) return project(p);
    return projectRange(p, centre - half, centre + half);
}

CenterLine CenterLine::transformed(const engine::Quat& rotation, const Vec3& offset) const {
    CenterLine out = *this;
    // A rotation and a shift keep lengths, so distances, spacing_ and length_ remain valid;
    // directions do not, hence the call to finish().
    for (CenterLinePoint& p : out.points_) p.position = rotation * p.position + offset;
    out.finish();
    return out;
}

}  // namespace content
