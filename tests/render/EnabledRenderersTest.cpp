// What the renderer walks each frame: the enabled renderers, emitters, cameras and suns on active
// objects, in creation order, kept up to date as objects switch on and off and go away.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/GroundLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SunLight.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {

// Builds small scenes in a headless world and compares the static lists and main() lookups of the
// render components with the objects expected in them. The first test changes one scene step by
// step, so each check relies on the state left by the step before. The second lets the whole world
// go out of scope and looks at the same static state afterwards.
TEST(EnabledRenderers, FollowActivationAndDestructionInCreationOrder) {
    testsupport::HeadlessFixture f;
    MeshRenderer *a = nullptr, *b = nullptr, *c = nullptr;
    Camera *first = nullptr, *second = nullptr;
    GameObject* track = nullptr;
    f.loadScene("S", [&](Scene& s) {
        // B, Cam1, Smoke and Beam hang under this object. They are never switched off themselves,
        // so their absence from the lists comes from the inactive parent alone.
        track = &s.createObject("InactiveTrack");
        track->setActive(false);
        a = &s.createObject("A").addComponent<MeshRenderer>();
        b = &s.createObject("B", track).addComponent<MeshRenderer>();
        c = &s.createObject("C").addComponent<MeshRenderer>();
        first = &s.createObject("Cam1", track).addComponent<Camera>();
        second = &s.createObject("Cam2").addComponent<Camera>();
        s.createObject("Sun").addComponent<SunLight>();
        s.createObject("Smoke", track).addComponent<ParticleEmitter>();
        s.createObject("Beam", track).addComponent<GroundLight>();
    });
    using List = std::vector<MeshRenderer*>;
    EXPECT_EQ(MeshRenderer::enabled(), (List{a, c}));
    EXPECT_EQ(Camera::main(), second);
    EXPECT_TRUE(ParticleEmitter::enabled().empty());
    EXPECT_TRUE(GroundLight::enabled().empty());
    ASSERT_NE(SunLight::main(), nullptr);

    track->setActive(true);
    EXPECT_EQ(MeshRenderer::enabled(), (List{a, b, c}))
        << "creation order, not order of switching on";
    // Cam1 was created before Cam2, so it takes over as main as soon as its parent is active,
    // although Cam2 was already in use.
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(ParticleEmitter::enabled().size(), 1u);
    EXPECT_EQ(GroundLight::enabled().size(), 1u);

    c->setEnabled(false);
    EXPECT_EQ(MeshRenderer::enabled(), (List{a, b}));
    destroy(a->gameObject());
    // The list is checked only after a frame has run, so the test makes no claim about it straight
    // after destroy().
    f.frames(1);
    EXPECT_EQ(MeshRenderer::enabled(), (List{b}));
}

TEST(EnabledRenderers, AWorldTornDownLeavesNothingBehind) {
    {
        // The inner scope ends the world before the last checks. The lists are static and outlive
        // it, so an entry left behind would be a dangling pointer that later tests could walk
        // into.
        testsupport::HeadlessFixture f;
        f.loadScene("S", [](Scene& s) {
            s.createObject("A").addComponent<MeshRenderer>();
            s.createObject("Cam").addComponent<Camera>();
        });
        EXPECT_EQ(MeshRenderer::enabled().size(), 1u);
    }
    EXPECT_TRUE(MeshRenderer::enabled().empty());
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
