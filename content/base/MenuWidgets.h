#pragma once
// The menu's look in one place: colours and the few widget shapes its screens are made of.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace content::menuui {

inline const engine::Color kPanel{0.07f, 0.08f, 0.11f, 0.86f};
// A question over another screen: opaque, so the labels below never show through its text.
inline const engine::Color kDialog{0.07f, 0.08f, 0.11f, 1.0f};
inline const engine::Color kCard{0.12f, 0.13f, 0.17f, 0.94f};
inline const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color kDim{0.72f, 0.75f, 0.8f, 1.0f};
inline const engine::Color kAccent{1.0f, 0.48f, 0.07f, 1.0f};
inline const engine::Color kGreen{0.25f, 0.78f, 0.38f, 1.0f};
inline const engine::Color kButton{0.93f, 0.94f, 0.96f, 1.0f};

inline const engine::Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f},
    kLeft{0.0f, 0.5f}, kRight{1.0f, 0.5f}, kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f},
    kBottomLeft{0.0f, 0.0f}, kBottomRight{1.0f, 0.0f};

engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, float fontSize,
                    const engine::Color& color = kWhite,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
engine::Button& button(engine::GameObject& parent, const std::string& name,
                       const std::string& caption, engine::Vec2 anchor, engine::Vec2 position,
                       engine::Vec2 size, const engine::Color& color = kButton,
                       float fontSize = 28.0f);
engine::Image& panel(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size, const engine::Color& color = kPanel,
                     float cornerRadius = 18.0f);
// A full-screen dimmer (it also keeps taps from reaching what lies below).
engine::Image& dimmer(engine::GameObject& parent, float alpha);

}  // namespace content::menuui
