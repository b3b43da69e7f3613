/*
 * Builds the race's four screens as separate canvases and gathers pointers to the parts that
 * change into one RaceHud, which is returned by value. Each screen has its own builder that fills
 * its share of the struct, and the buttons are bound to GameController methods as they are made.
 * The pause, game-over and finish screens share one frame, a dimmer with a titled panel. All are
 * built active, and RaceHud::build switches those three off at the end. The dial's marks and its
 * needle go through the same rpm-to-angle function, so they cannot drift apart.
 */
#include "content/race/RaceHud.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/SaveNoticeLabel.h"
#include "game/race/GameController.h"

namespace content {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;

namespace {

const Color kPanel{0.04f, 0.05f, 0.07f, 0.55f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kDim{0.78f, 0.8f, 0.84f, 1.0f};
const Color kAccent{1.0f, 0.48f, 0.07f, 1.0f};
const Color kRed{0.95f, 0.2f, 0.15f, 1.0f};

// Anchors are fractions of the parent, x from the left and y from the bottom, so {0, 1} is the top
// left corner. Offsets from a top or right edge are therefore negative to go inwards: {24, -24} at
// the top left means 24 in and 24 down.
const Vec2 kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kTop{0.5f, 1.0f}, kRight{1.0f, 0.5f},
    kCentre{0.5f, 0.5f};

Text& label(GameObject& parent, const std::string& name, const std::string& content, Vec2 anchor,
            Vec2 position, Vec2 size, float fontSize, const Color& color,
            TextAnchor align = TextAnchor::MiddleCenter) {
    Text& t = UiFactory::text(parent, name, content, anchor, position, size, fontSize, align);
    t.color = color;
    t.wrap = false;
    return t;
}

Button& menuButton(GameObject& parent, const std::string& name, const std::string& caption,
                   Vec2 position, Vec2 size,
                   const Color& color = Color{0.96f, 0.96f, 0.97f, 1.0f}) {
    // Always anchored to the parent's centre, which suits the overlay panels; a button that
    // belongs at an edge has to be placed again afterwards, as the pause button is.
    Button& b = UiFactory::button(parent, name, caption, kCentre, position, size, 30.0f);
    b.color = color;
    b.cornerRadius = 14.0f;
    return b;
}

// A full-screen dimmer with a panel in the middle, for the screens that freeze the race.
GameObject& overlay(engine::Scene& scene, const std::string& name, const std::string& title,
                    const Color& titleColor, Vec2 panelSize) {
    engine::Canvas& canvas = UiFactory::canvas(scene, name, 20);
    GameObject& root = canvas.gameObject();
    engine::Image& dim =
        UiFactory::image(root, "Dim", kCentre, {0, 0}, {1280, 720}, Color{0, 0, 0, 0.5f});
    // Stretching replaces the 1280 by 720 given above, so the dimmer also covers screens of
    // another shape.
    UiFactory::rectOf(dim.gameObject()).stretch();
    // Opaque, so nothing of the frozen scene (a gantry's letters) shows through the figures.
    engine::Image& panel = UiFactory::image(root, "Panel", kCentre, {0, 0}, panelSize,
                                            Color{0.1f, 0.11f, 0.14f, 1.0f});
    panel.cornerRadius = 22.0f;
    label(panel.gameObject(), "Title", title, kTop, {0, -22}, {panelSize.x - 40, 70}, 54.0f,
          titleColor);
    // Returns the panel, for the caller to fill. Callers reach the canvas as the panel's parent,
    // so the panel has to stay a direct child of the canvas root.
    return panel.gameObject();
}

}  // namespace

// Linear from 140 degrees at 0 rpm to -32.75 at 7600, falling as the speed rises, so the needle
// turns clockwise. At 3800 rpm it gives 140 - 0.5 * 172.75 = 53.625. Nothing is clamped: above
// 7600 the angle runs on past -32.75, into the sector where the labels sit.
float RaceHud::needleAngle(float rpm) { return 140.0f - (rpm / 7600.0f) * (140.0f + 32.75f); }

namespace {

// Run score, top left.
void buildScorePanel(GameObject& g, RaceHud& hud) {
    engine::Image& scorePanel =
        UiFactory::image(g, "ScorePanel", kTopLeft, {24, -24}, {300, 150}, kPanel);
    scorePanel.cornerRadius = 16.0f;
    scorePanel.raycastTarget = false;
    GameObject& sp = scorePanel.gameObject();
    UiFactory::outline(sp, {300, 150}, 16.0f);
    label(sp, "PointsCaption", "DRIFT POINTS", kTopLeft, {18, -12}, {260, 30}, 22.0f, kDim,
          TextAnchor::MiddleLeft);
    hud.points = &label(sp, "TextPoints", "0", kTopLeft, {18, -42}, {264, 64}, 58.0f, kWhite,
                        TextAnchor::MiddleLeft);
    hud.runMoney = &label(sp, "TextRunMoney", "0$", kTopLeft, {18, -106}, {264, 34}, 30.0f, kAccent,
                          TextAnchor::MiddleLeft);
}

// Nitro, under the score: the bar empties while boosting and fills back up at rest.
void buildNitroGauge(GameObject& g, RaceHud& hud) {
    // The score panel starts 24 down and is 150 high, so it ends at 174; starting at 184 leaves a
    // gap of 10. A change to that panel's height has to be carried over here.
    engine::Image& gauge =
        UiFactory::image(g, "NitroGauge", kTopLeft, {24, -184}, {300, 44}, kPanel);
    gauge.cornerRadius = 12.0f;
    UiFactory::outline(gauge.gameObject(), {300, 44}, 12.0f);
    label(gauge.gameObject(), "NitroCaption", "NITRO", kTopLeft, {14, -6}, {90, 32}, 22.0f, kDim,
          TextAnchor::MiddleLeft);
    engine::Image& well = UiFactory::image(gauge.gameObject(), "NitroWell", kTopLeft, {104, -12},
                                           {180, 20}, Color{0.0f, 0.0f, 0.0f, 0.45f});
    well.cornerRadius = 6.0f;
    // Built as large as the well, so the bar starts out full, and anchored to the well's left
    // middle.
    engine::Image& fill = UiFactory::image(well.gameObject(), "NitroFill", Vec2{0.0f, 0.5f}, {0, 0},
                                           {180, 20}, Color{0.25f, 0.75f, 1.0f, 1.0f});
    fill.cornerRadius = 6.0f;
    hud.nitroFill = &UiFactory::rectOf(fill.gameObject());
    // Has to equal the width the fill is built with, since it is the width that means a full tank;
    // half a tank is then 90.
    hud.nitroFillWidth = 180.0f;
}

// Drift angle, top centre.
void buildAnglePanel(GameObject& g, RaceHud& hud) {
    engine::Image& anglePanel =
        UiFactory::image(g, "AnglePanel", kTop, {0, -24}, {220, 104}, kPanel);
    anglePanel.cornerRadius = 16.0f;
    anglePanel.raycastTarget = false;
    UiFactory::outline(anglePanel.gameObject(), {220, 104}, 16.0f);
    label(anglePanel.gameObject(), "AngleCaption", "ANGLE", kTop, {0, -8}, {200, 26}, 20.0f, kDim);
    hud.carAngle = &label(anglePanel.gameObject(), "TextCarAngle", "0\u00ba", kTop, {0, -34},
                          {200, 62}, 52.0f, kWhite);
}

// Pause, top right.
void buildPauseButton(GameObject& g, game::GameController& gc) {
    Button& pause =
        menuButton(g, "ButtonPause", "II", {0, 0}, {86, 86}, Color{0.04f, 0.05f, 0.07f, 0.6f});
    // menuButton() anchors to the centre, so the rect is placed afresh in the top right corner;
    // the {0, 0} passed above has no lasting effect.
    UiFactory::rectOf(pause.gameObject()).place(kTopRight, {-24, -24}, {86, 86});
    UiFactory::outline(pause.gameObject(), {86, 86}, 14.0f);
    // The caption is a Text below the button's own object. menuButton() offers no way to set its
    // colour or size, hence the lookup.
    if (auto* t = pause.gameObject().getComponentInChildren<Text>(true)) {
        t->color = kWhite;
        t->fontSize = 40.0f;
    }
    pause.onClick.add(gc, &game::GameController::pauseGame);
}

// Tachometer and speed on the right, above the pedals, so the car in the middle stays clear.
void buildTachometer(GameObject& g, RaceHud& hud) {
    const float dial = 236.0f;
    engine::Image& face =
        UiFactory::image(g, "Tachometer", kRight, RaceHud::kTachometerLandscapeOffset, {dial, dial},
                         Color{0.04f, 0.05f, 0.07f, 0.66f});
    // A radius of half the side turns the square image into a round dial.
    face.cornerRadius = dial * 0.5f;
    face.raycastTarget = false;
    GameObject& f = face.gameObject();
    // Marks every 1000 rpm, red from 6000 on; each mark is a short bar turned about the centre.
    for (int k = 0; k <= 7; ++k) {
        // Marks 0 to 7 stand for 0 to 7000 rpm. The scale ends at 7600, so the last mark, at about
        // -19 degrees, comes before the end of the needle's sweep.
        const float a = RaceHud::needleAngle(1000.0f * static_cast<float>(k));
        engine::Image& mark = UiFactory::image(f, "Mark" + std::to_string(k), kCentre, {0, 0},
                                               {16, 5}, k >= 6 ? kRed : kWhite);
        auto& rt = UiFactory::rectOf(mark.gameObject());
        // The pivot is a fraction of the mark's own width, and a negative one lies outside the
        // mark, here at the dial's centre: -(118 - 24) / 16 = -5.875. Turning the mark thus
        // carries it round the dial, covering 94 to 110 from the centre, 8 short of the rim at
        // 118.
        rt.pivot = {-(dial * 0.5f - 24.0f) / 16.0f, 0.5f};
        mark.setRotationZ(a);
    }
    // The needle sweeps only the outer ring (72 to 104 from the centre) of the upper and right
    // part of the dial; the labels sit inside that ring or in the bottom sector it never reaches
    // (between -32.75 and 140 degrees the long way round), so it never crosses their text.
    constexpr float kNeedleFrom = 72.0f, kNeedleLength = 32.0f;
    // The box's upper corners are 19 to the side and 61 up, about 64 from the centre, so it stays
    // inside the needle's ring, which begins at 72. Check this distance when moving or enlarging
    // it.
    engine::Image& gearBox =
        UiFactory::image(f, "GearBox", kCentre, {0, 42}, {38, 38}, Color{1, 1, 1, 0.12f});
    gearBox.cornerRadius = 8.0f;
    hud.gear =
        &label(gearBox.gameObject(), "TextGear", "0", kCentre, {0, 0}, {38, 38}, 28.0f, kAccent);
    hud.kmh = &label(f, "TextKmh", "0", kCentre, {0, 2}, {120, 46}, 44.0f, kWhite);
    label(f, "KmhCaption", "km/h", kCentre, {0, -30}, {90, 18}, 16.0f, kDim);
    hud.rpm = &label(f, "TextRpm", "0 rpm", kCentre, {0, -54}, {100, 20}, 17.0f, kDim);
    hud.mph = &label(f, "TextMph", "0 MPH", kCentre, {0, -76}, {100, 20}, 16.0f, kDim);
    // The needle points right when unturned; the driving display turns it about the dial's centre.
    engine::Image& needle =
        UiFactory::image(f, "Needle", kCentre, {0, 0}, {kNeedleLength, 6}, kAccent);
    auto& nrt = UiFactory::rectOf(needle.gameObject());
    // Same trick as for the marks: -72 / 32 = -2.25 widths puts the pivot at the dial's centre,
    // with the needle starting 72 away from it.
    nrt.pivot = {-kNeedleFrom / kNeedleLength, 0.5f};
    needle.raycastTarget = false;
    // Starts at the 0 rpm mark, 140 degrees, in line with the "0 rpm" text.
    needle.setRotationZ(RaceHud::needleAngle(0.0f));
    hud.needle = &needle.gameObject();
}

void buildInRaceScreen(engine::Scene& scene, game::GameController& gc, RaceHud& hud) {
    engine::Canvas& game = UiFactory::canvas(scene, "GameCanvas", 0);
    // Everything on it hangs from the screen's edges, so on a dense phone its pause button and
    // gauges can grow towards a finger's size.
    game.minReferenceShare = engine::Canvas::kEdgeLayoutShare;
    GameObject& g = game.gameObject();
    // The canvas object itself is kept, so that switching it on or off takes the whole in-race
    // screen with it.
    hud.gameCanvas = &g;
    buildScorePanel(g, hud);
    buildNitroGauge(g, hud);
    buildAnglePanel(g, hud);
    buildPauseButton(g, gc);
    buildTachometer(g, hud);
}

void buildPauseScreen(engine::Scene& scene, game::GameController& gc, RaceHud& hud) {
    GameObject& pausePanel = overlay(scene, "PauseCanvas", "PAUSED", kWhite, {520, 600});
    // The canvas is stored and not the panel: deactivating the panel alone would leave the dimmer
    // over the race.
    hud.pauseCanvas = &pausePanel.transform().parent()->gameObject();
    menuButton(pausePanel, "ButtonContinue", "Continue", {0, 120}, {380, 70}, kAccent)
        .onClick.add(gc, &game::GameController::continueGame);
    menuButton(pausePanel, "ButtonRestart", "Restart", {0, 35}, {380, 70})
        .onClick.add(gc, &game::GameController::restartScene);
    menuButton(pausePanel, "ButtonExitLevel", "Exit to menu", {0, -50}, {380, 70})
        .onClick.add(gc, &game::GameController::exitLevel);
    label(pausePanel, "SmokeCaption", "Tyre smoke", kCentre, {0, -125}, {380, 32}, 26.0f, kDim);
    // The number is the argument passed to SmokeOption on a click, 1 from "On" and 0 from "Off".
    // The pair spans -186 to 186 with a gap of 12 between them, close to the width of the buttons
    // above.
    menuButton(pausePanel, "ButtonSmokeOn", "On", {-96, -185}, {180, 62})
        .onClick.add(gc, &game::GameController::SmokeOption, 1);
    menuButton(pausePanel, "ButtonSmokeOff", "Off", {96, -185}, {180, 62})
        .onClick.add(gc, &game::GameController::SmokeOption, 0);
    // Why the game paused when the player did not ask (empty otherwise).
    hud.pauseReason =
        &label(pausePanel, "TextPauseReason", "", kCentre, {0, -260}, {480, 40}, 26.0f, kAccent);
}

void buildGameOverScreen(engine::Scene& scene, game::GameController& gc, RaceHud& hud) {
    GameObject& overPanel = overlay(scene, "GameOverCanvas", "OFF THE ROAD", kRed, {560, 380});
    hud.gameOverCanvas = &overPanel.transform().parent()->gameObject();
    label(overPanel, "Reason", "The run is lost - no payout.", kCentre, {0, 50}, {500, 34}, 26.0f,
          kDim);
    menuButton(overPanel, "ButtonRestart", "Try again", {0, -40}, {380, 70}, kAccent)
        .onClick.add(gc, &game::GameController::restartScene);
    menuButton(overPanel, "ButtonMenu", "Menu", {0, -125}, {380, 70})
        .onClick.add(gc, &game::GameController::GoMenu);
}

void buildFinishScreen(engine::Scene& scene, game::GameController& gc, RaceHud& hud) {
    GameObject& finishPanel = overlay(scene, "FinishCanvas", "FINISH!", kAccent, {640, 640});
    hud.finishCanvas = &finishPanel.transform().parent()->gameObject();
    // captions, names and the assignments from values further down all share one order. Moving a
    // row means changing all three, or a figure ends up beside the wrong caption.
    const char* captions[] = {"Drift points", "Money earned", "Lifetime drift points", "Balance"};
    const char* names[] = {"TextDriftPointsEarned", "TextMoneyEarned", "TextGlobalDriftPoints",
                           "TextTotalMoney"};
    Text* values[4];
    for (int i = 0; i < 4; ++i) {
        // Four rows, 56 apart, at y = 140, 84, 28 and -28. The last one ends at -50, above the
        // first button, which is centred at -100 and begins at -65.
        const float y = 140.0f - 56.0f * static_cast<float>(i);
        label(finishPanel, std::string("Caption") + std::to_string(i + 1), captions[i], kCentre,
              {-110, y}, {300, 44}, 28.0f, kDim, TextAnchor::MiddleLeft);
        values[i] = &label(finishPanel, names[i], "", kCentre, {150, y}, {240, 44}, 34.0f, kWhite,
                           TextAnchor::MiddleRight);
    }
    // Along the panel's bottom edge: the balance above is not kept when this says so.
    Text& notice =
        label(finishPanel, "TextSaveNotice", "", kCentre, {0, -307}, {600, 24}, 19.0f, kAccent);
    // The label is hidden from the start. The component that holds it sits on the panel, not on
    // the label, so it does not depend on the label's object being active. At -307 and 24 high the
    // label spans -295 to -319: it begins where the replay button ends and stops just inside the
    // panel's edge at -320.
    notice.gameObject().setActive(false);
    finishPanel.addComponent<game::SaveNoticeLabel>().label = &notice;
    hud.driftPointsEarned = values[0];
    hud.moneyEarned = values[1];
    hud.globalDriftPoints = values[2];
    hud.totalMoney = values[3];
    menuButton(finishPanel, "ButtonRestart", "Race again", {0, -100}, {380, 70}, kAccent)
        .onClick.add(gc, &game::GameController::restartScene);
    menuButton(finishPanel, "ButtonMenu", "Menu", {0, -180}, {380, 70})
        .onClick.add(gc, &game::GameController::GoMenu);
    menuButton(finishPanel, "ButtonWatchReplay", "Watch replay", {0, -260}, {380, 70})
        .onClick.add(gc, &game::GameController::watchReplay);
}

}  // namespace

RaceHud RaceHud::build(engine::Scene& scene, game::GameController& gc) {
    // The struct holds plain pointers to objects that live in the scene, so copying it is cheap,
    // but a copy is of use only while those objects exist.
    RaceHud hud;
    buildInRaceScreen(scene, gc, hud);
    buildPauseScreen(scene, gc, hud);
    buildGameOverScreen(scene, gc, hud);
    buildFinishScreen(scene, gc, hud);
    // These pointers are set by the builders above, so this has to come last. The in-race canvas
    // is left active, which makes it the screen a race starts with.
    hud.pauseCanvas->setActive(false);
    hud.gameOverCanvas->setActive(false);
    hud.finishCanvas->setActive(false);
    return hud;
}

}  // namespace content
