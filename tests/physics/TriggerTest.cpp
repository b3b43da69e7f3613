// Trigger enter / stay / exit: order, counts, both sides, and objects changing inside callbacks.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "tests/physics/PhysicsFixture.h"
#include "tests/physics/TriggerLog.h"

using namespace engine;
using physicstest::TriggerLog;
using Log = std::vector<std::string>;

namespace {

struct TriggerTest : physicstest::PhysicsFixture {
    Log log;

    // A static trigger box of 4 m at the origin with a logging component.
    GameObject& zone(const std::string& name = "zone", const Vec3& at = Vec3(0.0f)) {
        GameObject& z = object(name, at);
        z.addComponent<BoxCollider>(Vec3(4.0f)).setTrigger(true);
        z.addComponent<TriggerLog>(&log);
        return z;
    }
    // A kinematic 1 m box moved by its Transform, with a logging component.
    GameObject& visitor(const std::string& name, const Vec3& at) {
        GameObject& v = object(name, at);
        v.addComponent<BoxCollider>(Vec3(1.0f));
        v.addComponent<Rigidbody>().setKinematic(true);
        v.addComponent<TriggerLog>(&log);
        return v;
    }
    Log stepLog() {
        steps(1);
        return std::exchange(log, {});
    }
};

const Vec3 kOutside(20.0f, 0.0f, 0.0f);
const Vec3 kInside(0.5f, 0.0f, 0.0f);

TEST_F(TriggerTest, EnterStayThreeTimesThenExitOnBothSides) {
    zone();
    GameObject& car = visitor("car", kOutside);
    struct Step {
        Vec3 at;
        Log expected;
    } table[] = {
        {kOutside, {}},
        {kInside, {"zone enter car", "car enter zone"}},
        {kInside, {"zone stay car", "car stay zone"}},
        {kInside + Vec3(0.5f, 0.0f, 0.0f), {"zone stay car", "car stay zone"}},
        {kInside, {"zone stay car", "car stay zone"}},
        {kOutside, {"zone exit car", "car exit zone"}},
        {kOutside, {}},
    };
    int i = 0;
    for (const Step& s : table) {
        car.transform().setPosition(s.at);
        EXPECT_EQ(stepLog(), s.expected) << "step " << i++;
    }
}

TEST_F(TriggerTest, DynamicBodyFallingThroughAZone) {
    zone();
    GameObject& ball = object("ball", Vec3(0.0f, 6.0f, 0.0f));
    ball.addComponent<SphereCollider>(0.5f);
    ball.addComponent<Rigidbody>();
    steps(120);
    int enters = int(std::count(log.begin(), log.end(), "zone enter ball"));
    int stays = int(std::count(log.begin(), log.end(), "zone stay ball"));
    int exits = int(std::count(log.begin(), log.end(), "zone exit ball"));
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    // Falling through 5 m of zone (4 m plus the ball) takes several steps.
    EXPECT_GT(stays, 3);
    EXPECT_EQ(log.front(), "zone enter ball");
    EXPECT_EQ(log.back(), "zone exit ball");
}

TEST_F(TriggerTest, OneStayPerStepPerColliderPairEvenWithTwoShapes) {
    zone();
    // A body with two box colliders, both inside the zone, each touching it at many points.
    GameObject& car = object("car", kInside);
    car.addComponent<Rigidbody>().setKinematic(true);
    GameObject& front = app.world.createObject("front", &car);
    front.transform().localPosition = Vec3(0.0f, 0.0f, -0.6f);
    front.addComponent<BoxCollider>(Vec3(1.0f));
    GameObject& rear = app.world.createObject("rear", &car);
    rear.transform().localPosition = Vec3(0.0f, 0.0f, 0.6f);
    rear.addComponent<BoxCollider>(Vec3(1.0f));
    EXPECT_EQ(stepLog(), (Log{"zone enter front", "zone enter rear"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stepLog(), (Log{"zone stay front", "zone stay rear"}));
    car.transform().setPosition(kOutside);
    EXPECT_EQ(stepLog(), (Log{"zone exit front", "zone exit rear"}));
}

TEST_F(TriggerTest, TaggedTriggerOnACarMeetsAStaticZone) {
    // The car's own trigger (tagged) touches a static trigger zone; its solid box does too. Only
    // the pairs with at least one trigger count, and the car's trigger never meets its own body.
    zone();
    GameObject& car = object("car", kOutside);
    car.addComponent<BoxCollider>(Vec3(1.0f));
    Rigidbody& rb = car.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    GameObject& sensor = app.world.createObject("sensor", &car);
    sensor.tag = "PlayerCollider";
    sensor.addComponent<BoxCollider>(Vec3(1.5f)).setTrigger(true);
    sensor.addComponent<TriggerLog>(&log);
    Log tagged;
    zone("finish", Vec3(100.0f, 0.0f, 0.0f)).getComponent<TriggerLog>()->onEnter =
        [&](Collider& other) {
            if (other.gameObject().tag == "PlayerCollider")
                tagged.push_back(other.gameObject().name);
        };
    EXPECT_EQ(stepLog(), Log{});  // the sensor overlaps its own body: nothing
    rb.setPosition(kInside);
    EXPECT_EQ(stepLog(), (Log{"zone enter car", "zone enter sensor", "sensor enter zone"}));
    rb.setPosition(Vec3(100.0f, 0.0f, 0.0f));
    steps(1);
    EXPECT_EQ(tagged, Log{"sensor"});
}

TEST_F(TriggerTest, AForceAddedWhileStayingActsInTheNextStep) {
    // A zone that pushes every body inside it upwards; a static collider inside is left alone.
    GameObject& z = zone();
    z.getComponent<TriggerLog>()->onStay = [](Collider& other) {
        if (Rigidbody* rb = other.attachedRigidbody()) rb->addForce(Vec3(0.0f, 10.0f, 0.0f));
    };
    GameObject& post = object("post", Vec3(-1.0f, 0.0f, 0.0f));
    post.addComponent<BoxCollider>(Vec3(0.2f));
    Rigidbody& rb = box("crate", kInside, 1.0f, Vec3(0.5f));
    rb.setUseGravity(false);
    steps(1);  // enter
    EXPECT_EQ(rb.velocity().y, 0.0f);
    steps(4);  // four stays; the last one's force is still waiting for the next step
    EXPECT_NEAR(rb.velocity().y, 3.0f * 10.0f / 60.0f, 1e-5f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "zone stay post"), 0);
}

TEST_F(TriggerTest, CallbacksNeverRunInsideBulletsTick) {
    zone();
    GameObject& car = visitor("car", kInside);
    Log order;
    bool tickSawFlag = false;
    physics->setTickObserver([&] {
        tickSawFlag = physics->insideSimulation();
        order.push_back("tick");
    });
    car.getComponent<TriggerLog>()->onEnter = [&](Collider&) { order.push_back("enter"); };
    steps(3);
    EXPECT_TRUE(tickSawFlag);  // the flag is really set while Bullet runs...
    EXPECT_FALSE(car.getComponent<TriggerLog>()->sawSimulationRunning);  // ...and never seen here
    EXPECT_FALSE(app.world.findAny("zone")->getComponent<TriggerLog>()->sawSimulationRunning);
    EXPECT_EQ(order, (Log{"tick", "enter", "tick", "tick"}));
}

TEST_F(TriggerTest, DestroyingTheOtherInsideEnterIsSafeAndEndsThePair) {
    GameObject& z = zone();
    GameObject& car = visitor("car", kInside);
    z.getComponent<TriggerLog>()->onEnter = [&](Collider& other) { destroy(other.gameObject()); };
    // The destroyed car hears nothing more; the zone sees it leave in the same round.
    EXPECT_EQ(stepLog(), (Log{"zone enter car", "zone exit car"}));
    EXPECT_TRUE(car.destroyed());
    EXPECT_EQ(stepLog(), Log{});  // still there until the frame ends, but out of the game
    app.frames(1);                // end of frame: deleted
    EXPECT_EQ(app.world.findAny("car"), nullptr);
    EXPECT_EQ(stepLog(), Log{});
}

TEST_F(TriggerTest, DeactivatingTheOtherInsideEnterIsSafeAndItComesBackLater) {
    GameObject& z = zone();
    GameObject& car = visitor("car", kInside);
    z.getComponent<TriggerLog>()->onEnter = [&](Collider& other) {
        other.gameObject().setActive(false);
    };
    EXPECT_EQ(stepLog(), (Log{"zone enter car", "zone exit car"}));
    EXPECT_EQ(stepLog(), Log{});
    z.getComponent<TriggerLog>()->onEnter = nullptr;
    car.setActive(true);
    EXPECT_EQ(stepLog(), (Log{"zone enter car", "car enter zone"}));
}

TEST_F(TriggerTest, AZoneSwitchingItselfOffOnExit) {
    GameObject& z = zone();
    GameObject& car = visitor("car", kInside);
    z.getComponent<TriggerLog>()->onExit = [&](Collider&) { z.setActive(false); };
    stepLog();
    car.transform().setPosition(kOutside);
    EXPECT_EQ(stepLog(), (Log{"zone exit car", "car exit zone"}));
    car.transform().setPosition(kInside);
    EXPECT_EQ(stepLog(), Log{});
}

TEST_F(TriggerTest, LeavingOutsideACallbackGivesTheExitAfterTheNextStep) {
    struct Case {
        const char* how;
        std::function<void(GameObject&)> leave;
        Log expected;
    } cases[] = {
        {"deactivate", [](GameObject& o) { o.setActive(false); }, {"zone exit car"}},
        {"disable collider",
         [](GameObject& o) { o.getComponent<BoxCollider>()->setEnabled(false); },
         {"zone exit car", "car exit zone"}},
        {"destroy", [](GameObject& o) { destroy(o); }, {"zone exit car"}},
    };
    for (const Case& c : cases) {
        GameObject& z = zone();
        GameObject& car = visitor("car", kInside);
        stepLog();
        c.leave(car);
        EXPECT_EQ(stepLog(), c.expected) << c.how;
        EXPECT_EQ(stepLog(), Log{}) << c.how;
        app.world.destroy(z);
        app.world.destroy(car);
        app.frames(1);
        log.clear();
    }
}

TEST_F(TriggerTest, LeavingAndComingBackBetweenStepsExitsBeforeEnteringAgain) {
    zone();
    GameObject& car = visitor("car", kInside);
    stepLog();
    car.setActive(false);
    car.setActive(true);
    EXPECT_EQ(stepLog(),
              (Log{"zone exit car", "car exit zone", "zone enter car", "car enter zone"}));
    EXPECT_EQ(stepLog(), (Log{"zone stay car", "car stay zone"}));
}

TEST_F(TriggerTest, DestroyedBeforeAnyStepLeavesNoExitAndNoCrash) {
    zone();
    GameObject& car = visitor("car", kInside);
    stepLog();
    app.world.destroy(car);
    app.world.endOfFrame();  // deleted with no physics step in between
    EXPECT_EQ(stepLog(), Log{});
    EXPECT_EQ(stepLog(), Log{});
}

TEST_F(TriggerTest, MissingReferenceStopsOnlyThatCallback) {
    GameObject& z = zone();
    visitor("car", kInside);
    z.getComponent<TriggerLog>()->onEnter = [](Collider&) {
        Ref<GameObject> empty;
        empty->name = "never";
    };
    EXPECT_EQ(stepLog(), (Log{"zone enter car", "car enter zone"}));
    EXPECT_EQ(stepLog(), (Log{"zone stay car", "car stay zone"}));
}

TEST_F(TriggerTest, TriggersRunInsideTheFrameAfterFixedUpdate) {
    zone();
    visitor("car", kInside);
    app.frames(1);
    EXPECT_EQ(log, (Log{"zone enter car", "car enter zone"}));
}

}  // namespace
