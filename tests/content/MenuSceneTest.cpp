// The menu scene as the game builds it: every object name the scripts rely on, the garage's
// models sharing their paint with the race's cars, and the first visit's state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/car/CarPaint.h"
#include "content/menu/MenuScene.h"
#include "content/menu/MenuShowroom.h"
#include "content/race/RaceCars.h"
#include "content/race/RaceScene.h"
#include "content/track/TrackMapTexture.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/paint/ColorPicker.h"
#include "game/paint/UiCarCustomization.h"
#include "tests/content/ContentTestWorld.h"
#include "touch/input/ControlBindings.h"

namespace contenttest {
namespace {

class MenuScene : public ContentTestWorld {
  protected:
    // Paint lives for the whole process; later tests start from the cars' own colours.
    ~MenuScene() override { content::CarPaint::reset(); }
    void openMenu() {
        app.world.addScene("Start", [](engine::Scene&) {});
        menuIndex = app.world.addScene(
            "Menu", [](engine::Scene& s) { content::buildMenuScene(s, raceContent()); });
        raceIndex = app.world.addScene(
            "Race", [](engine::Scene& s) { content::buildRaceScene(s, raceContent()); });
        app.world.loadSceneNow(menuIndex);
        frame();
    }
    std::shared_ptr<engine::Material> paintOf(const std::string& car) {
        engine::GameObject* body = find(car).findChild("Body");
        if (!body) throw std::runtime_error(car + " has no body");
        return body->getComponent<engine::MeshRenderer>()->sharedMaterial(0);
    }
    int menuIndex = -1, raceIndex = -1;
};

std::vector<std::string> menuNames() {
    std::vector<std::string> n = {"MainMenuCanvas",
                                  "SettingsCanvas",
                                  "LevelSelectCanvas",
                                  "LoadingCanvas",
                                  "SmokeCanvas",
                                  "PaintPanel",
                                  "ButtonSmokeYes",
                                  "ButtonSmokeNo",
                                  "ButtonPlay",
                                  "ButtonSettings",
                                  "ButtonExit",
                                  "ButtonOpenPaints",
                                  "ButtonCollapsePaint",
                                  "TextMoney",
                                  "TextGDP",
                                  "ButtonBack",
                                  "ButtonControlsArrows",
                                  "ButtonControlsSteering",
                                  "ButtonSmokeOn",
                                  "ButtonSmokeOff",
                                  "ButtonAdsSettings",
                                  "ButtonPrevCar",
                                  "ButtonNextCar",
                                  "QuitDialog",
                                  "ButtonQuitYes",
                                  "ButtonQuitNo",
                                  "ButtonAssistOff",
                                  "ButtonAssistNormal",
                                  "ButtonAssistStrong",
                                  "ButtonControlsHelp",
                                  "ButtonDisplaySettings",
                                  "DisplaySettingsCanvas",
                                  "ButtonQualityLow",
                                  "ButtonQualityMedium",
                                  "ButtonQualityHigh",
                                  "ButtonQualityAuto",
                                  "ButtonCloseDisplay",
                                  "TextQualityInfo",
                                  "TextQualityScale",
                                  "ControlsHelpCanvas",
                                  "ButtonColorRed",
                                  "ButtonColorGreen",
                                  "ButtonColorWhite",
                                  "ButtonColorBlack",
                                  "ButtonColorGray",
                                  "ButtonColorYellow",
                                  "ButtonColorBlue",
                                  "ButtonColorCyan",
                                  "ButtonColorMagenta",
                                  "ButtonColorOrange",
                                  "ColorPickImage",
                                  "ButtonPractice"};
    for (int t = 1; t <= 7; ++t) {
        n.push_back("ButtonTrack" + std::to_string(t));
        n.push_back("TextBestTrack" + std::to_string(t));
        if (t > 1) n.push_back("ButtonBuyTrack" + std::to_string(t));
    }
    for (int c = 1; c <= 8; ++c) {
        n.push_back("ButtonViewCar" + std::to_string(c));
        n.push_back("ButtonSelectCar" + std::to_string(c));
        if (c > 1) {
            n.push_back("ButtonBuyCar" + std::to_string(c));
            n.push_back("TextCarPrice" + std::to_string(c));
        }
    }
    return n;
}

TEST_F(MenuScene, HoldsEveryNamedObject) {
    openMenu();
    for (const std::string& name : menuNames()) EXPECT_NE(app.world.findAny(name), nullptr) << name;
}

TEST_F(MenuScene, AFirstVisitShowsTheQuestionOverCar1) {
    openMenu();
    EXPECT_TRUE(find("SmokeCanvas").activeInHierarchy());
    EXPECT_FALSE(find("MainMenuCanvas").activeSelf());
    EXPECT_TRUE(find(content::MenuShowroom::carObjectName(0)).activeInHierarchy());
    for (int i = 1; i < 8; ++i)
        EXPECT_FALSE(find(content::MenuShowroom::carObjectName(i)).activeSelf()) << i;
}

// The help page reads the keys as bound when it opens, not the defaults it was built with.
TEST_F(MenuScene, TheControlsHelpShowsTheBindingsAsTheyAreWhenOpened) {
    const touch::ControlBindings saved = touch::ControlBindings::current();
    openMenu();
    touch::ControlBindings b = touch::ControlBindings::defaults();
    b.assignKey(touch::Action::Throttle, 1, engine::Key::I);
    b.assignButton(touch::Action::Nitro, 0, engine::GamepadButton::DpadUp);
    touch::ControlBindings::setCurrent(b);
    find("ControlsHelpCanvas").setActive(true);
    const std::string keyboard = find("KeyboardHelp").getComponent<engine::Text>()->text;
    const std::string pad = find("GamepadHelp").getComponent<engine::Text>()->text;
    touch::ControlBindings::setCurrent(saved);
    EXPECT_NE(keyboard.find("Up/I  throttle"), std::string::npos) << keyboard;
    EXPECT_NE(keyboard.find("C  camera"), std::string::npos) << keyboard;
    EXPECT_NE(pad.find("D-pad up/LB  nitro"), std::string::npos) << pad;
    EXPECT_NE(pad.find("Left stick / D-pad  steer"), std::string::npos) << pad;
}

// The garage car and the race car are painted through one material, so a colour chosen in the
// garage is the colour driven in the race (until the game closes).
TEST_F(MenuScene, APaletteColourCarriesIntoTheRace) {
    store("SmokeCanvasInt", 1);
    openMenu();
    find("ButtonViewCar5").getComponent<engine::Button>()->click();
    find("ButtonColorMagenta").getComponent<engine::Button>()->click();
    const auto garagePaint = paintOf(content::MenuShowroom::carObjectName(4));
    EXPECT_EQ(garagePaint->color(), engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_NE(paintOf(content::MenuShowroom::carObjectName(0))->color(), garagePaint->color());
    app.world.loadScene(raceIndex);
    frame();
    EXPECT_EQ(paintOf(content::RaceCars::objectName(4)), garagePaint);
    EXPECT_EQ(paintOf(content::RaceCars::objectName(4))->color(),
              engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
}

// Browsing the garage chooses nothing, so the chosen car's own button says that it is the car a
// race will use, and the way to the tracks puts that car back on the turntable.
TEST_F(MenuScene, TheGarageShowsWhichCarARaceUses) {
    store("SmokeCanvasInt", 1);
    store("IsCar03Sold", 1);
    openMenu();
    frame();
    auto caption = [this](int car) {
        return find("ButtonSelectCar" + std::to_string(car))
            .findChild("Text")
            ->getComponent<engine::Text>()
            ->text;
    };
    auto click = [this](const std::string& name) {
        find(name).getComponent<engine::Button>()->click();
        frame();
    };
    EXPECT_EQ(caption(1), "Your car");
    EXPECT_EQ(caption(3), "Drive this car");
    click("ButtonViewCar3");
    click("ButtonSelectCar3");
    EXPECT_EQ(caption(3), "Your car");
    EXPECT_EQ(caption(1), "Drive this car");
    click("ButtonViewCar6");  // not owned: a look, not a choice
    EXPECT_TRUE(find(content::MenuShowroom::carObjectName(5)).activeSelf());
    click("ButtonPlay");
    EXPECT_TRUE(find(content::MenuShowroom::carObjectName(2)).activeSelf());
    EXPECT_FALSE(find(content::MenuShowroom::carObjectName(5)).activeSelf());
    EXPECT_EQ(stored("CocheActivar"), 2);
}

// A question asked over another screen hides that screen's labels: none shows through its text.
TEST_F(MenuScene, TheQuestionsOverOtherScreensAreOpaque) {
    openMenu();
    for (const char* name : {"SmokePanel", "QuitPanel", "ControlsPanel"})
        EXPECT_EQ(find(name).getComponent<engine::Image>()->color.a, 1.0f) << name;
}

// The garage frames the car on show between the panels: at every window shape, for every car and
// at every turn of the turntable, the car's picture keeps clear of the button column, the car
// card, the title and wallet and the chip strip, and inside the screen.
TEST_F(MenuScene, TheCarOnShowStaysClearOfThePanelsAtEveryWindowShape) {
    const std::pair<int, int> shapes[] = {
        {1280, 720}, {720, 1280}, {1080, 2400}, {1000, 1000}, {2400, 1080}};
    const char* panels[] = {"ButtonPlay", "ButtonSettings", "ButtonOpenPaints", "ButtonExit",
                            "Title",      "WalletPanel",    "ButtonPrevCar",    "ButtonNextCar"};
    for (auto [w, h] : shapes) {
        engine::Screen::setSize(w, h);
        store("SmokeCanvasInt", 1);
        openMenu();
        for (int car = 0; car < 8; ++car) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " car " +
                         std::to_string(car + 1));
            find("ButtonViewCar" + std::to_string(car + 1)).getComponent<engine::Button>()->click();
            frames(2);
            const engine::Camera* camera = find("MenuCamera").getComponent<engine::Camera>();
            engine::GameObject& model = find(content::MenuShowroom::carObjectName(car));
            ASSERT_TRUE(model.activeInHierarchy());
            std::vector<engine::Vec3> corners;  // of the body and wheels, in the car's frame
            for (const engine::Transform* part : model.transform().children()) {
                const auto* r = part->gameObject().getComponent<engine::MeshRenderer>();
                if (!r || !r->mesh) continue;
                const engine::Bounds& b = r->mesh->bounds();
                for (int k = 0; k < 8; ++k)
                    corners.push_back(part->localPosition +
                                      engine::Vec3(k & 1 ? b.max.x : b.min.x,
                                                   k & 2 ? b.max.y : b.min.y,
                                                   k & 4 ? b.max.z : b.min.z));
            }
            const engine::Vec3 base = find("Turntable").transform().position();
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            const engine::Vec2 screen(static_cast<float>(w), static_cast<float>(h));
            for (int turn = 0; turn < 24; ++turn) {
                const engine::Quat q = engine::yawRotation(15.0f * static_cast<float>(turn));
                for (const engine::Vec3& c : corners) {
                    const engine::Vec3 p = camera->worldToScreenPoint(base + q * c, screen);
                    ASSERT_GT(p.z, 0.0f);
                    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
                    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
                }
            }
            const engine::Rect box(x0, y0, x1 - x0, y1 - y0);
            EXPECT_GE(x0, 0.0f);
            EXPECT_GE(y0, 0.0f);
            EXPECT_LE(x1, screen.x);
            EXPECT_LE(y1, screen.y);
            std::vector<std::string> names(std::begin(panels), std::end(panels));
            names.push_back("CarUi" + std::to_string(car + 1));
            for (int chip = 1; chip <= 8; ++chip)
                names.push_back("ButtonViewCar" + std::to_string(chip));
            for (const std::string& name : names) {
                engine::GameObject& o = find(name);
                if (!o.activeInHierarchy()) continue;
                EXPECT_FALSE(box.overlaps(o.getComponent<engine::RectTransform>()->screenRect()))
                    << "under " << name;
            }
            // Big enough to be worth looking at: a quarter of the screen's shorter side long.
            EXPECT_GT(std::max(box.width, box.height), 0.25f * std::min(screen.x, screen.y));
        }
        app.world.unloadAll();
    }
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

// The chip strip tells owned cars from locked ones, and follows a purchase at once.
TEST_F(MenuScene, TheCarChipsMarkOwnedAndLockedCars) {
    store("SmokeCanvasInt", 1);
    store("IsCar03Sold", 1);
    openMenu();
    frame();
    auto marked = [this](int car, const char* mark) {
        return find("ButtonViewCar" + std::to_string(car))
            .transform()
            .find(mark)
            ->gameObject()
            .activeInHierarchy();
    };
    for (int car : {1, 3}) {
        EXPECT_TRUE(marked(car, "OwnedStripe")) << car;
        EXPECT_FALSE(marked(car, "Padlock")) << car;
    }
    for (int car : {2, 5, 8}) {
        EXPECT_FALSE(marked(car, "OwnedStripe")) << car;
        EXPECT_TRUE(marked(car, "Padlock")) << car;
    }
    store("IsCar05Sold", 1);
    frame();
    EXPECT_TRUE(marked(5, "OwnedStripe"));
    EXPECT_FALSE(marked(5, "Padlock"));
}

// The texture picker's pointer read-out is a developer's: not on the player's paint panel, on an
// overlay that F3 shows, with its text as the picker writes it.
TEST_F(MenuScene, ThePickerReadoutIsOnTheDeveloperOverlayOnly) {
    store("SmokeCanvasInt", 1);
    openMenu();
    find("ButtonOpenPaints").getComponent<engine::Button>()->click();
    frames(30);
    engine::GameObject& readout = find("ColorPickReadout");
    for (const engine::Transform* t = &readout.transform(); t; t = t->parent())
        EXPECT_NE(t->gameObject().name, "PaintPanel");
    EXPECT_FALSE(readout.activeInHierarchy()) << "a player never sees it";

    const engine::Rect image =
        find("ColorPickImage").getComponent<engine::RectTransform>()->screenRect();
    const engine::Vec2 centre(
        image.x + image.width / 2,
        static_cast<float>(engine::Screen::height()) - (image.y + image.height / 2));
    engine::Input::injectPointerMove(centre.x, centre.y);
    frame();
    auto press = [this](engine::Key k) {
        engine::Input::injectKey(k, true);
        frame();
        engine::Input::injectKey(k, false);
        frame();
    };
    press(engine::Key::F3);
    EXPECT_TRUE(readout.activeInHierarchy());
    const std::string text = readout.getComponent<engine::RichText>()->text;
    EXPECT_EQ(text.rfind("mousePositiopn=(", 0), 0u) << text;
    press(engine::Key::F3);
    EXPECT_FALSE(readout.activeInHierarchy());
}

// The keys page and the controls help open over the settings: nothing of the settings (its Back
// button, its rows) shows through them, at the panel or around it.
TEST_F(MenuScene, ThePagesOverTheSettingsHideThem) {
    openMenu();
    for (const char* page : {"ControlsRemapCanvas", "ControlsHelpCanvas"}) {
        engine::GameObject* dim = find(page).findChild("Dim");
        ASSERT_NE(dim, nullptr) << page;
        EXPECT_EQ(dim->getComponent<engine::Image>()->color.a, 1.0f) << page;
        const engine::Rect r = dim->getComponent<engine::RectTransform>()->screenRect();
        EXPECT_LE(r.x, 0.0f) << page;
        EXPECT_LE(r.y, 0.0f) << page;
        EXPECT_GE(r.xMax(), static_cast<float>(engine::Screen::width())) << page;
        EXPECT_GE(r.yMax(), static_cast<float>(engine::Screen::height())) << page;
    }
    EXPECT_EQ(find("ControlsRemapPanel").getComponent<engine::Image>()->color.a, 1.0f);
}

// The sliding picker is sized in screen pixels and the paint panel in canvas units that scale with
// the screen: at every screen shape the open square, its swatch and its title row stay inside the
// paint panel and clear of the texture picker beside them.
TEST_F(MenuScene, TheOpenColourPickerFitsThePaintPanelAtEveryScreenShape) {
    struct Shape {
        int w, h;
    };
    const Shape shapes[] = {{1280, 720}, {720, 1280}, {1000, 1000}, {2400, 1080}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
        engine::Screen::setSize(shape.w, shape.h);
        store("SmokeCanvasInt", 1);
        openMenu();
        find("ButtonOpenPaints").getComponent<engine::Button>()->click();
        frame();
        auto* picker = find("ColorPicker").getComponent<game::ColorPicker>();
        picker->mState = game::ESTATE::Showed;
        frame();
        // GUI rectangles count y from the top; canvas rectangles on screen from the bottom.
        const float H = static_cast<float>(shape.h);
        auto fromTop = [H](engine::Rect r) {
            return engine::Rect(r.x, H - r.yMax(), r.width, r.height);
        };
        const engine::Rect panel =
            fromTop(find("PaintPanel").getComponent<engine::RectTransform>()->screenRect());
        const engine::Rect image =
            fromTop(find("ColorPickImage").getComponent<engine::RectTransform>()->screenRect());
        const game::ColorPicker::Areas open = picker->areasFor(picker->sizeCurr);
        EXPECT_FLOAT_EQ(picker->sizeCurr, static_cast<float>(picker->sizeFull));
        auto inside = [](engine::Rect a, engine::Rect b) {
            return a.x >= b.x && a.y >= b.y && a.xMax() <= b.xMax() && a.yMax() <= b.yMax();
        };
        EXPECT_TRUE(inside(open.panel, panel));
        EXPECT_TRUE(inside(open.swatch, panel));
        EXPECT_LT(open.title.x, panel.xMax());
        for (engine::Rect r : {open.panel, open.swatch, open.title})
            EXPECT_FALSE(r.overlaps(image))
                << r.x << "," << r.y << " " << r.width << "x" << r.height;
        app.world.unloadAll();
    }
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST_F(MenuScene, TheTouchLayoutEditorsBarLeavesThePauseButtonInSight) {
    struct Shape {
        int w, h;
        float rightInset;  // a phone's notch on the right in landscape moves the pause button in
        bool barAtTop;
    };
    const Shape shapes[] = {{1280, 720, 0, true},
                            {720, 1280, 0, true},
                            {1280, 720, 140, false},
                            {2400, 1080, 320, false}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h) + " right inset " +
                     std::to_string(shape.rightInset));
        engine::Screen::setSize(shape.w, shape.h);
        engine::Screen::setSafeInsets({0, shape.rightInset, 0, 0});
        store("SmokeCanvasInt", 1);
        openMenu();
        find("ButtonSettings").getComponent<engine::Button>()->click();
        find("ButtonTouchLayout").getComponent<engine::Button>()->click();
        frame();
        ASSERT_TRUE(find("TouchLayoutEditorCanvas").activeInHierarchy());
        const engine::Rect bar =
            find("LayoutBar").getComponent<engine::RectTransform>()->screenRect();
        const engine::Rect pause =
            find("LayoutPauseButton").getComponent<engine::RectTransform>()->screenRect();
        EXPECT_FALSE(bar.overlaps(pause))
            << "bar " << bar.x << "," << bar.y << " " << bar.width << "x" << bar.height
            << ", pause " << pause.x << "," << pause.y;
        EXPECT_GE(bar.y, 0.0f);
        // Moved down only when it has to be.
        EXPECT_EQ(bar.yMax() > pause.y, shape.barAtTop);
        app.world.unloadAll();
    }
    engine::Screen::setSafeInsets({});
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

// Settings -> Display: the level is stored as it is tapped, its button lit and what it switches
// off said; Back closes the page before the settings.
TEST_F(MenuScene, TheDisplayPageStoresTheQualityLevelAndSaysWhatItSwitchesOff) {
    store("SmokeCanvasInt", 1);
    openMenu();
    find("ButtonSettings").getComponent<engine::Button>()->click();
    find("ButtonDisplaySettings").getComponent<engine::Button>()->click();
    frame();
    ASSERT_TRUE(find("DisplaySettingsCanvas").activeInHierarchy());
    auto info = [&] { return find("TextQualityInfo").getComponent<engine::Text>()->text; };
    EXPECT_NE(info().find("size moves"), std::string::npos) << info();  // absent reads as Auto
    struct Case {
        const char* button;
        int stored;
        const char* says;
    };
    for (const Case& c : {Case{"ButtonQualityLow", 0, "Off: edge smoothing"},
                          Case{"ButtonQualityMedium", 1, "three quarters"},
                          Case{"ButtonQualityHigh", 2, "every effect on"},
                          Case{"ButtonQualityAuto", 3, "size moves"}}) {
        SCOPED_TRACE(c.button);
        find(c.button).getComponent<engine::Button>()->click();
        frame();
        EXPECT_EQ(stored("Quality"), c.stored);
        EXPECT_NE(info().find(c.says), std::string::npos) << info();
        EXPECT_EQ(find(c.button).getComponent<engine::Button>()->color,
                  engine::Color(1.0f, 0.48f, 0.07f, 1.0f));
    }
    find("ButtonCloseDisplay").getComponent<engine::Button>()->click();
    frame();
    EXPECT_FALSE(find("DisplaySettingsCanvas").activeInHierarchy());
    EXPECT_TRUE(find("SettingsCanvas").activeInHierarchy());
}

TEST_F(MenuScene, TheTrackMapsDrawTheirCentreLineAndStart) {
    const content::CenterLine& line = raceContent().tracks[0]->centerLine();
    const engine::Color road(1.0f, 1.0f, 1.0f, 1.0f), start(1.0f, 0.0f, 0.0f, 1.0f);
    auto tex = content::TrackMapTexture::draw(line, 150, 150, road, start);
    int roadPixels = 0, startPixels = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 150; ++x) {
            const engine::Color c = tex->getPixel(x, y);
            if (c == road) ++roadPixels;
            if (c == start) ++startPixels;
        }
    EXPECT_GT(roadPixels, 300);
    EXPECT_GT(startPixels, 10);
    // The margin stays clear: nothing is drawn on the picture's edges.
    for (int i = 0; i < 150; ++i) {
        EXPECT_EQ(tex->getPixel(i, 0).a, 0.0f);
        EXPECT_EQ(tex->getPixel(0, i).a, 0.0f);
        EXPECT_EQ(tex->getPixel(i, 149).a, 0.0f);
        EXPECT_EQ(tex->getPixel(149, i).a, 0.0f);
    }
}

}  // namespace
}  // namespace contenttest
