/*
 * Turns each trigger callback into a line such as "zone enter car" and then calls the test's
 * reaction, if one is set. The test owns the vector, so several components can write to one log
 * and show the order across objects.
 */
#pragma once
// A component that writes every trigger callback it gets into a shared log, and can run a reaction.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace physicstest {

class TriggerLog : public engine::Component {
  public:
    explicit TriggerLog(std::vector<std::string>* log) : log_(log) {}

    std::function<void(engine::Collider&)> onEnter, onStay, onExit;
    bool sawSimulationRunning = false;

    void onTriggerEnter(engine::Collider& other) override { record("enter", other, onEnter); }
    void onTriggerStay(engine::Collider& other) override { record("stay", other, onStay); }
    void onTriggerExit(engine::Collider& other) override { record("exit", other, onExit); }

  private:
    void record(const char* what, engine::Collider& other,
                const std::function<void(engine::Collider&)>& reaction) {
        // Once set, the flag stays set, so a test can read it after many steps.
        if (engine::PhysicsWorld::current()->insideSimulation()) sawSimulationRunning = true;
        // Logged before the reaction, which may fail or switch objects off.
        log_->push_back(gameObject().name + " " + what + " " + other.gameObject().name);
        if (reaction) reaction(other);
    }
    std::vector<std::string>* log_;
};

}  // namespace physicstest
