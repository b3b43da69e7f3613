// Materials (shared colour, clones), renderer material lists and the null renderer.
#include <gtest/gtest.h>

#include "engine/render/Gizmos.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/World.h"

using namespace engine;

// Checks how materials are shared between renderers, which mesh and material a renderer picks, and
// what NullRenderer counts in place of drawing. Materials and meshes are held by shared_ptr, so a
// change made through one owner is seen by the others. The renderer tests also touch process-wide
// state: Renderer::current() and the Gizmos line list. Each renderer is therefore destroyed within
// its own test, and the one test that adds a gizmo line also renders, which empties the list.
TEST(Material, ColourChangeShowsOnEveryRendererSharingIt) {
    World world;
    auto paint = std::make_shared<Material>(Color{1, 1, 1, 1}, "Body");
    auto mesh = std::make_shared<Mesh>(MeshBuilder::box({1, 1, 1}));
    auto& a = world.createObject("CarA").addComponent<MeshRenderer>(mesh, paint);
    auto& b = world.createObject("CarB").addComponent<MeshRenderer>(mesh, paint);
    paint->setColor({1, 0.41568628f, 0, 1});
    EXPECT_EQ(a.material()->color(), (Color{1, 0.41568628f, 0, 1}));
    EXPECT_EQ(b.material()->color(), paint->color());
}

TEST(Material, CloneIsIndependentAndKeepsSettings) {
    Material m({0.2f, 0.3f, 0.4f, 1.0f}, "Paint");
    m.specular = 0.6f;
    m.emissive = {1, 0, 0, 1};
    m.texture = std::make_shared<Texture2D>(2, 2);
    auto copy = m.clone();
    EXPECT_EQ(copy->color(), m.color());
    EXPECT_EQ(copy->specular, 0.6f);
    EXPECT_EQ(copy->emissive, m.emissive);
    // Compares pointers: the clone has its own colour but shares the texture object, so a change
    // to the texture's pixels would show on both.
    EXPECT_EQ(copy->texture, m.texture);
    copy->setColor({0, 0, 0, 1});
    EXPECT_EQ(m.color(), (Color{0.2f, 0.3f, 0.4f, 1.0f}));
}

TEST(Material, RefToAMaterialTestsFalseOnceItIsGone) {
    Ref<Material> ref;
    {
        auto m = std::make_shared<Material>();
        // The Ref is built from the raw pointer and does not keep the material alive. When m, the
        // only owner, leaves the scope, the Ref turns false and using it throws instead of reading
        // freed memory.
        ref = Ref<Material>(m.get());
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->setColor({}), MissingReference);
}

TEST(Material, TransparencyFollowsFlagOrAlpha) {
    struct Case {
        float alpha;
        bool flag;
        bool want;
    } cases[] = {{1.0f, false, false}, {0.5f, false, true}, {1.0f, true, true}};
    // Either condition is enough: alpha 0.5 with the flag off and alpha 1 with the flag on are
    // both transparent. Alpha 1 with the flag off is opaque.
    for (const Case& c : cases) {
        Material m({1, 1, 1, c.alpha});
        m.transparent = c.flag;
        EXPECT_EQ(m.isTransparent(), c.want);
    }
}

TEST(MeshRenderer, MaterialSwapOnlyInsideTheList) {
    World world;
    auto body = std::make_shared<Material>(Color{1, 0, 0, 1});
    auto lightsOff = std::make_shared<Material>(Color{0.3f, 0, 0, 1});
    auto lightsOn = std::make_shared<Material>(Color{1, 0.1f, 0.1f, 1});
    auto& r = world.createObject("Car").addComponent<MeshRenderer>(
        std::make_shared<Mesh>(MeshBuilder::box({1, 1, 1})),
        std::vector<std::shared_ptr<Material>>{body, lightsOff});
    EXPECT_TRUE(r.setMaterial(1, lightsOn));
    EXPECT_EQ(r.material(1), lightsOn.get());
    // The list holds slots 0 and 1, so index 2 is one past the end. It is refused rather than
    // appended, which is why the count below is still 2.
    EXPECT_FALSE(r.setMaterial(2, lightsOff));
    EXPECT_FALSE(r.setMaterial(-1, lightsOff));
    EXPECT_EQ(r.material(2), nullptr);
    EXPECT_EQ(r.materialCount(), 2);
    // Submeshes past the list are drawn with the last material.
    EXPECT_EQ(r.materialForSubmesh(0), body.get());
    // Unlike material(2), which gives null, this falls back to the last slot, and that slot holds
    // lightsOn since the swap above.
    EXPECT_EQ(r.materialForSubmesh(5), lightsOn.get());
}

TEST(MeshRenderer, WorldBoundsFollowTheTransform) {
    World world;
    GameObject& o = world.createObject("Crate");
    o.transform().localPosition = {10, 2, -3};
    o.transform().localScale = {2, 2, 2};
    auto& r =
        o.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box({1, 1, 1})), nullptr);
    // The unit box reaches 0.5 m from its centre, and scale 2 makes that 1 m. Around (10, 2, -3)
    // this gives min x 10 - 1 = 9, max y 2 + 1 = 3 and min z -3 - 1 = -4.
    Bounds b = r.worldBounds();
    EXPECT_NEAR(b.min.x, 9.0f, 1e-5f);
    EXPECT_NEAR(b.max.y, 3.0f, 1e-5f);
    EXPECT_NEAR(b.min.z, -4.0f, 1e-5f);
    // A null material passed to the constructor leaves the list empty rather than holding one null
    // entry.
    EXPECT_TRUE(r.materials.empty());
}

