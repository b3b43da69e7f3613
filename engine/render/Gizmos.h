#pragma once
// Debug lines drawn over the 3D view for one frame: any code adds them during the frame, the
// renderer draws them after the scene and then forgets them. Off (and free) unless enabled.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GizmoLine {
    Vec3 a{0.0f};
    Vec3 b{0.0f};
    Color color{};
};

class Gizmos {
  public:
    static void line(const Vec3& a, const Vec3& b, const Color& color = {});
    static void ray(const Vec3& from, const Vec3& direction, const Color& color = {});
    // The twelve edges of an axis-aligned box.
    static void wireBox(const Vec3& center, const Vec3& size, const Color& color = {});
    // Three circles around the axes.
    static void wireSphere(const Vec3& center, float radius, const Color& color = {},
                           int segments = 24);

    static const std::vector<GizmoLine>& lines() { return lines_; }
    static void clear() { lines_.clear(); }

    // Lines are dropped at once while disabled.
    static inline bool enabled = true;
    // Lines past this count are dropped (a runaway loop must not eat the memory).
    static inline size_t maxLines = 100000;

  private:
    static inline std::vector<GizmoLine> lines_;
};

}  // namespace engine
