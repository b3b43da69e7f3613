#pragma once
// A headless world with physics and a fresh in-memory progress store, for building the game's
// scenes from the real data files.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "adnet/AdRuntime.h"
#include "content/car/RaceContent.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/AdsPru.h"
#include "tests/support/HeadlessFixture.h"

namespace contenttest {

// Loading all seven tracks takes a moment; every test shares one copy.
inline const content::RaceContent& raceContent() { return *content::RaceContent::shared(); }

class ContentTestWorld : public ::testing::Test {
  protected:
    ContentTestWorld() {
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        engine::Input::reset();
        app.world.addSubsystem(&physics);
        app.world.addSubsystem(&ads);
        game::AdsPru::include.reset();
    }
    ~ContentTestWorld() override {
        // The scenes go while the ad network they may have used is still installed.
        app.world.unloadAll();
        app.world.removeSubsystem(&ads);
        adnet::AdRuntime::setBackend(nullptr);
        adnet::AdRuntime::reset();
        game::AdsPru::include.reset();
        app.world.removeSubsystem(&physics);
        engine::Input::reset();
        engine::Prefs::setCurrent(nullptr);
    }

    static int32_t stored(const std::string& key) { return engine::Prefs::current().readInt(key); }
    static void store(const std::string& key, int32_t value) {
        engine::Prefs::current().writeInt(key, value);
    }

    void frame() {
        engine::Input::beginFrame();
        app.frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    engine::GameObject& find(const std::string& name) {
        engine::GameObject* o = app.world.findAny(name);
        if (!o) throw std::runtime_error("no object named " + name);
        return *o;
    }

    testsupport::HeadlessFixture app;
    engine::PhysicsWorld physics;
    adnet::AdRuntime ads;
};

}  // namespace contenttest
