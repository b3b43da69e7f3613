/*
 * Adds the feedback widgets to screens that already exist: it takes a filled RaceHud, hangs new
 * panels, labels and bars on its game and finish canvases, and stores pointers to them in a
 * RaceFeedback component on an object of its own. RaceHud::build therefore has to run first, and
 * the object names it gives matter, because the tachometer is looked up by name. The full widths
 * and heights of the bars are stored next to the bars themselves, so layout and scaling work from
 * the same numbers.
 */
#include "content/race/RaceFeedbackHud.h"

#include <string>

#include "content/race/FeedbackMotion.h"
#include "content/race/RaceFeedback.h"
#include "content/race/RaceHud.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/race/GameController.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;

namespace {

const Color kBackdrop{0.04f, 0.05f, 0.07f, 0.72f};
const Color kRim{1.0f, 1.0f, 1.0f, 0.28f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kDim{0.78f, 0.8f, 0.84f, 1.0f};
const Color kAccent{1.0f, 0.48f, 0.07f, 1.0f};
// Tier colours, mild to wild (the pop-up takes the same).
const Color kTier[4] = {motion::tierColour(1), motion::tierColour(2), motion::tierColour(3),
                        motion::tierColour(4)};

Text& label(GameObject& parent, const std::string& name, const std::string& text, Vec2 anchor,
            Vec2 position, Vec2 size, float fontSize, const Color& color,
            TextAnchor align = TextAnchor::MiddleCenter) {
    Text& t = UiFactory::text(parent, name, text, anchor, position, size, fontSize, align);
    t.color = color;
    t.wrap = false;
    return t;
}

// A dark panel with a light rim, readable on a bright sky and on a night one.
Image& panel(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    // The rim is the outer image and the fill lies centred in it, 4 units smaller each way, so 2
    // units of rim show on every side; the fill's corner radius is 2 less to match. A 420 by 58
    // panel gets a 416 by 54 fill. The rim is what is returned, so its object is the one callers
    // hide and hang labels on.
    Image& rim = UiFactory::image(parent, name, anchor, position, size, kRim);
    rim.cornerRadius = 14.0f;
    rim.raycastTarget = false;
    Image& fill = UiFactory::image(rim.gameObject(), "Fill", {0.5f, 0.5f}, {0, 0},
                                   {size.x - 4.0f, size.y - 4.0f}, kBackdrop);
    fill.cornerRadius = 12.0f;
    fill.raycastTarget = false;
    return rim;
}

}  // namespace

RaceFeedback& RaceFeedbackHud::build(engine::Scene& scene, const RaceHud& hud,
                                     game::GameController& controller) {
    // gameCanvas and finishCanvas must be set by now, as both are dereferenced in this method. The
    // run money and the tachometer are optional: when one is absent, its field in fb is not
    // assigned.
    GameObject& g = *hud.gameCanvas;
    GameObject& holder = scene.createObject("RaceFeedback");
    RaceFeedback& fb = holder.addComponent<RaceFeedback>();
    fb.controller = &controller;
    fb.finishCanvas = hud.finishCanvas;
    if (hud.runMoney) fb.runMoney = &hud.runMoney->gameObject();
    // The name has to match the one RaceHud.cpp gives the dial; after a rename on one side the
    // field would stay unassigned without any error.
    if (engine::Transform* tach = g.transform().find("Tachometer"))
        fb.tachometer = &tach->gameObject();

    // Track name, bottom centre between the control sets, for the first seconds (the top of the
    // screen holds the score, the angle and the first race's controls hint).
    Image& name = panel(g, "TextTrackName", {0.5f, 0.0f}, {0, RaceFeedback::kPopupY}, {420, 58});
    fb.trackName = &name.gameObject();
    fb.trackNameText =
        &label(name.gameObject(), "Name", "", {0.5f, 0.5f}, {0, 0}, {400, 50}, 34.0f, kWhite);

    // Zone banner, at the bottom edge between the control sets; the zone's points so far stand
    // over it, outlined on the scene.
    Image& banner = panel(g, "ZoneBanner", {0.5f, 0.0f}, {0, RaceFeedback::kBannerY}, {360, 52});
    fb.zoneBanner = &banner.gameObject();
    fb.zoneBannerText = &label(banner.gameObject(), "Label", "DRIFT ZONE 1/1", {0.5f, 0.5f}, {0, 0},
                               {340, 46}, 30.0f, kAccent);
    // A child of the banner, anchored to its top edge and raised by 22, so it moves and hides
    // together with the banner.
    Text& total = label(banner.gameObject(), "ZoneTotal", "+0", {0.5f, 1.0f}, {0, 22}, {340, 36},
                        28.0f, kWhite);
    total.outline = 2.0f;
    fb.zoneTotalText = &total;

    // Drift pop-up over the car: no panel, outlined text in the tier's colour. The chain of
    // drifts that follow each other in a zone over it.
    Image& popup =
        panel(g, "DriftPopup", {0.5f, 0.5f}, {0, RaceFeedback::kPopupOverCar}, {420, 64});
    // panel() is used here for its object and layout alone: the alpha of the rim goes to 0 here
    // and that of the fill just below, found by the name panel() gives it.
    popup.color.a = 0.0f;
    if (engine::Transform* f = popup.transform().find("Fill"))
        f->gameObject().getComponent<Image>()->color.a = 0.0f;
    fb.popup = &popup.gameObject();
    Text& popupLabel =
        label(popup.gameObject(), "Label", "", {0.5f, 0.5f}, {0, 0}, {420, 60}, 34.0f, kWhite);
    popupLabel.outline = 2.5f;
    fb.popupText = &popupLabel;
    // Hung on the canvas and not on the pop-up, so hiding the pop-up does not hide the chain. That
    // is why its offset from the screen's centre is the sum of both constants.
    Text& chain = label(g, "DriftChain", "CHAIN x2", {0.5f, 0.5f},
                        {0, RaceFeedback::kPopupOverCar + RaceFeedback::kChainOverPopup}, {300, 34},
                        26.0f, kAccent);
    chain.outline = 2.0f;
    fb.chain = &chain.gameObject();
    fb.chainText = &chain;

    // Progress along the top edge, between the score and the pause button.
    const float barW = 460.0f;
    // The track is 464 by 10; the fill is 6 high and starts at x = 2, which leaves a 2 unit edge
    // all round once it is 460 wide. It is built with width 0, and progressWidth carries the 460
    // that stands for full.
    Image& bar = UiFactory::image(g, "ProgressBar", {0.5f, 1.0f}, {0, -8}, {barW + 4, 10}, kRim);
    bar.raycastTarget = false;
    Image& fill = UiFactory::image(bar.gameObject(), "Fill", {0.0f, 0.5f}, {2, 0}, {0, 6}, kAccent);
    fill.raycastTarget = false;
    fb.progressFill = &fill;
    fb.progressWidth = barW;

    // ---- finish screen ----
    GameObject& f = *hud.finishCanvas;
    // The figures count up in copies laid over them; the figures keep their texts throughout.
    for (Text* figure :
         {hud.driftPointsEarned, hud.moneyEarned, hud.globalDriftPoints, hud.totalMoney}) {
        // A figure that is null, or has no rect or no parent, gets no counter. Both lists then
        // lack it, so equal indices still pair up, but an index alone does not tell which of the
        // four figures it is.
        if (!figure) continue;
        auto* rt = figure->gameObject().getComponent<engine::RectTransform>();
        GameObject* parent =
            figure->transform().parent() ? &figure->transform().parent()->gameObject() : nullptr;
        if (!rt || !parent) continue;
        // The counter takes the figure's parent, anchor, offset, size, font size, colour and
        // alignment, so its digits fall where the figure's own do. The values are read once, here:
        // a figure moved or restyled later leaves its counter behind.
        Text& counter = label(*parent, figure->gameObject().name + "Counting", "", rt->anchorMin,
                              rt->anchoredPosition, rt->sizeDelta, figure->fontSize, figure->color,
                              figure->alignment);
        fb.finishFigures.emplace_back(figure);
        fb.finishCounters.emplace_back(&counter);
    }
    // Centred at 205 and 60 high, it spans 175 to 235 and so stays above the first row of figures,
    // which is centred at 140 and ends at 162.
    Text& best = label(f, "TextNewBest", "NEW BEST", {0.5f, 0.5f}, {0, 205}, {400, 60}, 44.0f,
                       Color{1.0f, 0.85f, 0.2f, 1.0f});
    fb.newBest = &best.gameObject();

    Image& box = panel(f, "FinishBreakdown", {1.0f, 0.5f}, {-8, 0}, {304, 640});
    GameObject& b = box.gameObject();
    label(b, "Title", "DRIFT ZONES", {0.5f, 1.0f}, {0, -12}, {280, 30}, 24.0f, kDim);
    // Rows step down by 34 and are 30 high, which leaves 4 between them: the first is at y = -50,
    // the eighth at -50 - 34 * 7 = -288. barWidth is the width of the "Bars" holder, the room that
    // the four tier segments of a row share.
    const float rowH = 34.0f, barArea = 176.0f;
    fb.barWidth = barArea;
    for (int i = 0; i < kZoneRows; ++i) {
        const float y = -50.0f - rowH * static_cast<float>(i);
        Image& row = UiFactory::image(b, "Zone" + std::to_string(i + 1), {0.5f, 1.0f}, {0, y},
                                      {284, rowH - 4}, Color{1, 1, 1, 0.06f});
        row.raycastTarget = false;
        GameObject& r = row.gameObject();
        label(r, "Name", "Z" + std::to_string(i + 1), {0.0f, 0.5f}, {6, 0}, {36, 26}, 20.0f, kDim,
              TextAnchor::MiddleLeft);
        RaceFeedback::ZoneRow zr;
        zr.row = &r;
        GameObject& bars =
            UiFactory::image(r, "Bars", {0.0f, 0.5f}, {40, 0}, {barArea, 18}, Color{0, 0, 0, 0})
                .gameObject();
        for (int k = 0; k < 4; ++k) {
            // Segments start with no width at the holder's left end. Index k stands for tier k + 1
            // here, in kTier and in the legend, so the three must keep the same order.
            Image& seg = UiFactory::image(bars, "Tier" + std::to_string(k + 1), {0.0f, 0.5f},
                                          {0, 0}, {0, 18}, kTier[k]);
            seg.raycastTarget = false;
            zr.tiers[k] = &seg;
        }
        zr.points = &label(r, "Points", "0", {1.0f, 0.5f}, {-6, 0}, {64, 26}, 20.0f, kWhite,
                           TextAnchor::MiddleRight);
        fb.zoneRows.push_back(zr);
    }
    // Tier legend under the rows.
    const float legendY = -50.0f - rowH * kZoneRows - 4.0f;
    // legendY follows from the row count: with 8 rows it is -50 - 272 - 4 = -326, and the two
    // lines below land at -354 and -384. More rows push all of these down towards the chart, which
    // hangs from the bottom edge and does not move.
    for (int k = 0; k < 4; ++k) {
        Image& key = UiFactory::image(b, "TierKey" + std::to_string(k + 1), {0.0f, 1.0f},
                                      {16.0f + 70.0f * k, legendY}, {14, 14}, kTier[k]);
        key.raycastTarget = false;
        label(b, "TierKeyText" + std::to_string(k + 1), "T" + std::to_string(k + 1), {0.0f, 1.0f},
              {34.0f + 70.0f * k, legendY + 4}, {40, 22}, 17.0f, kDim, TextAnchor::MiddleLeft);
    }
    fb.bestAngleText = &label(b, "BestAngle", "", {0.0f, 1.0f}, {16, legendY - 28}, {270, 28},
                              22.0f, kWhite, TextAnchor::MiddleLeft);
    fb.longestDriftText = &label(b, "LongestDrift", "", {0.0f, 1.0f}, {16, legendY - 58}, {270, 28},
                                 22.0f, kWhite, TextAnchor::MiddleLeft);

    // Chart: speed columns with the angle as marks over them, along the distance driven.
    const float chartH = 96.0f, chartW = 276.0f;
    label(b, "ChartCaption", "speed / angle over distance", {0.5f, 0.0f}, {0, 118}, {280, 22},
          17.0f, kDim);
    Image& chart = UiFactory::image(b, "Chart", {0.5f, 0.0f}, {0, 14}, {chartW, chartH},
                                    Color{1, 1, 1, 0.05f});
    chart.raycastTarget = false;
    fb.chartHeight = chartH;
    // 276 / 48 = 5.75 units for each column. The speed columns are 1 narrower, so gaps show
    // between them, while the angle marks take the full 5.75 and join into a line where their
    // heights agree.
    const float colW = chartW / kChartColumns;
    for (int c = 0; c < kChartColumns; ++c) {
        Image& col =
            UiFactory::image(chart.gameObject(), "Speed" + std::to_string(c), {0.0f, 0.0f},
                             {colW * c, 0}, {colW - 1.0f, 1}, Color{0.55f, 0.7f, 0.9f, 0.75f});
        col.raycastTarget = false;
        // Column and mark are appended in the same pass, so index c means the same slot of the
        // chart in both lists.
        fb.speedColumns.emplace_back(&col);
        Image& mark = UiFactory::image(chart.gameObject(), "Angle" + std::to_string(c),
                                       {0.0f, 0.0f}, {colW * c, 0}, {colW, 3}, kAccent);
        mark.raycastTarget = false;
        fb.angleMarks.emplace_back(&mark);
    }
    return fb;
}

}  // namespace content
