/*
 * Builds the list of house ads from the race content. Each ad for a track or car pairs its wording
 * with a picture painted pixel by pixel into a square texture, and with a condition that is asked
 * later whether the ad is still worth showing. The two picture functions share the disc brush,
 * which draws roads, the start mark and wheels. They upload nothing until the whole picture is
 * painted, with one apply at the end.
 */
#include "content/ads/HouseAds.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/gl/Texture2D.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"

namespace content {

namespace {

constexpr int kPicture = 256;
const engine::Color kPanel(0.11f, 0.12f, 0.16f, 1.0f);
const engine::Color kOrange(1.0f, 0.48f, 0.07f, 1.0f);

// Pixels outside the texture are skipped, so a disc may overlap the border. The caller has to call
// apply once its drawing is done.
void disc(engine::Texture2D& t, float cx, float cy, float r, const engine::Color& c) {
    for (int y = int(cy - r); y <= int(cy + r); ++y)
        for (int x = int(cx - r); x <= int(cx + r); ++x)
            if (x >= 0 && y >= 0 && x < t.width() && y < t.height() &&
                (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                t.setPixel(x, y, c);
}

// A purchase flag reads 1 once bought; the ad for it is then no news.
std::function<bool()> untilOwned(const char* soldKey) {
    // The store is read on each call, so a purchase made during the session counts at once. Only
    // the pointer is captured, not the text, so the key must live as long as the returned
    // function.
    return [soldKey] { return game::PrefsStore::ReadInt(soldKey) != 1; };
}

// The road from above, fitted into the picture with a margin; the start in the accent colour.
std::shared_ptr<engine::Texture2D> trackPicture(const TrackData& track) {
    auto t = std::make_shared<engine::Texture2D>(kPicture, kPicture);
    t->fill(kPanel);
    const auto& points = track.centerLine().points();
    if (points.size() < 2) return t;
    float minX = points[0].position.x, maxX = minX, minZ = points[0].position.z, maxZ = minZ;
    for (const auto& p : points) {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        minZ = std::min(minZ, p.position.z);
        maxZ = std::max(maxZ, p.position.z);
    }
    const float margin = 24.0f;
    // One scale for both axes keeps the track's proportions, and the floor of 1 avoids a division
    // by zero when all points coincide. A track of 1040 by 520 gets scale 0.2 and covers 208 by
    // 104 pixels, with offsets of 24 and 76 to centre it.
    const float span = std::max({maxX - minX, maxZ - minZ, 1.0f});
    const float scale = (kPicture - 2 * margin) / span;
    const float offX = (kPicture - (maxX - minX) * scale) / 2;
    const float offY = (kPicture - (maxZ - minZ) * scale) / 2;
    auto at = [&](const engine::Vec3& p, float& x, float& y) {
        x = offX + (p.x - minX) * scale;
        y = offY + (maxZ - p.z) * scale;  // north (-z) up
    };
    const engine::Color road(0.86f, 0.87f, 0.9f, 1.0f);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        float x0, y0, x1, y1;
        at(points[i].position, x0, y0);
        at(points[i + 1].position, x1, y1);
        // About one disc per pixel of length makes the discs merge into an even band. The minimum
        // of 1 keeps the division below valid when two points fall on the same spot.
        const int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0)));
        for (int s = 0; s <= steps; ++s) {
            const float f = float(s) / float(steps);
            disc(*t, x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, 4.0f, road);
        }
    }
    float sx, sy;
    at(points.front().position, sx, sy);
    // Drawn after the road so that the start mark lies on top of it.
    disc(*t, sx, sy, 9.0f, kOrange);
    t->apply();
    return t;
}

