#include "touch/SteeringWheelControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "touch/ControlStyle.h"
#include "touch/TouchLayoutApplier.h"
#include "touch/WheelTexture.h"

namespace touch {
namespace {

// A null button counts as released.
float held(const engine::Ref<engine::Button>& b) {
    const engine::Button* button = b.get();
    return button && button->pressed() ? 1.0f : 0.0f;
}

}  // namespace

SteeringWheelControls& SteeringWheelControls::create(engine::Scene& scene, const std::string& name,
                                                     int sortOrder) {
    engine::Canvas& canvas = engine::UiFactory::canvas(scene, name, sortOrder);
    SteeringWheelControls& set = canvas.gameObject().addComponent<SteeringWheelControls>();
    // Needs the component to be attached already, since the widgets are parented to gameObject().
    set.buildWidgets();
    return set;
}

SteeringWheelControls& SteeringWheelControls::create(engine::GameObject& parent,
                                                     const std::string& name) {
    engine::GameObject& root = engine::UiFactory::group(parent, name).gameObject();
    SteeringWheelControls& set = root.addComponent<SteeringWheelControls>();
    set.buildWidgets();
    return set;
}

void SteeringWheelControls::buildWidgets() {
    using engine::Vec2;
    engine::GameObject& root = gameObject();
    const Vec2 bottomLeft(0.0f, 0.0f);
    // The wheel is a button (so the UI's hit testing hands it the finger) whose picture is the
    // image.
    engine::Image& img = engine::UiFactory::image(root, "SteeringWheel", bottomLeft,
                                                  Vec2(40.0f, 30.0f), Vec2(300.0f, 300.0f));
    img.texture = WheelTexture::get();
    // Translucent: the road under a thumb-sized wheel stays in sight.
    img.color = engine::Color(1.0f, 1.0f, 1.0f, 0.45f);
    // The wheel turns about its centre, whatever corner it is anchored by.
    auto& rt = *img.gameObject().getComponent<engine::RectTransform>();
    rt.pivot = Vec2(0.5f);
    rt.anchoredPosition = Vec2(40.0f + 150.0f, 30.0f + 150.0f);
    engine::Button& w = img.gameObject().addComponent<engine::Button>();
    w.pressedTint = engine::Color(1.0f, 1.0f, 1.0f, 0.7f);
    wheelImage = &img;
    wheel = &w;
    const ControlStyle::Pedals p = ControlStyle::pedals(root, Vec2(-210.0f, 210.0f),
                                                        Vec2(150.0f, 90.0f), Vec2(-40.0f, 250.0f));
    throttle = p.throttle;
    brake = p.brake;
    handbrake = p.handbrake;
    nitro = p.nitro;
    // The player's layout, opacity and wheel settings replace the places above.
    gameObject().addComponent<TouchLayoutApplier>().steering = true;
}

bool SteeringWheelControls::nitroHeld() const { return held(nitro) > 0.0f; }

void SteeringWheelControls::update() {
    engine::Button& w = *wheel;
    engine::Image& img = *wheelImage;
    const int pointer = w.pressed() ? w.pressingPointer() : -1;
    auto state = pointer >= 0 ? engine::Input::pointer(pointer) : std::nullopt;
    if (state && state->held) {
        const engine::RectPlacement place =
            img.gameObject().getComponent<engine::RectTransform>()->placement();
        const engine::Vec2 d = state->position - place.pivot;
        // Near the centre the direction is noise; keep the wheel where it is until the finger
        // leaves. The player's dead zone never takes more than half the wheel's radius, so a
        // wheel made small in the layout editor still steers.
        const float radius = 0.5f * std::min(place.rect.width, place.rect.height);
        if (glm::length(d) > std::min(grabRadius * place.scale, 0.5f * radius)) {
            float a = glm::degrees(std::atan2(d.y, d.x));
            if (grabbedBy_ == pointer) {
                // Counter-clockwise finger motion turns the wheel left.
                fingerAngle_ -= engine::wrapDegrees(a - lastPointerAngle_);
            } else {
                fingerAngle_ = angle_;  // a new grab takes the wheel where it stands
            }
            angle_ = std::clamp(fingerAngle_, -maxWheelAngle, maxWheelAngle);
            grabbedBy_ = pointer;
            lastPointerAngle_ = a;
        }
    } else {
        grabbedBy_ = -1;
        float step = returnSpeed * engine::Time::unscaledDeltaTime();
        angle_ = std::fabs(angle_) <= step ? 0.0f : angle_ - std::copysign(step, angle_);
        fingerAngle_ = angle_;
    }
    img.setRotationZ(-angle_);
}

void SteeringWheelControls::onDisable() {
    grabbedBy_ = -1;
    angle_ = fingerAngle_ = 0.0f;
    if (engine::Image* img = wheelImage.get()) img->setRotationZ(0.0f);
}

AxisValues SteeringWheelControls::axes() const {
    AxisValues v;
    // A maxWheelAngle of 0 gives no steering instead of a division by zero; with 180, a wheel
    // turned 90 degrees to the right gives 0.5.
    v.steer = maxWheelAngle > 0.0f ? std::clamp(angle_ / maxWheelAngle, -1.0f, 1.0f) : 0.0f;
    v.throttle = held(throttle);
    v.brake = held(brake);
    v.handbrake = held(handbrake);
    return v;
}

}  // namespace touch
