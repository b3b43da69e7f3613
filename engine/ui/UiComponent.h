#pragma once
// Common base of the UI components, so the layout pass can tell what a component is with one cast
// instead of trying every widget type.
#include "engine/scene/Component.h"

namespace engine {

enum class UiKind { Canvas, RectTransform, Image, Text, RichText, Button };

class UiComponent : public Component {
  public:
    explicit UiComponent(UiKind kind) : kind_(kind) {}
    UiKind uiKind() const { return kind_; }

  private:
    UiKind kind_;
};

}  // namespace engine
