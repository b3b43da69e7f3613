// The immediate-mode GUI passes of a frame: one per pointer event, then layout, then repaint.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestWorld.h"
#include "engine/gui/GuiPass.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImGuiOverlay.h"
#include "engine/ui/UiFactory.h"

using engine::GuiEvent;
using engine::GuiEventType;
using engine::Input;
using engine::Vec2;

namespace {

class Recorder : public engine::Component {
  public:
    void onGui(engine::GuiPass& pass) override { seen.push_back(pass.event()); }
    std::vector<GuiEvent> seen;
};

std::vector<GuiEventType> types(const std::vector<GuiEvent>& events) {
    std::vector<GuiEventType> out;
    for (const auto& e : events) out.push_back(e.type);
    return out;
}

using T = GuiEventType;

TEST(GuiPass, PressDragReleaseAcrossFrames) {
    uitest::UiTestWorld w;
    Recorder& rec = w.scene().createObject("Picker").addComponent<Recorder>();
    w.frame();  // start() runs; passes reach started components
    rec.seen.clear();

    Input::injectPointerMove(100.0f, 50.0f);
    w.frame();
    EXPECT_EQ(types(rec.seen), (std::vector<T>{T::Move, T::Layout, T::Repaint}));

    rec.seen.clear();
    Input::injectPointerButton(true);
    w.frame();
    EXPECT_EQ(types(rec.seen), (std::vector<T>{T::Press, T::Layout, T::Repaint}));
    EXPECT_EQ(rec.seen[0].mousePosition, Vec2(100.0f, 50.0f));  // top-left origin, as handed in
    EXPECT_EQ(rec.seen[2].mousePosition, Vec2(100.0f, 50.0f));

    rec.seen.clear();
    Input::injectPointerMove(120.0f, 60.0f);
    Input::injectPointerMove(140.0f, 70.0f);  // moves in one frame make one pass at the last point
    w.frame();
    EXPECT_EQ(types(rec.seen), (std::vector<T>{T::Drag, T::Layout, T::Repaint}));
    EXPECT_EQ(rec.seen[0].mousePosition, Vec2(140.0f, 70.0f));

    rec.seen.clear();
    w.frame();  // nothing happened: the pointer stays where it was
    EXPECT_EQ(types(rec.seen), (std::vector<T>{T::Layout, T::Repaint}));
    EXPECT_EQ(rec.seen[0].mousePosition, Vec2(140.0f, 70.0f));

    rec.seen.clear();
    Input::injectPointer(150.0f, 80.0f, false);
    Input::injectPointerMove(160.0f, 90.0f);
    w.frame();
    EXPECT_EQ(types(rec.seen),
              (std::vector<T>{T::Drag, T::Release, T::Move, T::Layout, T::Repaint}));
    EXPECT_EQ(rec.seen[1].mousePosition, Vec2(150.0f, 80.0f));
    EXPECT_EQ(rec.seen[3].mousePosition, Vec2(160.0f, 90.0f));
}

TEST(GuiPass, FingerActsAsThePointer) {
    uitest::UiTestWorld w;
    Recorder& rec = w.scene().createObject("Picker").addComponent<Recorder>();
    w.frame();
    rec.seen.clear();

    Input::injectFingerDown(77, 300.0f, 200.0f);
    Input::injectFingerDown(78, 900.0f, 200.0f);  // a second finger is not the pointer
    Input::injectFingerMove(78, 950.0f, 250.0f);
    Input::injectFingerMove(77, 310.0f, 210.0f);
    Input::injectFingerUp(77, 310.0f, 210.0f);
    w.frame();
    EXPECT_EQ(types(rec.seen),
              (std::vector<T>{T::Press, T::Drag, T::Release, T::Layout, T::Repaint}));
    EXPECT_EQ(rec.seen[2].mousePosition, Vec2(310.0f, 210.0f));
    EXPECT_EQ(rec.seen[3].mousePosition, Vec2(310.0f, 210.0f));
}

TEST(GuiPass, InactiveComponentsGetNoPasses) {
    uitest::UiTestWorld w;
    engine::GameObject& go = w.scene().createObject("Picker");
    Recorder& rec = go.addComponent<Recorder>();
    w.frame();
    go.setActive(false);
    rec.seen.clear();
    Input::injectPointerButton(true);
    w.frame();
    EXPECT_TRUE(rec.seen.empty());
    EXPECT_EQ(types(w.gui.lastPasses()), (std::vector<T>{T::Press, T::Layout, T::Repaint}));
}

// Drawing happens on the repaint pass only: a box drawn on every pass adds geometry once.
class BoxDrawer : public engine::Component {
  public:
    void onGui(engine::GuiPass& pass) override {
        pass.box(engine::Rect(8, 8, 545, 180), "Telemetry");
        pass.label(engine::Rect(16, 28, 400, 270), "speed 12 km/h\ngear 2",
                   engine::GuiStyle::label());
        pass.drawTexture(engine::Rect(20, 20, 50, 50), nullptr);  // no texture: nothing, no crash
        if (pass.isRepaint()) ++repaints;
    }
    int repaints = 0;
};

TEST(GuiPass, OnlyRepaintDraws) {
    uitest::UiTestWorld w;
    BoxDrawer& d = w.scene().createObject("Overlay").addComponent<BoxDrawer>();
    w.frame();
    w.frame();
    const size_t quiet = w.gui.lastVertexCount();
    EXPECT_GT(quiet, 0u);
    Input::injectPointer(10.0f, 10.0f, true);
    Input::injectPointerMove(30.0f, 30.0f);
    Input::injectPointer(30.0f, 30.0f, false);
    w.frame();
    // Move to (10, 10), press, drag, release; then layout and repaint.
    EXPECT_EQ(w.gui.lastPasses().size(), 6u);
    EXPECT_EQ(w.gui.lastVertexCount(), quiet);  // three more passes, the same drawing
    EXPECT_EQ(d.repaints, 3);
}

}  // namespace

// Kept off the GPU (as --headless keeps it), nothing is ever drawn: no draw lists are built, but
// the layout, the hit testing and every GUI pass the game's code sees still run.
TEST(GuiPass, OffTheGpuNoListsAreBuiltAndEverythingElseRuns) {
    struct Restore {
        ~Restore() { engine::ImGuiOverlay::setGraphicsAllowed(true); }
    } restore;
    engine::ImGuiOverlay::setGraphicsAllowed(false);
    uitest::UiTestWorld w;
    BoxDrawer& d = w.scene().createObject("Overlay").addComponent<BoxDrawer>();
    engine::Canvas& canvas = engine::UiFactory::canvas(w.scene(), "Canvas");
    engine::Button& b = engine::UiFactory::button(canvas.gameObject(), "B", "Go", Vec2(0.5f),
                                                  Vec2(0.0f), Vec2(200.0f, 80.0f));
    int clicks = 0;
    b.onClick.add([&] { ++clicks; });
    w.frame();
    w.tap(640.0f, 360.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w.ui.lastWidgetCount(), 2u);
    EXPECT_EQ(w.ui.lastVertexCount(), 0u);
    EXPECT_EQ(w.gui.lastVertexCount(), 0u);
    EXPECT_EQ(d.repaints, 2);
}
