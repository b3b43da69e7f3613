/*
 * Builds the menu scene in code: the main menu with its garage, track selection, settings,
 * controls help, the smoke question, the loading screen and the quit dialog. buildMenuScene
 * creates the showroom and the manager components first, then calls one builder per canvas. Each
 * builder lays out its widgets, binds their clicks to the managers and hands over the objects that
 * are shown, hidden or updated later. The garage and track lists are filled in index order and are
 * matched by position, so entries must not be skipped or reordered.
 */
#include "content/menu/MenuScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/ads/AdController.h"
#include "content/base/MenuWidgets.h"
#include "content/car/RaceContent.h"
#include "content/menu/ControlsHelpText.h"
#include "content/menu/ControlsRemapPage.h"
#include "content/menu/DeveloperOverlay.h"
#include "content/menu/DisplaySettingsPage.h"
#include "content/menu/GameLinks.h"
#include "content/menu/GarageChipMarks.h"
#include "content/menu/MenuPaintPanel.h"
#include "content/menu/MenuShowroom.h"
#include "content/menu/ShowroomCameraFit.h"
#include "content/menu/SoundSettingsPage.h"
#include "content/menu/TouchLayoutEditor.h"
#include "content/race/RaceCars.h"
#include "content/track/PracticePad.h"
#include "content/track/TrackMapTexture.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Catalogue.h"
#include "game/core/PrefsKeys.h"
#include "game/core/SaveNoticeLabel.h"
#include "game/menu/GarageBrowser.h"
#include "game/menu/LoadingProgressBar.h"
#include "game/menu/MenuBackNavigation.h"
#include "game/menu/MenuManager.h"
#include "game/menu/PlayerSelector.h"
#include "game/menu/SettingChoice.h"
#include "game/menu/WalletLabel.h"
#include "vehicle/CarBuilder.h"

