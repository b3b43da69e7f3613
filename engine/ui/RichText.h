#pragma once
// A label whose text may carry markup: "<br>" (also "<br/>" and "<br />", any case) breaks the
// line. Other text shows as written. The whole label is drawn in `color`.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class RichText : public UiComponent {
  public:
    RichText() : UiComponent(UiKind::RichText) {}

    std::string text;  // with markup
    float fontSize = 24.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;

    // The text as shown: markup turned into line breaks (cached until `text` changes).
    const std::string& displayedText() const;
    // The same conversion for any string.
    static std::string toPlainLines(const std::string& markup);

  private:
    mutable std::string cachedSource_;
    mutable std::string cachedDisplay_;
    mutable bool cacheValid_ = false;
};

}  // namespace engine
