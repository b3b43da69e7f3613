/*
 * Gives each test its own world and resets the state that lives outside it: the current
 * preferences, the input, the registered advertisement controller and the player prefab. The
 * constructor and destructor both clear it, so neither an earlier nor a later test is affected.
 * Tests then inject input, call frame() and read results from the store or from named objects.
 */
#pragma once
// A headless world with a fresh in-memory progress store and no class-wide state left over from
// another test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/AdsPru.h"
#include "game/race/PlayerStorage.h"
#include "tests/support/HeadlessFixture.h"

namespace gametest {

class GameTestBase : public ::testing::Test {
  protected:
    GameTestBase() {
        engine::Prefs::setCurrent(engine::Prefs::inMemory());
        engine::Input::reset();
        game::AdsPru::include.reset();
        game::PlayerStorage::playerPrefab = nullptr;
    }
    // This body runs before app is destroyed, so the world is torn down after the preferences have
    // been set to null.
    ~GameTestBase() override {
        engine::Input::reset();
        game::AdsPru::include.reset();
        game::PlayerStorage::playerPrefab = nullptr;
        engine::Prefs::setCurrent(nullptr);
    }

    static int32_t stored(const std::string& key) { return engine::Prefs::current().readInt(key); }
    static void store(const std::string& key, int32_t value) {
        engine::Prefs::current().writeInt(key, value);
    }
    // Tells a key never written from one holding 0.
    static bool isStored(const std::string& key) {
        for (const auto& [k, v] : engine::Prefs::current().entries())
            if (k == key) return true;
        return false;
    }

    // One frame, with whatever input was injected since the last one.
    void frame() {
        engine::Input::beginFrame();
        app.frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    engine::GameObject& find(const std::string& name) {
        engine::GameObject* o = app.world.findAny(name);
        // Throwing lets callers use the reference unchecked.
        if (!o) throw std::runtime_error("no object named " + name);
        return *o;
    }
    bool active(const std::string& name) { return find(name).activeInHierarchy(); }

    testsupport::HeadlessFixture app;
};

}  // namespace gametest
