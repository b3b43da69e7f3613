/*
 * Builds the gantries in a local frame set across the road, with posts, beam and lettering placed
 * in metres from the road's centre. The drawing code and the corner query take their frame and
 * beam sizes from the same helpers, so the reported corners follow the beam that is drawn. Drawn
 * parts, letters and collision boxes go to separate meshes under the same transform.
 */
#include "content/trackscene/TrackSigns.h"

#include "content/base/MeshWriter.h"
#include "content/base/PixelFont.h"
#include "content/trackscene/TrackProps.h"

namespace content {

using engine::Color;
using engine::Vec3;

namespace {
const Color kWhite{0.95f, 0.95f, 0.94f};
const Color kBlack{0.06f, 0.06f, 0.07f};
const Color kSteel{0.62f, 0.64f, 0.67f};
const Color kYellow{1.0f, 0.83f, 0.08f};
}  // namespace

std::string TrackSigns::finalLapText(const TrackData& track) {
    return track.closed ? "FINAL LAP" : "FINISH AHEAD";
}

namespace {
struct Frame {
    engine::Mat4 m;
    float half;  // from the road's centre to each post
};
Frame gantryFrame(const TrackData& track, float distance) {
    const CenterLinePoint p = track.centerLine().at(distance);
    // The slope is taken out of the forward direction, so the banner hangs upright on a climb.
    const Vec3 f = glm::normalize(Vec3(p.forward.x, 0.0f, p.forward.z));
    // Local frame: x to the road's right, y up, z towards the oncoming cars.
    engine::Mat4 m(1.0f);
    m[0] = engine::Vec4(p.right, 0.0f);
    m[1] = engine::Vec4(engine::kUp, 0.0f);
    m[2] = engine::Vec4(-f, 0.0f);
    m[3] = engine::Vec4(p.position, 1.0f);
    // The posts stand 0.4 m inside the track's outer edge.
    return {m, track.edgeOffset(p) - 0.4f};
}
bool isZone(GantryStyle style) {
    return style == GantryStyle::ZoneEntry || style == GantryStyle::ZoneExit;
}
float beamHeightOf(GantryStyle style) { return isZone(style) ? 5.6f : 6.8f; }
float beamThicknessOf(GantryStyle style) { return isZone(style) ? 1.3f : 1.6f; }
}  // namespace

std::array<Vec3, 4> TrackSigns::bannerCorners(const TrackData& track, float distance,
                                              GantryStyle style) {
    const Frame fr = gantryFrame(track, distance);
    const float y = beamHeightOf(style), h = beamThicknessOf(style) * 0.5f;
    // Half a post's 0.45 m width is added, which matches the beam's full length in gantry(). The
    // corners lie in the beam's middle plane and leave out the finish line's chequers.
    const float x = fr.half + 0.225f;
    auto at = [&](float lx, float ly) { return Vec3(fr.m * engine::Vec4(lx, ly, 0.0f, 1.0f)); };
    return {at(-x, y + h), at(x, y + h), at(-x, y - h), at(x, y - h)};
}

void TrackSigns::gantry(const TrackData& track, float distance, GantryStyle style,
                        const std::string& text, engine::Mesh& out, engine::Mesh& letters,
                        ColliderMesh& solids) {
    const Frame fr = gantryFrame(track, distance);
    const engine::Mat4& m = fr.m;

    MeshWriter w(out);
    w.setTransform(m);
    const float half = fr.half;
    const bool zone = isZone(style);
    const float beamY = beamHeightOf(style);
    const float beamH = beamThicknessOf(style);
    const Color postColor = zone ? track.look.zone : kSteel;
    Color beam = kBlack, ink = kWhite;
    switch (style) {
        case GantryStyle::Start:
            beam = Color{0.12f, 0.35f, 0.75f};
            break;
        case GantryStyle::Finish:
            beam = kBlack;
            break;
        case GantryStyle::FinalLap:
            beam = kYellow, ink = kBlack;
            break;
        case GantryStyle::ZoneEntry:
            beam = track.look.zone, ink = kWhite;
            break;
        case GantryStyle::ZoneExit:
            beam = Color{0.1f, 0.1f, 0.12f}, ink = track.look.zone;
            break;
    }
    // Posts reach the beam's top edge: 6.8 + 0.8 = 7.6 m for a start gantry. Centring them at half
    // that height puts their feet at road level.
    const Vec3 postSize{0.45f, beamY + beamH * 0.5f, 0.45f};
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 centre{side * half, postSize.y * 0.5f, 0.0f};
        w.box(centre, postSize, postColor);
        // The footing is only drawn; the post alone goes into the collider.
        w.box({side * half, 0.15f, 0.0f}, {0.8f, 0.3f, 0.8f}, Color{0.3f, 0.3f, 0.32f});
        TrackProps::solidBox(solids, m, centre, postSize);
    }
    w.box({0.0f, beamY, 0.0f}, {2.0f * half + 0.45f, beamH, 0.35f}, beam);
    // Solid too, chequers included: a car flung up against it stops, and the chase camera's
    // sphere cast sees it and never looks through it.
    const float band = style == GantryStyle::Finish ? 0.6f : 0.0f;
    TrackProps::solidBox(solids, m, {0.0f, beamY, 0.0f},
                         {2.0f * half + 0.45f, beamH + 2.0f * band, 0.35f});
    if (style == GantryStyle::Finish) {
        // A chequered band above and below the word.
        const float cell = 0.3f;
        // Row 0 hangs below the beam and row 1 sits above it. Adding the row to the cell number
        // starts the two rows on opposite colours. A last cell is added only while more than half
        // of it fits before the post line.
        for (int row = 0; row < 2; ++row)
            for (float x = -half; x < half - cell * 0.5f; x += cell) {
                int k = static_cast<int>((x + half) / cell) + row;
                const float y = beamY + (row == 0 ? -1.0f : 1.0f) * (beamH * 0.5f + cell * 0.5f);
                w.box({x + cell * 0.5f, y, 0.0f}, {cell, cell, 0.3f}, k % 2 ? kWhite : kBlack);
            }
    }
    // Takes the smaller of two sizes: seven pixels filling 80% of the beam's height (1.6 * 0.8 /
    // 7, about 0.18 m), or the text fitting the span between the posts less 1 m. Long words shrink
    // instead of running over the posts.
    const float pixel =
        std::min(beamH * 0.8f / 7.0f, (2.0f * half - 1.0f) / PixelFont::width(text, 1.0f));
    MeshWriter lw(letters);
    lw.setTransform(m);
    // The beam's front face is at z 0.175, so the letters are set at 0.2 to stay in front of it,
    // on the side of the oncoming cars.
    PixelFont::write(lw, text, {0.0f, beamY, 0.2f}, pixel, 0.06f, ink);
    w.finish();
    lw.finish();
}

}  // namespace content
