/*
 * Runs the vehicle model on a Rigidbody from a step action of the physics world. attach() finds
 * the body, gives it the set-up's mass and inertia and registers the action; physicsStep() then
 * copies the inputs into the model, steps it on a snapshot of the body and writes the resulting
 * velocities back. detach() takes the action out again, and `attached_` lets both be called
 * repeatedly.
 */
#include "vehicle/VehicleController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "vehicle/PhysicsGroundProbe.h"
#include "vehicle/StepInputTap.h"

namespace vehicle {

VehicleController::VehicleController(const CarSetup& setup)
    : model_(std::make_unique<VehicleModel>(setup)) {
    maxSteerAngle = setup.steering.maxSteerAngle;
}

VehicleController::~VehicleController() { detach(); }

// The new model replaces the old one while the inputs on this component stay. Before attaching
// there is no body to update; attach() applies the settings then.
void VehicleController::configure(const CarSetup& setup) {
    model_ = std::make_unique<VehicleModel>(setup);
    maxSteerAngle = setup.steering.maxSteerAngle;
    if (attached_) applyBodySettings();
}

engine::Vec3 VehicleController::centerOfMassLocal() const {
    return engine::Vec3(0.0f, model_->setup().body.centerOfMassHeight, 0.0f);
}

void VehicleController::applyBodySettings() {
    engine::Rigidbody& rb = m_rigidbody.require();
    const CarBody& b = model_->setup().body;
    rb.setMass(b.mass);
    rb.setCenterOfMass(centerOfMassLocal());
    // A box's moments, so the car turns like a car whatever colliders the content gives it.
    const float w = b.width, h = b.height, l = b.length;
    rb.setInertiaTensor(engine::Vec3(b.mass / 12.0f * (h * h + l * l),
                                     b.mass / 12.0f * (w * w + l * l) * b.yawInertiaScale,
                                     b.mass / 12.0f * (w * w + h * h)));
    rb.setUseGravity(false);
    rb.setSleepingAllowed(false);
}

// Called on enable and again every fixed update, so a missing world or Rigidbody is simply
// retried; the warning is logged once.
void VehicleController::attach() {
    if (attached_) return;
    engine::PhysicsWorld* world = engine::PhysicsWorld::current();
    if (!world) return;
    m_rigidbody = gameObject().getComponent<engine::Rigidbody>();
    if (!m_rigidbody) {
        if (!warned_)
            engine::log::warn("VehicleController on \"" + gameObject().name +
                              "\" has no Rigidbody: the car stays put");
        warned_ = true;
        return;
    }
    applyBodySettings();
    // The action looks the component up through a Ref each step, so a car that is gone or disabled
    // is skipped.
    engine::Ref<VehicleController> self(this);
    world->addStepAction(this, [self](float dt) {
        VehicleController* c = self.get();
        if (!c || !c->isActiveAndEnabled()) return;
        engine::World::guarded(c, "vehicleStep", [c, dt] { c->physicsStep(dt); });
    });
    attached_ = true;
}

void VehicleController::detach() {
    if (!attached_) return;
    if (engine::PhysicsWorld* world = engine::PhysicsWorld::current())
        world->removeStepAction(this);
    if (engine::Rigidbody* rb = m_rigidbody.get()) rb->setUseGravity(true);
    attached_ = false;
}

void VehicleController::onEnable() { attach(); }
void VehicleController::fixedUpdate() { attach(); }  // a physics world created after the car
void VehicleController::onDisable() { detach(); }
void VehicleController::onDestroy() { detach(); }

// Gives the model and the body the same speed; until attach() has found a Rigidbody, only the
// model changes.
void VehicleController::setRolling(float speed) {
    model_->setRolling(speed);
    if (engine::Rigidbody* rb = m_rigidbody.get()) {
        rb->setVelocity(transform().forward() * speed);
        rb->setAngularVelocity(engine::Vec3(0.0f));
    }
}

void VehicleController::physicsStep(float dt) {
    engine::Rigidbody& rb = m_rigidbody.require();
    engine::PhysicsWorld* world = engine::PhysicsWorld::current();
    if (!world) return;
    // Whatever added to the steering (a heading hold) is held to the stick's range here.
    steerInput = std::clamp(steerInput, -1.0f, 1.0f);
    model_->setMaxSteerAngle(maxSteerAngle);
    model_->assists = assists;
    model_->controls.steer = steerInput;
    model_->controls.throttle = std::clamp(throttleInput, 0.0f, 1.0f);
    model_->controls.brake = std::clamp(brakeInput, 0.0f, 1.0f);
    model_->controls.handbrake = std::clamp(handbrakeInput, 0.0f, 1.0f);
    // Comes after the clamps, so the tap gets the final controls and what it writes goes into the
    // step unaltered.
    if (inputTap) inputTap->stepControls(*this, model_->controls, model_->assists);

    ChassisState s;
    s.position = rb.worldCenterOfMass();
    s.rotation = rb.rotation();
    s.velocity = rb.velocity();
    s.angularVelocity = rb.angularVelocity();
    s.mass = rb.mass();
    s.inertia = rb.inertiaTensor();
    s.gravity = world->gravity();
    PhysicsGroundProbe probe(*world, &rb);
    model_->step(s, probe, dt);
    // Only velocities go back: moving the body is left to the physics world.
    rb.setVelocity(s.velocity);
    rb.setAngularVelocity(s.angularVelocity);
}

}  // namespace vehicle
