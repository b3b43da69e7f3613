// The keyboard and controller focus on a world's buttons: which keys move and press it, what hides
// it, which buttons it may stand on, and when it leaves the keys to a driven car.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

using engine::Button;
using engine::GamepadButton;
using engine::Input;
using engine::Key;
using engine::UiFactory;
using engine::Vec2;

namespace {

// Claims the keys every frame that time runs, as a driven car does.
class KeysForPlay : public engine::Component {
  public:
    void update() override {
        // A claim runs out by itself, so it is renewed in each update. With time stopped none is
        // made, and the keys fall back to the focus.
        if (engine::Time::timeScale() > 0.0f) engine::FocusNavigation::claimKeysForPlay();
    }
};

// A column of two buttons, "Upper" above "Lower", each counting its clicks.
struct Column {
    // The canvas name prefixes the button names, so two columns can share a world. Centres at 60
    // and -60 with a height of 80 leave a gap of 40 between the buttons. The handlers capture
    // this, so a Column must not be copied or moved.
    explicit Column(uitest::UiTestWorld& w, const std::string& canvasName = "Canvas",
                    int sortOrder = 0) {
        root = &UiFactory::canvas(w.scene(), canvasName, sortOrder).gameObject();
        upper = &UiFactory::button(*root, canvasName + "Upper", "Upper", Vec2(0.5f),
                                   Vec2(0.0f, 60.0f), Vec2(200.0f, 80.0f));
        lower = &UiFactory::button(*root, canvasName + "Lower", "Lower", Vec2(0.5f),
                                   Vec2(0.0f, -60.0f), Vec2(200.0f, 80.0f));
        upper->onClick.add([this] { ++upperClicks; });
        lower->onClick.add([this] { ++lowerClicks; });
    }
    engine::GameObject* root;
    Button* upper;
    Button* lower;
    int upperClicks = 0;
    int lowerClicks = 0;
};

// Down and up both go in before one frame, so the key is not left held and pressing it again gives
// a new edge.
void press(uitest::UiTestWorld& w, Key key) {
    Input::injectKey(key, true);
    Input::injectKey(key, false);
    w.frame();
}

void pressPad(uitest::UiTestWorld& w, GamepadButton button) {
    Input::injectGamepadButton(button, true);
    Input::injectGamepadButton(button, false);
    w.frame();
}

TEST(FocusNavigation, KeysShowMoveAndPressTheFocusAndAPointerHidesIt) {
    uitest::UiTestWorld w;
    Column c(w);
    w.frame();
    EXPECT_EQ(w.ui.focusedButton(), nullptr) << "no focus before a key is used";
    // Return would click a button if the focus were showing; while it is hidden, the key is spent
    // on showing it.
    press(w, Key::Return);
    EXPECT_EQ(w.ui.focusedButton(), c.upper) << "the first key only shows the focus";
    EXPECT_EQ(c.upperClicks, 0);
    press(w, Key::Down);
    EXPECT_EQ(w.ui.focusedButton(), c.lower);
    press(w, Key::Down);
    EXPECT_EQ(w.ui.focusedButton(), c.lower) << "nothing further down: the focus stays";
    press(w, Key::Space);
    EXPECT_EQ(c.lowerClicks, 1);
    press(w, Key::Return);
    EXPECT_EQ(c.lowerClicks, 2);
    EXPECT_EQ(c.upperClicks, 0);

    // Moving the pointer is enough to hide the focus, no button press needed.
    Input::injectPointerMove(10.0f, 10.0f);
    w.frame();
    EXPECT_EQ(w.ui.focusedButton(), nullptr) << "the mouse hides the focus";
    press(w, Key::Return);
    EXPECT_EQ(c.lowerClicks, 2) << "a key after the mouse shows the focus again, pressing nothing";
    // The focus starts over at the top button and does not return to the lower one it was on.
    EXPECT_EQ(w.ui.focusedButton(), c.upper);
}

TEST(FocusNavigation, TheControllerMovesWithDpadAndStickAndPressesWithA) {
    uitest::UiTestWorld w;
    Column c(w);
    pressPad(w, GamepadButton::DpadUp);
    EXPECT_EQ(w.ui.focusedButton(), c.upper);
    // An axis keeps its injected value over the following frames, so the stick stays down until it
    // is set back to 0.
    Input::injectGamepadAxis(engine::GamepadAxis::LeftY, 0.9f);  // down
    w.frame();
    EXPECT_EQ(w.ui.focusedButton(), c.lower);
    w.frames(2);
    EXPECT_EQ(w.ui.focusedButton(), c.lower) << "a stick held down moves once";
    // The stick is centred first, so the D-pad press is the only direction in play.
    Input::injectGamepadAxis(engine::GamepadAxis::LeftY, 0.0f);
    w.frame();
    pressPad(w, GamepadButton::DpadUp);
    EXPECT_EQ(w.ui.focusedButton(), c.upper);
    pressPad(w, GamepadButton::South);
    EXPECT_EQ(c.upperClicks, 1);
    pressPad(w, GamepadButton::East);
    EXPECT_EQ(c.upperClicks, 1) << "B is Back, not a press";
}

TEST(FocusNavigation, OnlyReachableButtonsOfTheTopmostCanvasTakeTheFocus) {
    uitest::UiTestWorld w;
    // Both columns place their buttons at the same spots, so the dialog, with the higher sort
    // order, covers the ones below exactly.
    Column below(w, "Below", 0);
    Column dialog(w, "Dialog", 5);
    // Disabling the upper button leaves one candidate in the dialog, so the focus has to start on
    // the lower one.
    dialog.upper->interactable = false;
    press(w, Key::Down);
    EXPECT_EQ(w.ui.focusedButton(), dialog.lower) << "the dialog on top, its usable button";
    press(w, Key::Up);
    EXPECT_EQ(w.ui.focusedButton(), dialog.lower) << "neither a disabled nor a covered button";

    // Switching off the root takes the whole canvas away. The focus was showing, so it moves to
    // the column below without a key press.
    dialog.root->setActive(false);
    w.frame();
    EXPECT_EQ(w.ui.focusedButton(), below.upper) << "the dialog closed: the focus follows";

    // A picture over the lower button catches taps, so the focus cannot go there either.
    UiFactory::image(*below.root, "Cover", Vec2(0.5f), Vec2(0.0f, -60.0f), Vec2(220.0f, 100.0f));
    // The cover, 220 by 100 around a button of 200 by 80, overlaps it on all sides and gets a
    // frame in place before Down is tried.
    w.frame();
    press(w, Key::Down);
    EXPECT_EQ(w.ui.focusedButton(), below.upper);
}

TEST(FocusNavigation, ADrivenCarKeepsItsKeysUntilAScreenStopsTime) {
    uitest::UiTestWorld w;
    Column c(w);
    w.scene().createObject("Car").addComponent<KeysForPlay>();
    // The claim is made in the car's update(), so frames have to run before the first key is
    // pressed.
    w.frames(2);
    press(w, Key::Down);
    press(w, Key::Space);
    EXPECT_EQ(w.ui.focusedButton(), nullptr);
    EXPECT_EQ(c.upperClicks + c.lowerClicks, 0) << "Space is the handbrake while the car drives";

    engine::Time::setTimeScale(0.0f);
    w.frames(2);  // the car's last claim runs out
    press(w, Key::Down);
    EXPECT_EQ(w.ui.focusedButton(), c.upper) << "a frozen screen takes the keys";
    // Down only showed the focus, so this is the first key that can click.
    press(w, Key::Space);
    EXPECT_EQ(c.upperClicks, 1);

    engine::Time::setTimeScale(1.0f);
    // A single frame hides the focus again, whereas handing the keys back waits for the last claim
    // to run out.
    w.frame();
    EXPECT_EQ(w.ui.focusedButton(), nullptr) << "hidden while the car drives again";
    engine::Time::setTimeScale(0.0f);
    w.frames(2);
    // No key was pressed since the freeze: the focus comes back by itself, on the button it had.
    EXPECT_EQ(w.ui.focusedButton(), c.upper) << "and back on the next frozen screen";
    // Time is set running again so that the freeze does not last beyond this test.
    engine::Time::setTimeScale(1.0f);
}

TEST(FocusNavigation, AnOverlayThatHoldsTheKeysGetsThemThroughItsOwnQueries) {
    uitest::UiTestWorld w;
    Column c(w);
    w.scene().createObject("Car").addComponent<KeysForPlay>();
    // The car goes on claiming the keys here, as time runs, so the click below shows that capture
    // outranks the claim.
    Input::setKeysCaptured(true);
    w.frame();
    press(w, Key::Down);
    press(w, Key::Return);
    // One click from two keys: Down showed the focus on the upper button and Return pressed it.
    EXPECT_EQ(c.upperClicks, 1);
    // The capture is set through a static call and not on this world, so the test releases it
    // itself.
    Input::setKeysCaptured(false);
}

}  // namespace
