/*
 * Turns each input frame's pointer events into button presses and clicks, passes them on to the
 * focus, and later lays out and paints the widgets. Input, drawing and lookups share one tree,
 * which is rebuilt before hit tests and searches because game code may have changed the scene
 * since. A press is remembered by pointer id until its release, which may come frames later, or
 * until the scene unloads.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImGuiOverlay.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

Vec2 toBottomLeft(Vec2 topLeft) {
    return {topLeft.x, static_cast<float>(Screen::height()) - topLeft.y};
}

// Relies on a button's subtree following it in the node list with the same owner: the scan stops
// at the first node owned by another button or by none. The first label found wins, and rich text
// is returned with its markup.
const std::string* labelOf(const std::vector<UiNode>& nodes, size_t buttonIndex) {
    const Button* b = nodes[buttonIndex].button;
    for (size_t i = buttonIndex; i < nodes.size() && nodes[i].owner == b; ++i) {
        if (nodes[i].text) return &nodes[i].text->text;
        if (nodes[i].richText) return &nodes[i].richText->text;
    }
    return nullptr;
}

}  // namespace

UiSystem::UiSystem() : list_(std::make_unique<ImDrawList>(ImGuiOverlay::instance().sharedData())) {}

UiSystem::~UiSystem() = default;

UiSystem* UiSystem::current() { return LiveList<UiSystem>::newest(); }

void UiSystem::beginFrame() {
    // A second call within one input frame would otherwise replay the same presses and clicks.
    if (Input::frame() == handledInputFrame_) return;
    handledInputFrame_ = Input::frame();
    // A copy: a click handler may inject input, which lands in the next frame's list.
    const std::vector<PointerEvent> events = Input::pointerEvents();
    handlePointers(events);
    focus_.handle(tree_, events);
}

// Handles the given events at once, without the once-per-frame check in beginFrame(). An empty
// list leaves the focus showing.
void UiSystem::pointerEventsNow(const std::vector<PointerEvent>& events) {
    handlePointers(events);
    if (!events.empty()) focus_.hide();
}

// A click needs a press and a release by the same pointer on the same button, which must still be
// enabled, interactable and topmost at the release point.
void UiSystem::handlePointers(const std::vector<PointerEvent>& events) {
    bool laidOut = false;
    for (const PointerEvent& e : events) {
        if (e.type == PointerEventType::Move) continue;
        // Presses change nothing on screen; only a click runs game code that may switch screens,
        // so the layout is redone after clicks only.
        if (!laidOut) {
            tree_.build();
            laidOut = true;
        }
        Vec2 p = toBottomLeft(e.position);
        if (e.type == PointerEventType::Press) {
            if (Button* b = tree_.hitTest(p)) {
                b->pointerDown(e.pointerId);
                // The entry outlives this frame, and the button may be destroyed before the
                // release, so a Ref is kept and checked for null later.
                pressedBy_[e.pointerId] = Ref<Button>(b);
            }
            continue;
        }
        auto it = pressedBy_.find(e.pointerId);
        if (it == pressedBy_.end()) continue;
        Button* b = it->second.get();
        // Erased before click() runs game code: if that led to sceneUnloading(), the map would be
        // cleared and the iterator left dangling.
        pressedBy_.erase(it);
        if (!b) continue;
        // Done before the click test, so a pointer that slid off still ends its press on the
        // button.
        b->pointerUp(e.pointerId);
        if (b->interactable && b->isActiveAndEnabled() && tree_.hitTest(p) == b) {
            b->click();
            // If two fingers lift in one frame and the first click opens another screen, the
            // second release is tested against the new layout.
            laidOut = false;
        }
    }
}

void UiSystem::renderOverlay() {
    // Layout and focus run even when no draw lists are wanted, so the widget count stays current
    // without drawing.
    tree_.build();
    focus_.follow(tree_);
    lastWidgets_ = tree_.nodes().size();
    if (!ImGuiOverlay::listsWanted()) {
        lastVertices_ = 0;
        lastDrawn_ = false;
        return;
    }
    ImGuiOverlay& overlay = ImGuiOverlay::instance();
    overlay.begin(*list_);
    UiPainter::paint(tree_, *list_);
    focus_.paint(tree_, *list_, static_cast<float>(Screen::height()));
    lastWidgets_ = tree_.nodes().size();
    lastVertices_ = static_cast<size_t>(list_->VtxBuffer.Size);
    lastDrawn_ = overlay.render(*list_);
}

void UiSystem::sceneUnloading() {
    // Buttons that outlive the scene must not stay held, since their release will no longer find
    // an entry here.
    for (auto& [id, ref] : pressedBy_)
        if (Button* b = ref.get()) b->cancelPresses();
    pressedBy_.clear();
}

Button* UiSystem::findButton(const std::string& nameOrLabel, bool interactableOnly) {
    tree_.build();
    const auto& nodes = tree_.nodes();
    auto usable = [&](const UiNode& n) {
        return n.button && (!interactableOnly || n.button->interactable);
    };
    // Nodes are in draw order, so searching from the back finds the topmost match. Names are tried
    // on all buttons before labels: a button named "Play" wins over one labelled "Play" that lies
    // above it.
    for (size_t i = nodes.size(); i-- > 0;)
        if (usable(nodes[i]) && nodes[i].object->name == nameOrLabel) return nodes[i].button;
    for (size_t i = nodes.size(); i-- > 0;) {
        if (!usable(nodes[i])) continue;
        const std::string* label = labelOf(nodes, i);
        if (label && *label == nameOrLabel) return nodes[i].button;
    }
    return nullptr;
}

Vec2 UiSystem::buttonCenterTopLeft(const Button& button) {
    Vec2 c(0.0f);
    if (const RectTransform* rt = button.gameObject().getComponent<RectTransform>())
        c = rt->screenRect().center();
    else
        c = Vec2(static_cast<float>(Screen::width()) * 0.5f,
                 static_cast<float>(Screen::height()) * 0.5f);
    // On a screen 1080 pixels high, a centre at y = 1000 from the bottom becomes 80 from the top.
    return {c.x, static_cast<float>(Screen::height()) - c.y};
}

std::optional<std::string> UiSystem::findLabelText(const std::string& name) {
    tree_.build();
    // Searches from the front, unlike findButton(), so the first drawn match wins. An object of
    // that name without a label does not end the search.
    for (const UiNode& n : tree_.nodes()) {
        if (n.object->name != name) continue;
        if (n.text) return n.text->text;
        if (n.richText) return n.richText->text;
    }
    return std::nullopt;
}

Button* UiSystem::buttonAt(Vec2 screenPoint) {
    tree_.build();
    return tree_.hitTest(screenPoint);
}

}  // namespace engine
