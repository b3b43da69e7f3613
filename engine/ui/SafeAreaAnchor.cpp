/*
 * Each update works out the widget's base position, adds the inset offset and remembers both
 * results, so the next update can take its own share off again rather than add it twice.
 */
#include "engine/ui/SafeAreaAnchor.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vec2 SafeAreaAnchor::offsetFor(Vec2 anchor, const ScreenInsets& in, float scale) {
    if (scale <= 0.0f) return Vec2(0.0f);
    Vec2 off(0.0f);
    // With a right inset of 90 pixels and a scale of 1.5, x becomes -60. An anchor from 0.25 to
    // 0.75 gets no offset on that axis.
    if (anchor.x < 0.25f)
        off.x = in.left / scale;
    else if (anchor.x > 0.75f)
        off.x = -in.right / scale;
    if (anchor.y < 0.25f)
        off.y = in.bottom / scale;
    else if (anchor.y > 0.75f)
        off.y = -in.top / scale;
    return off;
}

void SafeAreaAnchor::update() {
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    // Someone else placed the widget since our last write: their position is the new base.
    const Vec2 base =
        wrote_ && rt->anchoredPosition == written_ ? written_ - applied_ : rt->anchoredPosition;
    const Vec2 anchor = (rt->anchorMin + rt->anchorMax) * 0.5f;
    applied_ = offsetFor(anchor, Screen::safeInsets(), rt->placement().scale);
    written_ = base + applied_;
    rt->anchoredPosition = written_;
    wrote_ = true;
}

}  // namespace engine