// The side profile of the body in the car's paint, on two wheels, nose to the left.
std::shared_ptr<engine::Texture2D> carPicture(const vehicle::CarSetup& car,
                                              const CarBodyStyle& style) {
    auto t = std::make_shared<engine::Texture2D>(kPicture, kPicture);
    t->fill(kPanel);
    const float length = std::max(car.body.length, 1.0f);
    // Every car fills the same picture width, so the scale differs from car to car: a 4 m body
    // gets 56 pixels per metre.
    const float scale = (kPicture - 32.0f) / length;  // pixels per metre
    const float left = 16.0f;
    const float ground = kPicture * 0.32f;  // picture rows count upwards from the bottom
    struct Knot {
        float share, height;
    };
    // Corners of the outline from nose to tail: the share of the length, and the height in metres
    // above the ground. The shares have to rise from 0 to 1 for the search below to find the right
    // segment.
    const Knot profile[] = {
        {0.0f, style.nose},           {style.cowl, style.hood},      {style.roofFront, style.roof},
        {style.roofRear, style.roof}, {style.rearGlass, style.deck}, {1.0f, style.tail}};
    const engine::Color paint(car.colour.r, car.colour.g, car.colour.b, 1.0f);
    const engine::Color glass(0.35f, 0.45f, 0.55f, 1.0f);
    // The body starts 0.3 m above the ground, which leaves the lower part of the wheels showing
    // beneath it.
    const float bottom = ground + 0.3f * scale;
    for (int x = int(left); x < int(left + length * scale); ++x) {
        const float share = (x - left) / (length * scale);
        float top = style.tail;
        for (size_t k = 0; k + 1 < std::size(profile); ++k) {
            if (share >= profile[k].share && share <= profile[k + 1].share) {
                const float w = profile[k + 1].share - profile[k].share;
                // Straight line between two corners: from 1.0 at share 0.2 to 1.4 at share 0.4,
                // share 0.3 gives 1.2. Two corners at the same share would divide by zero, so the
                // first one's height is used.
                const float f = w > 0 ? (share - profile[k].share) / w : 0.0f;
                top = profile[k].height + (profile[k + 1].height - profile[k].height) * f;
                break;
            }
        }
        const bool cabin = !style.open && share > style.cowl && share < style.rearGlass;
        const float beltline = std::max(style.hood, style.deck);
        for (int y = int(bottom); y < int(ground + top * scale) && y < kPicture; ++y) {
            const float h = (y - ground) / scale;
            // Glass leaves a strip of paint above the beltline and under the roof line. With a
            // beltline of 0.9 and a top of 1.4 it runs from 0.96 to 1.33. Open cars have no cabin
            // and so no glass.
            const bool window = cabin && h > beltline + 0.06f && h < top - 0.07f;
            t->setPixel(x, y, window ? glass : paint);
        }
    }
    const engine::Color tyre(0.06f, 0.06f, 0.07f, 1.0f);
    const engine::Color rim(0.7f, 0.72f, 0.75f, 1.0f);
    // Centring the wheel one radius above the ground makes the tyre just touch it. The wheels come
    // after the body so that they cover its paint.
    const float r = 0.33f * scale;
    for (float share : {0.2f, 0.8f}) {
        disc(*t, left + share * length * scale, ground + r, r, tyre);
        disc(*t, left + share * length * scale, ground + r, r * 0.55f, rim);
    }
    t->apply();
    return t;
}

}  // namespace

std::vector<adnet::HouseAdCreative> houseAdCreatives(const RaceContent& race) {
    std::vector<adnet::HouseAdCreative> out;
    // The longer list sets the count, and the shorter one just drops out of the turns. Three
    // tracks and five cars give track 2, car 2, track 3, car 3, car 4, car 5 and then the closing
    // ad.
    const size_t n = std::max(race.tracks.size(), race.cars.size());
    // Track 1 and car 1 are every player's from the start: nothing to promote.
    for (size_t i = 1; i < n; ++i) {
        // An empty track slot is passed over, but the numbers of the later tracks still follow
        // their position in the list.
        if (i < race.tracks.size() && race.tracks[i]) {
            out.push_back(
                {"TRACK " + std::to_string(i + 1) + " OF " + std::to_string(race.tracks.size()),
                 race.tracks[i]->name,
                 "Slide wide through its drift zones and bank the points. Unlock it in "
                 "the track shop.",
                 kOrange, trackPicture(*race.tracks[i]),
                 untilOwned(game::keys::trackSoldKey(static_cast<int>(i)))});
        }
        // Bodies are matched to cars by index, so a car without a body style gets no ad.
        if (i < race.cars.size() && i < race.bodies.size()) {
            const auto& car = race.cars[i];
            out.push_back({"IN THE GARAGE", car.name,
                           "Buy it with your drift money, paint it your colour and take it "
                           "sideways.",
                           engine::Color(0.2f, 0.75f, 1.0f, 1.0f), carPicture(car, race.bodies[i]),
                           untilOwned(game::keys::carSoldKey(static_cast<int>(i)))});
        }
    }
    // What a player who owns everything is still shown: the game itself, nothing to buy.
    out.push_back({"YOUR BEST RUNS", "Beat your ghost",
                   "Every track and car keeps your best run. Slide wider than last time.", kOrange,
                   nullptr, nullptr});
    return out;
}

}  // namespace content
