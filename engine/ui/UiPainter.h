#pragma once
// Turns a laid-out UI tree into draw-list geometry (engine-internal).
#include <imgui.h>

#include "engine/ui/UiTree.h"

namespace engine {

class UiPainter {
  public:
    static void paint(const UiTree& tree, ImDrawList& list);
};

}  // namespace engine