namespace content {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;
using namespace menuui;

namespace {

// Passed to loadScene by the track cards and by the practice button, so they open the same scene
// and differ only in the track index given to loadLevel.
constexpr int kRaceBuildIndex = 2;

// Car prices against what a run pays (a bot run earns about 700 to 1,900): the second car after
// a couple of runs, the last one after a long career, alongside the tracks' 5,000 to 60,000.
constexpr int32_t kCarPrices[game::kCarCount] = {0, 1500, 3500, 7000, 12000, 20000, 32000, 50000};

std::string priceText(int32_t price) { return "$" + std::to_string(price); }

// ---- set-up figures for the garage's bars --------------------------------------------------

float peakPowerKw(const vehicle::CarSetup& s) {
    // Power is torque times angular speed, rpm * 2 * pi / 60, divided by 1000 for kilowatts: 300
    // Nm at 6000 rpm gives about 188 kW. Only the curve's own points are tried, not the stretches
    // between them, and an empty curve gives 0.
    float best = 0.0f;
    for (const auto& p : s.engine.torqueCurve)
        best = std::max(best, p.torque * p.rpm * 2.0f * 3.14159265f / 60.0f / 1000.0f);
    return best;
}

// One car's bar lengths, as shares of the highest value in the garage. A full weight bar therefore
// marks the heaviest car, not the best one.
struct CarFigures {
    float power = 0, grip = 0, weight = 0;  // 0..1 of the garage's range
};

// Takes two passes, first for the maxima and then for the shares, because no share is known until
// the last car has been seen. The result keeps the order of content.cars, and buildMainMenu reads
// it by car index.
std::vector<CarFigures> carFigures(const RaceContent& content) {
    // Starting at 1 rather than 0 keeps the divisions below valid whatever the set-ups hold. It is
    // also a floor: if no tyre had a peakMu above 1, a car with 0.9 would show a bar of 0.9, not a
    // full one.
    float maxPower = 1, maxGrip = 1, maxMass = 1;
    for (const auto& s : content.cars) {
        maxPower = std::max(maxPower, peakPowerKw(s));
        maxGrip = std::max(maxGrip, s.tyre.peakMu);
        maxMass = std::max(maxMass, s.body.mass);
    }
    std::vector<CarFigures> out;
    for (const auto& s : content.cars)
        out.push_back({peakPowerKw(s) / maxPower, s.tyre.peakMu / maxGrip, s.body.mass / maxMass});
    return out;
}

// Draws one caption, track, fill and value at height y. The figures are fixed set-up data, so the
// bar is sized once here and nothing is kept for later updates.
void bar(GameObject& parent, const std::string& name, const std::string& caption, float share,
         float y, const std::string& value) {
    label(parent, name + "Label", caption, kTopLeft, {20, y}, {110, 30}, 22.0f, kDim,
          TextAnchor::MiddleLeft);
    panel(parent, name + "Back", kTopLeft, {130, y - 7}, {200, 16}, Color(1, 1, 1, 0.15f), 8.0f);
    // A share of 0.6 makes the fill 120 of the track's 200 units wide. A share of 0.02 would give
    // 4 and is raised to 8, so a low value still shows as a visible stub. The upper end is not
    // clamped; carFigures never returns more than 1.
    engine::Image& fill = panel(parent, name, kTopLeft, {130, y - 7},
                                {std::max(8.0f, 200.0f * share), 16}, kAccent, 8.0f);
    (void)fill;
    label(parent, name + "Value", value, kTopLeft, {338, y}, {100, 30}, 20.0f, kDim,
          TextAnchor::MiddleLeft);
}

// ---- main menu with the garage -------------------------------------------------------------

struct MainMenu {
    GameObject* canvas = nullptr;
    GameObject* paintPanel = nullptr;
};

// Fills the menu, garage, browser and chip marks as it goes, so these components must exist before
// the call. The showroom must be built too, since its cars and camera fit are used here.
MainMenu buildMainMenu(engine::Scene& scene, const RaceContent& content, game::MenuManager& menu,
                       game::PlayerSelector& garage, game::MenuBackNavigation& back,
                       const MenuShowroom& room) {
    MainMenu out;
    // The canvas numbers rise with what has to lie on top: 0 here, 10 for track selection and
    // settings, 25 for the smoke question, 30 for controls help, 40 for the quit dialog and 50 for
    // loading.
    GameObject& root = UiFactory::canvas(scene, "MainMenuCanvas", 0).gameObject();
    out.canvas = &root;

    // Top bar: title, money, lifetime points.
    label(root, "Title", "DRIFT ZONES", kTopLeft, {36, -20}, {520, 70}, 54.0f, kAccent,
          TextAnchor::MiddleLeft);
    panel(root, "WalletPanel", kTopRight, {-24, -20}, {330, 96});
    menu.moneyAmount = &label(root, "TextMoney", "$0", kTopRight, {-44, -24}, {290, 46}, 36.0f,
                              kWhite, TextAnchor::MiddleRight);
    menu.totalGDPText = &label(root, "TextGDP", "GDP 0", kTopRight, {-44, -70}, {290, 36}, 24.0f,
                               kDim, TextAnchor::MiddleRight);

    // Under the title, while progress is not being saved (or was restored from a backup).
    engine::Text& notice = label(root, "TextSaveNotice", "", kTopLeft, {36, -104}, {860, 34}, 24.0f,
                                 kAccent, TextAnchor::MiddleLeft);
    notice.gameObject().setActive(false);
    // The component sits on the canvas and is handed the label, which starts hidden, instead of
    // sitting on the label itself.
    root.addComponent<game::SaveNoticeLabel>().label = &notice;

    // Left column: the menu's own buttons.
    Button& play = button(root, "ButtonPlay", "Play", kLeft, {40, 130}, {300, 76}, kAccent, 36.0f);
    play.onClick.add(menu, &game::MenuManager::openLevelSelectCanvas);
    button(root, "ButtonSettings", "Settings", kLeft, {40, 40}, {300, 64})
        .onClick.add(menu, &game::MenuManager::openSettingsCanvas);
    // The open and close buttons share one place and size, so only one of them may be active at a
    // time. The scene starts with the paint panel closed and therefore with the close button
    // hidden; the menu gets both so that it can swap them.
    engine::GameObject& openPaints =
        button(root, "ButtonOpenPaints", "Paint", kLeft, {40, -40}, {300, 64}).gameObject();
    engine::GameObject& collapsePaint =
        button(root, "ButtonCollapsePaint", "Close paint", kLeft, {40, -40}, {300, 64})
            .gameObject();
    openPaints.getComponent<Button>()->onClick.add(menu, &game::MenuManager::openPaintMenu);
    collapsePaint.getComponent<Button>()->onClick.add(menu, &game::MenuManager::closePaintMenu);
    collapsePaint.setActive(false);
    // This only asks: the click goes to the back navigation, whose dialog has the Yes and No
    // buttons. The dialog itself is built later, which is fine because the click can come only
    // after the scene is complete.
    button(root, "ButtonExit", "Quit", kLeft, {40, -120}, {300, 64})
        .onClick.add(back, &game::MenuBackNavigation::askQuit);
    menu.buttonOpenPaints = &openPaints;
    menu.buttonCollapsePaint = &collapsePaint;

    // Garage, right of the car: one group per car with its name, bars, price and buttons.
    auto& browser = root.addComponent<game::GarageBrowser>();
    browser.garage = &garage;
    // Tracks are raced with the chosen car, so that is the car behind the track selection.
    play.onClick.add(browser, &game::GarageBrowser::showChosen);
    // The arrows stand just outside the chip strip. Chip centres run from -157.5 to 157.5 in steps
    // of 45, so the last chip ends at 177.5, and the right arrow, centred on 215 and 64 wide,
    // begins at 183.
    button(root, "ButtonPrevCar", "<", kBottom, {-215, 30}, {64, 40}, kButton, 30.0f)
        .onClick.add(browser, &game::GarageBrowser::previousCar);
    button(root, "ButtonNextCar", ">", kBottom, {215, 30}, {64, 40}, kButton, 30.0f)
        .onClick.add(browser, &game::GarageBrowser::nextCar);

    // Worked out once for the whole garage, since each car's bars depend on the maxima over all
    // cars.
    const std::vector<CarFigures> figures = carFigures(content);
    auto& chipMarks = root.addComponent<GarageChipMarks>();
    for (int i = 0; i < RaceContent::kCars; ++i) {
        const std::string n = std::to_string(i + 1);
        const vehicle::CarSetup& setup = content.cars[static_cast<size_t>(i)];

        // The strip of car chips at the bottom: view any car, owned or not.
        Button& view =
            button(root, "ButtonViewCar" + n, n, kBottom,
                   {-157.5f + 45.0f * static_cast<float>(i), 30}, {40, 40}, kButton, 22.0f);
        // The bound argument is the 0-based index, while object names and captions use the 1-based
        // number n: ButtonViewCar3 views car 2.
        view.onClick.add(garage, &game::PlayerSelector::ViewCar, i);
        // Must run once per car in loop order, because GarageChipMarks takes the position in this
        // list as the car index when it reads the store.
        chipMarks.chips.push_back(GarageChipMarks::mark(view));

        // The car groups are stacked on the same spot, so only one may be active at a time; the
        // end of the loop leaves just the first one on.
        GameObject& group = panel(root, "CarUi" + n, kRight, {-24, -20}, {450, 330}).gameObject();
        label(group, "CarName", setup.name, kTopLeft, {20, -16}, {410, 50}, 38.0f, kWhite,
              TextAnchor::MiddleLeft);
        label(group, "CarNumber", "Car " + n + " of " + std::to_string(game::kCarCount), kTopLeft,
              {20, -62}, {410, 28}, 20.0f, kDim, TextAnchor::MiddleLeft);
        const CarFigures& f = figures[static_cast<size_t>(i)];
        bar(group, "BarPower", "Power", f.power, -110,
            std::to_string(static_cast<int>(std::lround(peakPowerKw(setup)))) + " kW");
        // The buffer holds 15 characters and the terminator; snprintf cuts anything longer instead
        // of writing past the end. Two decimals keep close grip values apart, where the rounding
        // used for power and weight would hide the difference.
        char grip[16];
        std::snprintf(grip, sizeof grip, "%.2f", static_cast<double>(setup.tyre.peakMu));
        bar(group, "BarGrip", "Grip", f.grip, -150, grip);
        bar(group, "BarWeight", "Weight", f.weight, -190,
            std::to_string(static_cast<int>(std::lround(setup.body.mass))) + " kg");

        // The price rides on its buy button, so an owned car (whose buy button the garage hides
        // every frame) never shows a price, also on later visits.
        Button& buy = button(group, "ButtonBuyCar" + n, "", kBottom, {0, 16}, {410, 56}, kGreen);
        label(buy.gameObject(), "BuyCaption", "Buy", kLeft, {20, 0}, {150, 50}, 28.0f,
              Color(0.1f, 0.1f, 0.1f, 1.0f), TextAnchor::MiddleLeft);
        engine::Text& price = label(
            buy.gameObject(), "TextCarPrice" + n, i == 0 ? "" : priceText(kCarPrices[i]), kRight,
            {-20, 0}, {220, 50}, 30.0f, Color(0.1f, 0.1f, 0.1f, 1.0f), TextAnchor::MiddleRight);
        // Lies exactly where the buy button does, so a car should show either its price or its
        // drive button, not both.
        Button& select = button(group, "ButtonSelectCar" + n, "Drive this car", kBottom, {0, 16},
                                {410, 56}, kAccent, 28.0f);
        select.onClick.add(garage, &game::PlayerSelector::Select, i);
        // Relies on the button factory naming the caption child "Text"; GarageChipMarks::mark
        // looks for the same name. One caption is added per car, in car order.
        browser.selectCaptions.emplace_back(
            select.gameObject().findChild("Text")->getComponent<engine::Text>());
        // Starting state before the garage has looked at the store: the first car is free, so it
        // has no price or buy button and can be driven, while the others begin locked with their
        // drive button both hidden and disabled.
        if (i == 0) {
            price.gameObject().setActive(false);
            buy.gameObject().setActive(false);
        } else {
            select.interactable = false;
            select.gameObject().setActive(false);
        }
        // One purchase method per car, looked up by car index. Entry 0 is null because the first
        // car is not for sale, and the check below then leaves its buy button without a listener.
        // A new car needs an entry here as well as a price in kCarPrices.
        static void (game::PlayerSelector::*const buyOps[game::kCarCount])() = {
            nullptr,
            &game::PlayerSelector::buyCar02,
            &game::PlayerSelector::buyCar03,
            &game::PlayerSelector::buyCar04,
            &game::PlayerSelector::buyCar05,
            &game::PlayerSelector::buyCar06,
            &game::PlayerSelector::buyCar07,
            &game::PlayerSelector::buyCar08};
        if (buyOps[i]) buy.onClick.add(garage, buyOps[i]);

        // The template is the race's own car, dressed in the same shared paint.
        const CarBodyStyle style = content.bodies[static_cast<size_t>(i)];
        // The set-up, style and index are captured by value. Although `setup` is a reference here,
        // the closure holds its own copy, so it can build the car later without depending on
        // `content` or on this loop's variables.
        garage.carsListPrefabs.emplace_back([setup, style, i](GameObject& car) {
            vehicle::CarBuilder::build(car, setup);
            RaceCars::dress(car, i, setup, style);
        });
        // These lists run in parallel: entry i in each belongs to car i. The first car's hidden
        // price and buy button are added too, since leaving them out would shift every later car
        // by one.
        garage.carsPricesText.push_back(&price);
        garage.carsPrices.push_back(kCarPrices[i]);
        garage.carsButtons.push_back(&select);
        garage.buyCarsButtons.push_back(&buy);
        // The same button as in carsButtons: one object fills both roles, so changes made through
        // either list act on the same widget.
        garage.playedCarButton.push_back(&select);
        garage.uiCars.push_back(room.cars[static_cast<size_t>(i)]);
        garage.carsUI.push_back(&group);
        // As the scene holds them: car 1 on show, the garage opens on the chosen car.
        room.cars[static_cast<size_t>(i)]->setActive(i == 0);
        group.setActive(i == 0);
    }

    // The paint panel (its colour controls join it from the paint subsystem).
    GameObject& paint =
        panel(root, "PaintPanel", kRight, {-24, -20}, {450, 460}, Color(0.07f, 0.08f, 0.11f, 1.0f))
            .gameObject();
    // The panel takes the same anchor and offset as the car groups but is taller, 460 against 330,
    // and fully opaque, so a group behind it does not show through.
    label(paint, "PaintTitle", "Paint", kTop, {0, -10}, {400, 44}, 32.0f);
    buildPaintControls(paint, DeveloperOverlay::build(scene));
    out.paintPanel = &paint;
    // The car turns in what these leave free.
    if (ShowroomCameraFit* fit = room.cameraFit) {
        // Looks a widget up by object name and gives null if there is none or it has no rectangle.
        auto rectNamed = [&root](const std::string& name) -> engine::RectTransform* {
            engine::Transform* t = root.transform().find(name);
            return t ? t->gameObject().getComponent<engine::RectTransform>() : nullptr;
        };
        // A name that is not found is left out without any error. Renaming a button or panel above
        // therefore needs the same change in the lists below, or the camera fit stops counting it.
        auto add = [&](std::vector<engine::Ref<engine::RectTransform>>& side,
                       const std::string& name) {
            if (engine::RectTransform* r = rectNamed(name)) side.emplace_back(r);
        };
        for (const char* n : {"ButtonPlay", "ButtonSettings", "ButtonOpenPaints",
                              "ButtonCollapsePaint", "ButtonExit"})
            add(fit->left, n);
        for (const char* n : {"Title", "WalletPanel"}) add(fit->top, n);
        for (const char* n : {"ButtonPrevCar", "ButtonNextCar"}) add(fit->bottom, n);
        // Counts from 1 to kCars because the names carry the 1-based car number. Each car's group
        // is listed, though only one of them is on show at a time.
        for (int i = 1; i <= RaceContent::kCars; ++i) {
            add(fit->bottom, "ButtonViewCar" + std::to_string(i));
            add(fit->right, "CarUi" + std::to_string(i));
        }
        add(fit->right, "PaintPanel");
    }
    // The menu gets the panel to show and hide along with the two paint buttons, and it starts
    // hidden to match the hidden close button.
    menu.colorsUi = &paint;
    paint.setActive(false);
    return out;
}

// ---- track selection -------------------------------------------------------------------------

GameObject& buildTrackSelect(engine::Scene& scene, const RaceContent& content,
                             game::MenuManager& menu) {
    GameObject& root = UiFactory::canvas(scene, "LevelSelectCanvas", 10).gameObject();
    dimmer(root, 0.55f);
    label(root, "Title", "Choose a track", kTop, {0, -24}, {900, 70}, 50.0f, kWhite);
    // The wallet component updates its own label on this canvas; the main menu's money text is a
    // separate label held by the menu.
    root.addComponent<game::WalletLabel>().label =
        &label(root, "TextMoneyTracks", "$0", kTop, {0, -94}, {400, 36}, 28.0f, kDim);
    button(root, "ButtonBack", "Back", kTopLeft, {24, -24}, {160, 60})
        .onClick.add(menu, &game::MenuManager::goMainMenuCanvas);
    // The practice pad (track index 7): always open, nothing to win, a place to learn the slide.
    Button& practice = button(root, "ButtonPractice", content.practice.name, kTopRight, {-24, -24},
                              {240, 60}, kGreen);
    // A start button needs both listeners: one passes the track index, the other opens the race
    // scene. The track is registered first, here and on the cards below.
    practice.onClick.add(menu, &game::MenuManager::loadLevel, PracticePad::kTrackIndex);
    practice.onClick.add(menu, &game::MenuManager::loadScene, kRaceBuildIndex);
    // Purchase methods for the second track onwards, so track index t uses entry t - 1. The first
    // track has none, and the six entries cover track indices 1 to 6.
    static void (game::MenuManager::*const buyOps[6])() = {
        &game::MenuManager::buyTrack02, &game::MenuManager::buyTrack03,
        &game::MenuManager::buyTrack04, &game::MenuManager::buyTrack05,
        &game::MenuManager::buyTrack06, &game::MenuManager::buyTrack07};

    const float cardW = 170.0f, gap = 10.0f;
    // Centre of the first card, chosen so that the row is centred on the screen. Seven tracks take
    // 7 * 170 + 6 * 10 = 1250 units, so the first centre is -625 + 85 = -540, and steps of 180
    // bring the last to 540.
    const float x0 =
        -0.5f * (RaceContent::kTracks * cardW + (RaceContent::kTracks - 1) * gap) + 0.5f * cardW;
    for (int t = 0; t < RaceContent::kTracks; ++t) {
        const std::string n = std::to_string(t + 1);
        const TrackData& track = *content.tracks[static_cast<size_t>(t)];
        GameObject& card =
            panel(root, "TrackCard" + n, kCentre, {x0 + static_cast<float>(t) * (cardW + gap), -20},
                  {cardW, 440}, kCard, 16.0f)
                .gameObject();
        label(card, "TrackName", track.name, kTop, {0, -10}, {cardW - 10, 40}, 22.0f);
        engine::Image& map = UiFactory::image(card, "TrackMap", kTop, {0, -56}, {150, 150});
        // The map is drawn once while the menu is built, at 150 by 150 to match the size of the
        // image that shows it.
        map.texture = TrackMapTexture::draw(track.centerLine(), 150, 150,
                                            Color(0.92f, 0.93f, 0.95f), kAccent);
        // Added for every track, the first included, so bestLevels is indexed by the track index
        // itself.
        menu.bestLevels.push_back(&label(card, "TextBestTrack" + n, "Best: 0 DP", kTop, {0, -214},
                                         {cardW - 10, 32}, 20.0f, kDim));
        Button& drive =
            button(card, "ButtonTrack" + n, "Drive", kBottom, {0, 80}, {150, 56}, kAccent, 28.0f);
        drive.onClick.add(menu, &game::MenuManager::loadLevel, t);
        drive.onClick.add(menu, &game::MenuManager::loadScene, kRaceBuildIndex);
        // The first track is always open and has no buy button or unlock label. The three lists
        // filled below therefore start at the second track: track index 2 has its best score in
        // bestLevels[2] but its buttons in lvlUnblock[1] and lvlBuyButton[1].
        if (t == 0) continue;
        // Other tracks start locked; the drive button is handed to the menu through lvlUnblock so
        // that it can be enabled.
        drive.interactable = false;
        Button& buy =
            button(card, "ButtonBuyTrack" + n, priceText(game::MenuManager::kTrackPrices[t - 1]),
                   kBottom, {0, 14}, {150, 56}, kGreen, 26.0f);
        buy.onClick.add(menu, buyOps[t - 1]);
        engine::Text& unlock = label(card, "TextUnlock" + n, "unlock", kTop, {0, -252},
                                     {cardW - 10, 30}, 22.0f, kGreen);
        unlock.gameObject().setActive(false);
        menu.lvlUnblock.push_back(&drive);
        menu.lvlBuyButton.push_back(&buy);
        menu.textUnlock.push_back(&unlock.gameObject());
    }
    return root;
}

// ---- settings and the controls page -------------------------------------------------------------

GameObject& buildSettings(engine::Scene& scene, game::MenuManager& menu,
                          game::MenuBackNavigation& back) {
    // Besides its own rows, this builds the remap, touch layout, sound and display pages, because
    // the buttons that open them and their entries in the back navigation are bound here.
    GameObject& root = UiFactory::canvas(scene, "SettingsCanvas", 10).gameObject();
    dimmer(root, 0.55f);
    GameObject& p = panel(root, "SettingsPanel", kCentre, {0, -20}, {760, 600}).gameObject();
    label(p, "Title", "Settings", kTop, {0, -18}, {600, 64}, 48.0f);
    button(root, "ButtonBack", "Back", kTopLeft, {24, -24}, {160, 60})
        .onClick.add(menu, &game::MenuManager::goMainMenuCanvas);

    // Each row: a caption and a button per value; the stored value's button is highlighted.
    auto row = [&](const std::string& name, const std::string& caption, float y, const char* key,
                   int32_t defaultValue, bool otherValuesShowFirst,
                   std::vector<std::pair<std::string, int32_t>> buttons,
                   const std::vector<std::string>& captions) -> std::vector<Button*> {
        // `buttons` holds object name and value pairs, and `captions` must have at least as many
        // entries, since both are read with the same index. The row only lays out and highlights;
        // it adds no click listeners, so the caller wires the returned buttons.
        label(p, name + "Label", caption, kTopLeft, {40, y}, {260, 40}, 28.0f, kDim,
              TextAnchor::MiddleLeft);
        // Each row adds its own SettingChoice to the same panel, so the panel carries several and
        // a plain lookup by type would not tell them apart.
        auto& choice = p.addComponent<game::SettingChoice>();
        choice.key = key;
        choice.defaultValue = defaultValue;
        choice.otherValuesShowFirst = otherValuesShowFirst;
        std::vector<Button*> out;
        // Sized to stay inside the 760-wide panel. Three buttons of 140 start at 300, 450 and 600
        // and end at 740; two of 200 start at 300 and 510 and end at 710.
        const float w = buttons.size() == 3 ? 140.0f : 200.0f;
        for (size_t b = 0; b < buttons.size(); ++b) {
            const float x = 300.0f + static_cast<float>(b) * (w + 10.0f);
            Button& btn = button(p, buttons[b].first, captions[b], kTopLeft, {x, y + 6}, {w, 56});
            choice.options.push_back({&btn, buttons[b].second});
            out.push_back(&btn);
        }
        return out;
    };
    auto controls =
        row("Controls", "Touch controls", -100, game::keys::kMobileControls, 0, true,
            {{"ButtonControlsArrows", 1}, {"ButtonControlsSteering", 2}}, {"Arrows", "Wheel"});
    // The numbers passed on click repeat the option values given to the row above. They must stay
    // equal, or the highlight would not match the button that was pressed. The default 0 is
    // neither 1 nor 2, which is why this row alone sets otherValuesShowFirst.
    controls[0]->onClick.add(menu, &game::MenuManager::mobileInputControls, 1);
    controls[1]->onClick.add(menu, &game::MenuManager::mobileInputControls, 2);

    auto smoke = row("Smoke", "Tyre smoke", -170, game::keys::kSmoke, 0, false,
                     {{"ButtonSmokeOn", 1}, {"ButtonSmokeOff", 0}}, {"On", "Off"});
    // The button order is On, Off, so the first button passes 1 and the second 0. The row's
    // default of 0 is the Off value.
    smoke[0]->onClick.add(menu, &game::MenuManager::SmokeOption, 1);
    smoke[1]->onClick.add(menu, &game::MenuManager::SmokeOption, 0);

    // Drift assist helps on/off steering (keys, arrows) hold a slide; absent reads as normal.
    auto assist = row("Assist", "Drift assist", -240, game::keys::kDriftAssist,
                      game::keys::kDriftAssistNormal, false,
                      {{"ButtonAssistOff", game::keys::kDriftAssistOff},
                       {"ButtonAssistNormal", game::keys::kDriftAssistNormal},
                       {"ButtonAssistStrong", game::keys::kDriftAssistStrong}},
                      {"Off", "Normal", "Strong"});
    // Picks the component that the Assist row has just added, which is the last one on the panel
    // at this point. This must stay ahead of the Ghost row, whose own component would otherwise be
    // the last.
    auto* assistChoice = p.getComponents<game::SettingChoice>().back();
    // These clicks go to the row's SettingChoice and not to the menu. The value is read back from
    // its options, so the three constants are written only once, in the row call.
    for (size_t b = 0; b < assist.size(); ++b)
        assist[b]->onClick.add(*assistChoice, &game::SettingChoice::choose,
                               assistChoice->options[b].value);

    // The ghost of the best recorded run of the track and car; absent reads as on.
    auto ghost = row("Ghost", "Ghost car", -310, game::keys::kGhost, 1, false,
                     {{"ButtonGhostOn", 1}, {"ButtonGhostOff", 0}}, {"On", "Off"});
    // Same order as for smoke: the first button is On and passes 1. Here the default is 1, so the
    // two rows differ in what they show before anything is stored.
    ghost[0]->onClick.add(menu, &game::MenuManager::GhostOption, 1);
    ghost[1]->onClick.add(menu, &game::MenuManager::GhostOption, 0);

    // The pages and links below, three to a row.
    const float cols[3] = {30.0f, 270.0f, 510.0f};
    // Cells of 220 in columns 240 apart leave gaps of 20 and a margin of 30 on both sides of the
    // 760-wide panel. Rows are 70 apart for a height of 60.
    const engine::Vec2 cell{220, 60};
    button(p, "ButtonAdsSettings", "Ads settings", kTopLeft, {cols[0], -385}, cell)
        .onClick.add(menu, &game::MenuManager::buttonOpenAdsSettings);
    button(p, "ButtonControlsHelp", "Controls", kTopLeft, {cols[1], -385}, cell)
        .onClick.add(back, &game::MenuBackNavigation::openControlsHelp);
    button(p, "ButtonMenuPrivacyPolicy", "Privacy policy", kTopLeft, {cols[0], -525}, cell)
        .onClick.add(menu, &game::MenuManager::urlManager, std::string(links::kPrivacyPolicy));
    // Keys and pad buttons live in a file beside saved progress.
    const std::string& store = engine::Prefs::current().filePath();
    // Keeps what stands before the last slash: "/data/save/prefs" would give "/data/save". An
    // empty path gives an empty directory, which is passed on to both pages as it is.
    const std::string dataDir =
        store.empty() ? std::string() : store.substr(0, store.find_last_of('/'));
    // The pages are built once with the menu and only opened by their buttons, so one object
    // serves the button, the close listener and the back navigation.
    ControlsRemapPage& remap = ControlsRemapPage::build(scene, dataDir);
    button(p, "ButtonRemapControls", "Keys and pad", kTopLeft, {cols[2], -385}, cell)
        .onClick.add(remap, &ControlsRemapPage::open);
    TouchLayoutEditor& layoutEditor = TouchLayoutEditor::build(scene, dataDir);
    button(p, "ButtonTouchLayout", "Touch layout", kTopLeft, {cols[0], -455}, cell)
        .onClick.add(layoutEditor, &TouchLayoutEditor::open);
    SoundSettingsPage& sound = SoundSettingsPage::build(scene);
    button(p, "ButtonSoundSettings", "Sound", kTopLeft, {cols[1], -455}, cell)
        .onClick.add(sound, &SoundSettingsPage::open);
    DisplaySettingsPage& display = DisplaySettingsPage::build(scene);
    button(p, "ButtonDisplaySettings", "Display", kTopLeft, {cols[2], -455}, cell)
        .onClick.add(display, &DisplaySettingsPage::open);
    // Back on these pages does what their own Back and Done buttons do.
    engine::ClickEvent closeRemap;
    // Each page opened from the buttons above needs an entry like this one, or the back navigation
    // would not know how to close it. The event is moved into addPage, so the local one must not
    // be used afterwards.
    closeRemap.add(remap, &ControlsRemapPage::close);
    back.addPage(remap.gameObject(), std::move(closeRemap));
    engine::ClickEvent closeEditor;
    // The layout editor is left through done(), unlike the other three pages, which use close().
    closeEditor.add(layoutEditor, &TouchLayoutEditor::done);
    back.addPage(layoutEditor.gameObject(), std::move(closeEditor));
    engine::ClickEvent closeSound;
    closeSound.add(sound, &SoundSettingsPage::close);
    back.addPage(sound.gameObject(), std::move(closeSound));
    engine::ClickEvent closeDisplay;
    closeDisplay.add(display, &DisplaySettingsPage::close);
    back.addPage(display.gameObject(), std::move(closeDisplay));
    return root;
}

// Opened and closed by the back navigation, not by the menu manager, so that the settings canvas
// can stay underneath.
GameObject& buildControlsHelp(engine::Scene& scene, game::MenuBackNavigation& back) {
    GameObject& root = UiFactory::canvas(scene, "ControlsHelpCanvas", 30).gameObject();
    // Opaque: a page over the settings, whose Back button would show through beside its own.
    dimmer(root, 1.0f);
    GameObject& p =
        panel(root, "ControlsPanel", kCentre, {0, 0}, {1100, 600}, Color(0.07f, 0.08f, 0.11f, 1.0f))
            .gameObject();
    label(p, "Title", "Controls", kTop, {0, -16}, {600, 60}, 46.0f);
    // The keyboard and controller columns follow the bindings (written when the page opens).
    const struct {
        const char* name;
        const char* title;
        const char* lines;
    } columns[] = {
        {"KeyboardHelp", "Keyboard", ""},
        {"GamepadHelp", "Gamepad", ""},
        {"TouchHelp", "Touch",
         "GAS and BRAKE pedals\nArrows or wheel steer\n(set in Settings)\nHAND  handbrake\n"
         "NITRO  nitro\nII  pause"},
    };
    // Filled in column order, so 0 is the keyboard, 1 the gamepad and 2 touch. Reordering
    // `columns` would hand the wrong labels to ControlsHelpText below.
    engine::Text* texts[3] = {};
    for (int c = 0; c < 3; ++c) {
        // Column centres fall at -350, 0 and 350; with texts 330 wide that leaves 20 between
        // neighbours.
        const float x = -350.0f + 350.0f * static_cast<float>(c);
        label(p, std::string(columns[c].name) + "Title", columns[c].title, kTop, {x, -100},
              {320, 40}, 30.0f, kAccent);
        engine::Text& t = label(p, columns[c].name, columns[c].lines, kTop, {x, -150}, {330, 360},
                                22.0f, kWhite, TextAnchor::UpperCenter);
        t.lineSpacing = 1.3f;
        texts[c] = &t;
    }
    // Only the first two labels are handed over. The touch column keeps the fixed text from the
    // table above, so a change to the touch controls has to be written there.
    auto& helpText = root.addComponent<ControlsHelpText>();
    helpText.keyboard = texts[0];
    helpText.gamepad = texts[1];
    button(p, "ButtonCloseControlsHelp", "Back", kBottom, {0, 24}, {220, 60})
        .onClick.add(back, &game::MenuBackNavigation::closeControlsHelp);
    // Hidden here because the closing loop in buildMenuScene covers only the menu manager's
    // canvases, not those of the back navigation.
    root.setActive(false);
    return root;
}

// ---- one-time question, loading, quit ---------------------------------------------------------

GameObject& buildSmokeQuestion(engine::Scene& scene, game::MenuManager& menu) {
    // Both answers go to SmokeOptionCanvas, not to SmokeOption as in settings, but with the same
    // values: 1 for yes and 0 for no. The canvas is left active here and switched off at the end
    // of buildMenuScene.
    GameObject& root = UiFactory::canvas(scene, "SmokeCanvas", 25).gameObject();
    dimmer(root, 0.6f);
    GameObject& p = panel(root, "SmokePanel", kCentre, {0, 0}, {720, 330}, kDialog).gameObject();
    label(p, "Question", "Show tyre smoke?", kTop, {0, -30}, {640, 64}, 44.0f);
    label(p, "Hint",
          "Smoke looks great; off runs smoother on slow phones.\nChange it any time in Settings.",
          kTop, {0, -110}, {640, 70}, 22.0f, kDim);
    button(p, "ButtonSmokeYes", "Yes", kBottom, {-150, 36}, {240, 70}, kAccent, 32.0f)
        .onClick.add(menu, &game::MenuManager::SmokeOptionCanvas, 1);
    button(p, "ButtonSmokeNo", "No", kBottom, {150, 36}, {240, 70}, kButton, 32.0f)
        .onClick.add(menu, &game::MenuManager::SmokeOptionCanvas, 0);
    return root;
}

GameObject& buildLoading(engine::Scene& scene, game::MenuManager& menu) {
    GameObject& root = UiFactory::canvas(scene, "LoadingCanvas", 50).gameObject();
    engine::Image& back = dimmer(root, 1.0f);
    // Replaces the dimmer's colour with an opaque dark one, so nothing of the menu shows behind
    // the progress bar.
    back.color = Color(0.05f, 0.06f, 0.08f, 1.0f);
    label(root, "LoadingTitle", "Loading...", kCentre, {0, 80}, {600, 70}, 48.0f);
    panel(root, "ProgressBack", kCentre, {0, 0}, {600, 28}, Color(1, 1, 1, 0.15f), 14.0f);
    engine::Image& fill = panel(root, "ProgressFill", kCentre, {-300, 0}, {0, 28}, kAccent, 14.0f);
    engine::RectTransform& fr = UiFactory::rectOf(fill.gameObject());
    // With the pivot on its left edge, the fill stays at -300, the left end of the 600-wide track,
    // and grows to the right: at half progress it is 300 wide and reaches 0. A centred pivot would
    // make it spread both ways from that end.
    fr.pivot = {0.0f, 0.5f};
    engine::Text& pct =
        label(root, "TextLoadingPercent", "0 %", kCentre, {0, -50}, {300, 40}, 26.0f, kDim);
    auto& progress = root.addComponent<game::LoadingProgressBar>();
    progress.menu = &menu;
    progress.fill = &fr;
    progress.percent = &pct;
    // Must equal the width of ProgressBack, or a full bar would stop short of the track's end or
    // run past it.
    progress.fullWidth = 600.0f;
    return root;
}

GameObject& buildQuitDialog(engine::Scene& scene, game::MenuBackNavigation& back) {
    GameObject& root = UiFactory::canvas(scene, "QuitDialog", 40).gameObject();
    dimmer(root, 0.6f);
    GameObject& p = panel(root, "QuitPanel", kCentre, {0, 0}, {560, 280}, kDialog).gameObject();
    label(p, "Question", "Quit?", kTop, {0, -36}, {500, 70}, 52.0f);
    // The accent colour is on No, so the button that stays in the game stands out, not the one
    // that leaves it.
    button(p, "ButtonQuitYes", "Yes", kBottom, {-120, 40}, {200, 70}, kButton, 32.0f)
        .onClick.add(back, &game::MenuBackNavigation::quitYes);
    button(p, "ButtonQuitNo", "No", kBottom, {120, 40}, {200, 70}, kAccent, 32.0f)
        .onClick.add(back, &game::MenuBackNavigation::quitNo);
    // Hidden here for the same reason as the controls help: the back navigation owns it, and
    // buildMenuScene does not switch it off.
    root.setActive(false);
    return root;
}

}  // namespace

// The order matters: the showroom comes before the main menu, which uses its cars and camera fit,
// and the managers come before the canvases, whose buttons bind to them. The canvases are then
// handed to the manager that shows them.
void buildMenuScene(engine::Scene& scene, const RaceContent& content) {
    placeAdController(scene);
    const MenuShowroom room = MenuShowroom::build(scene, content);

    GameObject& managers = scene.createObject("MenuManager");
    auto& menu = managers.addComponent<game::MenuManager>();
    auto& garage = scene.createObject("PlayerSelector").addComponent<game::PlayerSelector>();
    auto& back = scene.createObject("MenuBackNavigation").addComponent<game::MenuBackNavigation>();
    // The back navigation works along with the menu manager, so it gets its reference before any
    // button is bound to either of them.
    back.menu = &menu;

    const MainMenu main = buildMainMenu(scene, content, menu, garage, back, room);
    menu.mainMenuCanvas = main.canvas;
    menu.levelSelectCanvas = &buildTrackSelect(scene, content, menu);
    menu.settingsMenuCanvas = &buildSettings(scene, menu, back);
    // The help page and the quit dialog go to the back navigation, the other canvases to the menu.
    // Buttons built earlier already call openControlsHelp and askQuit, but these fields are set
    // before a click can arrive.
    back.controlsHelpCanvas = &buildControlsHelp(scene, back);
    menu.smokeCanvas = &buildSmokeQuestion(scene, menu);
    menu.loadingCanvas = &buildLoading(scene, menu);
    back.quitDialog = &buildQuitDialog(scene, back);
    // As the scene holds them until the menu's first frame decides: the main menu alone.
    for (GameObject* c : {menu.levelSelectCanvas.get(), menu.settingsMenuCanvas.get(),
                          menu.smokeCanvas.get(), menu.loadingCanvas.get()})
        c->setActive(false);
}

}  // namespace content
