// Which button a pointer reaches, and when a press and a release make a click.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

using engine::Button;
using engine::UiFactory;
using engine::Vec2;

namespace {

// Two 200×100 buttons in the screen's middle; "Top" overlaps the right half of "Below".
struct Overlap {
    // The pointers refer to objects owned by w's scene, so an Overlap must not be used after its
    // world is gone. On the 1280×720 screen Below covers x 540 to 740 and Top, shifted by 100,
    // covers x 640 to 840; both span y 310 to 410. They share x 640 to 740. Top is created second,
    // and that order decides which of them wins there.
    explicit Overlap(uitest::UiTestWorld& w) {
        engine::Canvas& canvas = UiFactory::canvas(w.scene(), "Canvas");
        root = &canvas.gameObject();
        below = &UiFactory::button(*root, "Below", "Under", Vec2(0.5f), Vec2(0.0f),
                                   Vec2(200.0f, 100.0f));
        top = &UiFactory::button(*root, "Top", "Over", Vec2(0.5f), Vec2(100.0f, 0.0f),
                                 Vec2(200.0f, 100.0f));
    }
    engine::GameObject* root;
    Button* below;
    Button* top;
};

// Screen points, bottom-left origin.
const Vec2 kOnlyBelow(580.0f, 360.0f);
// With x 700 inside the shared strip, this point separates stacking order from plain containment.
// At x 580 and x 800 a single button contains the point.
const Vec2 kBoth(700.0f, 360.0f);
const Vec2 kOnlyTop(800.0f, 360.0f);
const Vec2 kNeither(100.0f, 100.0f);

// Swapping the two button calls in Overlap would swap the expected winner at kBoth.
TEST(HitTest, LaterSiblingIsOnTop) {
    uitest::UiTestWorld w;
    Overlap o(w);
    EXPECT_EQ(w.ui.buttonAt(kOnlyBelow), o.below);
    EXPECT_EQ(w.ui.buttonAt(kBoth), o.top);
    EXPECT_EQ(w.ui.buttonAt(kOnlyTop), o.top);
    EXPECT_EQ(w.ui.buttonAt(kNeither), nullptr);
}

// A button that is switched off is skipped by the search instead of swallowing the pointer, so
// Below becomes reachable at kBoth. At kOnlyTop nothing lies underneath and the result is null.
TEST(HitTest, NonInteractableButtonLetsThePointerThrough) {
    uitest::UiTestWorld w;
    Overlap o(w);
    o.top->interactable = false;
    EXPECT_EQ(w.ui.buttonAt(kBoth), o.below);
    EXPECT_EQ(w.ui.buttonAt(kOnlyTop), nullptr);
    o.below->interactable = false;
    EXPECT_EQ(w.ui.buttonAt(kBoth), nullptr);
}

// Two ways of taking a button out are covered: deactivating its object and disabling just the
// component.
TEST(HitTest, InactiveObjectsAndDisabledComponentsAreNotHit) {
    uitest::UiTestWorld w;
    Overlap o(w);
    o.top->gameObject().setActive(false);
    EXPECT_EQ(w.ui.buttonAt(kBoth), o.below);
    o.below->setEnabled(false);
    EXPECT_EQ(w.ui.buttonAt(kBoth), nullptr);
    // Top is made active again so that the null result below can come from the inactive canvas
    // root alone, not from Top's own flag.
    o.top->gameObject().setActive(true);
    o.root->setActive(false);  // the whole canvas
    EXPECT_EQ(w.ui.buttonAt(kOnlyTop), nullptr);
}

// Canvas order is compared before sibling order. An image that is a raycast target ends the search
// even though it is no button, so the answer is null and not the button behind it.
TEST(HitTest, HigherCanvasSortOrderIsOnTopAndImagesBlock) {
    uitest::UiTestWorld w;
    Overlap o(w);
    // An overlay sorted above the game screen's canvas: a full-screen shade with a close button.
    engine::Canvas& overlay = UiFactory::canvas(w.scene(), "Overlay", 5);
    engine::Image& shade = UiFactory::image(overlay.gameObject(), "Shade", Vec2(0.5f), Vec2(0.0f),
                                            Vec2(1280.0f, 720.0f));
    // Created after the shade, the close button lies above it and covers x 620 to 660, y 340 to
    // 380. The screen's centre therefore reaches it despite the full-screen image.
    Button& close = UiFactory::button(overlay.gameObject(), "Close", "X", Vec2(0.5f), Vec2(0.0f),
                                      Vec2(40.0f, 40.0f));
    EXPECT_EQ(w.ui.buttonAt(Vec2(640.0f, 360.0f)), &close);
    EXPECT_EQ(w.ui.buttonAt(kOnlyTop), nullptr);  // the shade stops the pointer
    // With the flag off the shade is transparent to the pointer, and the search goes on to the
    // lower canvas.
    shade.raycastTarget = false;
    EXPECT_EQ(w.ui.buttonAt(kOnlyTop), o.top);
    overlay.sortOrder = -1;  // now below the game screen
    // The shade blocks again, so the two checks that follow depend on the sort order alone.
    shade.raycastTarget = true;
    EXPECT_EQ(w.ui.buttonAt(kOnlyTop), o.top);
    EXPECT_EQ(w.ui.buttonAt(kOnlyBelow), o.below);
}

// The tested point lies on the 20×20 icon, a child of the button. A hit on a child has to resolve
// to the button that contains it.
TEST(HitTest, LabelInsideTheButtonCountsAsTheButton) {
    uitest::UiTestWorld w;
    engine::Canvas& canvas = UiFactory::canvas(w.scene(), "Canvas");
    Button& b = UiFactory::button(canvas.gameObject(), "B", "Label", Vec2(0.5f), Vec2(0.0f),
                                  Vec2(100.0f, 50.0f));
    // A picture inside the button (an icon) is part of it, not a blocker.
    UiFactory::image(b.gameObject(), "Icon", Vec2(0.5f), Vec2(0.0f), Vec2(20.0f, 20.0f));
    EXPECT_EQ(w.ui.buttonAt(Vec2(640.0f, 360.0f)), &b);
}

// One press and one release, with the click count each button should show afterwards.
struct ClickCase {
    const char* what;
    Vec2 press;  // top-left pixels
    Vec2 release;
    int belowClicks;
    int topClicks;
};

class Clicks : public ::testing::TestWithParam<ClickCase> {};

// Press and release get a frame each, so the pressed button has to be remembered from one frame to
// the next. A click needs both ends on the same button. In the third case the release at (720,
// 380) falls in the shared strip, where Top still wins, so Top gets its click.
TEST_P(Clicks, PressAndReleaseOverTheSameButton) {
    const ClickCase& c = GetParam();
    uitest::UiTestWorld w;
    Overlap o(w);
    int belowClicks = 0, topClicks = 0;
    o.below->onClick.add([&] { ++belowClicks; });
    o.top->onClick.add([&] { ++topClicks; });

    engine::Input::injectPointer(c.press.x, c.press.y, true);
    w.frame();
    engine::Input::injectPointer(c.release.x, c.release.y, false);
    w.frame();
    EXPECT_EQ(belowClicks, c.belowClicks) << c.what;
    EXPECT_EQ(topClicks, c.topClicks) << c.what;
}

// Top-left pixels: y = 720 − y of the bottom-left points above.
INSTANTIATE_TEST_SUITE_P(
    Cases, Clicks,
    ::testing::Values(ClickCase{"on the lower button only", {580, 360}, {580, 360}, 1, 0},
                      ClickCase{"where both overlap", {700, 360}, {700, 360}, 0, 1},
                      ClickCase{"moved within the button", {800, 340}, {720, 380}, 0, 1},
                      ClickCase{
                          "pressed on one, released on the other", {580, 360}, {800, 360}, 0, 0},
                      ClickCase{"pressed outside, released on one", {100, 100}, {800, 360}, 0, 0},
                      ClickCase{"released off the button", {800, 360}, {100, 100}, 0, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// This is a plain TEST: it shares the suite name but does not use the parameterised Clicks class.
// Both events are handled in one frame, so the press must be processed before the release for the
// click to count.
TEST(Clicks, PressAndReleaseWithinOneFrameIsAClick) {
    uitest::UiTestWorld w;
    Overlap o(w);
    int clicks = 0;
    o.top->onClick.add([&] { ++clicks; });
    w.tap(800.0f, 360.0f);
    EXPECT_EQ(clicks, 1);
}

// The release lands on the same button as the press, yet switching interactable off in between
// cancels the click. No frame runs between the change and the second pressed() check, so the new
// state has to show at once.
TEST(Clicks, ButtonTurnedOffWhileHeldDoesNotClick) {
    uitest::UiTestWorld w;
    Overlap o(w);
    int clicks = 0;
    o.top->onClick.add([&] { ++clicks; });
    engine::Input::injectPointer(800.0f, 360.0f, true);
    w.frame();
    EXPECT_TRUE(o.top->pressed());
    o.top->interactable = false;
    EXPECT_FALSE(o.top->pressed());
    engine::Input::injectPointer(800.0f, 360.0f, false);
    w.frame();
    EXPECT_EQ(clicks, 0);
}

// A component with a named method, as a scene binds buttons to public operations.
class Shop : public engine::Component {
  public:
    // The registered function captures this, so it is tied to this very component. It is found by
    // its string name, while loadLevel is bound through a member pointer and needs no registration
    // here.
    Shop() {
        registerMethod("buyTrack", [this](const engine::MessageArg& a) {
            bought.push_back(engine::argInt(a));
        });
    }
    void loadLevel(int index) { loaded.push_back(index); }
    std::vector<int> bought;
    std::vector<int> loaded;
};

// Bindings run in the order they were added. The trace is 3 bought, the destroyed target skipped,
// level 2 loaded, the exception contained, the unknown name passed over, then 4 bought. The last
// binding is there to show that the failures before it did not end the list.
TEST(Clicks, BindingsCarryTheirArgumentAndAMissingTargetStopsOnlyItsBinding) {
    uitest::UiTestWorld w;
    Overlap o(w);
    engine::GameObject& shopObject = w.scene().createObject("Shop");
    Shop& shop = shopObject.addComponent<Shop>();
    engine::GameObject& goneObject = w.scene().createObject("Gone");
    Shop& gone = goneObject.addComponent<Shop>();

    o.top->onClick.add(shop, "buyTrack", 3);
    o.top->onClick.add(gone, &Shop::loadLevel, 9);  // its object is destroyed below
    o.top->onClick.add(shop, &Shop::loadLevel, 2);
    o.top->onClick.add([] { throw engine::MissingReference("a reference that was never set"); });
    o.top->onClick.add(shop, "noSuchMethod");
    o.top->onClick.add(shop, "buyTrack", 4);
    engine::destroy(goneObject);
    w.frame();  // the destroy happens at the end of this frame

    w.tap(800.0f, 360.0f);
    EXPECT_EQ(shop.bought, (std::vector<int>{3, 4}));
    EXPECT_EQ(shop.loaded, (std::vector<int>{2}));
}

}  // namespace