// The stand-ins are listed out of order on purpose: the coarsest that applies wins, not the last.
TEST(MeshRenderer, DrawsTheCoarsestStandInThatAppliesAtADistance) {
    auto fine = std::make_shared<Mesh>("fine"), half = std::make_shared<Mesh>("half"),
         quarter = std::make_shared<Mesh>("quarter");
    MeshRenderer r(fine, std::shared_ptr<Material>());
    r.lods.push_back({quarter, 300.0f});
    r.lods.push_back({half, 100.0f});
    struct Case {
        float distance;
        const Mesh* expected;
    };
    for (const Case& c :
         {Case{0.0f, fine.get()}, Case{99.9f, fine.get()}, Case{100.0f, half.get()},
          Case{299.0f, half.get()}, Case{300.0f, quarter.get()}, Case{5000.0f, quarter.get()}})
        EXPECT_EQ(r.meshAt(c.distance), c.expected) << "at " << c.distance << " m";
    r.lods.clear();
    EXPECT_EQ(r.meshAt(5000.0f), fine.get()) << "no stand-ins: always the mesh";
}

TEST(NullRenderer, CountsWhatAWindowWouldDrawAndDrawsNothing) {
    World world;
    auto mesh = std::make_shared<Mesh>(MeshBuilder::box({1, 1, 1}));
    auto& shown = world.createObject("Shown").addComponent<MeshRenderer>(mesh, nullptr);
    shown.castsBlobShadow = true;
    world.createObject("Hidden")
        .addComponent<MeshRenderer>(mesh, nullptr)
        .gameObject()
        .setActive(false);
    auto& smoke = world.createObject("Smoke").addComponent<ParticleEmitter>();
    smoke.emit({0, 0, 0}, {0, 1, 0}, 0.5f, 1.0f, {});
    smoke.emit({0, 0, 0}, {0, 1, 0}, 0.5f, 1.0f, {});
    Gizmos::line({0, 0, 0}, {1, 0, 0});

    NullRenderer renderer;
    EXPECT_EQ(Renderer::current(), &renderer);
    EXPECT_TRUE(renderer.headless());
    EXPECT_EQ(renderer.screenWidth(), 1280);
    EXPECT_EQ(renderer.screenHeight(), 720);
    // The counts are filled in here, so everything to be counted must exist before this call.
    // Shown counts even without a material, while Hidden is left out because its object is
    // inactive. The two emitted particles are counted one by one.
    renderer.render();
    EXPECT_EQ(renderer.stats().meshRenderers, 1);
    EXPECT_EQ(renderer.stats().blobShadows, 1);
    EXPECT_EQ(renderer.stats().particles, 2);
    EXPECT_EQ(renderer.stats().gizmoLines, 1);
    EXPECT_EQ(renderer.stats().drawCalls, 0);
    EXPECT_TRUE(Gizmos::lines().empty());  // gizmos last one frame
}

TEST(NullRenderer, ScreenshotFailsWithAReason) {
    NullRenderer renderer;
    std::string error;
    EXPECT_FALSE(renderer.screenshot("/tmp/never-written.png", &error));
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

TEST(Renderer, CurrentIsTheNewestLiveRendererWhateverOrderTheyGo) {
    auto first = std::make_unique<NullRenderer>();
    auto second = std::make_unique<NullRenderer>();
    EXPECT_EQ(Renderer::current(), second.get());
    // The older renderer goes first here, so removing it must not disturb the current one. Simply
    // dropping the newest entry whenever a renderer dies would fail this check.
    first.reset();
    EXPECT_EQ(Renderer::current(), second.get());
    auto third = std::make_unique<NullRenderer>();
    second.reset();
    EXPECT_EQ(Renderer::current(), third.get());
    third.reset();
    // With no renderer left, current() must be null and not a pointer to the last one destroyed.
    EXPECT_EQ(Renderer::current(), nullptr);
}

TEST(Renderer, FlatGroundProbeFindsTheGroundBelowOnly) {
    World world;
    GameObject& caster = world.createObject("Car");
    // The ground lies at height 2. From y = 3 it is 1 m below and from y = 2 it is 0 m below, both
    // hits. From y = 30 it is 28 m below, past the 20 m limit, and y = 1.9 is already under it.
    auto probe = Renderer::flatGround(2.0f);
    struct Case {
        Vec3 from;
        float maxDistance;
        bool hit;
    } cases[] = {
        {{5, 3, -1}, 20, true},
        {{5, 2, -1}, 20, true},      // standing on it
        {{5, 1.9f, -1}, 20, false},  // below the ground
        {{5, 30, -1}, 20, false},    // too high above it
    };
    for (const Case& c : cases) {
        GroundHit hit;
        EXPECT_EQ(probe(caster, c.from, c.maxDistance, hit), c.hit) << c.from.y;
        if (c.hit) {
            // The point keeps x and z of the start and takes the ground's height. The car stands
            // at the origin, so a probe using the caster's position instead of the start would
            // give a different point.
            EXPECT_EQ(hit.point, Vec3(5, 2, -1));
            EXPECT_EQ(hit.normal, kUp);
        }
    }
}
