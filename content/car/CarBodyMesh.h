#pragma once
// A car body mesh from its style and its set-up's dimensions: a lower body with wheel arches (so
// the wheels show), the glasshouse or an open cockpit, lights and an optional rear wing.
// Three submeshes: 0 the paint (its material's colour is the car's colour), 1 the tail lamps (the
// brake lights swap its material), 2 glass and trim.
#include "content/car/CarBodyStyle.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/dynamics/CarSetup.h"

namespace content {

struct CarBodyMesh {
    engine::Mesh body{"Body"};
    engine::Mesh brakeGlow{"BrakeGlow"};    // drawn over the tail lamps while braking
    engine::Mesh headLenses{"HeadLenses"};  // drawn over the headlamps while the lights are on
    engine::Vec3 headlampCentre{0.0f};      // between the two headlamps, in the car's frame

    static CarBodyMesh build(const CarBodyStyle& style, const vehicle::CarSetup& setup);
    // The body's shadow on the ground: a crisp footprint of its length and width, a little
    // wider than the body so it shows round the sides.
    static void castShadow(engine::MeshRenderer& body);
};

}  // namespace content
