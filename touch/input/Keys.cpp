/*
 * Forwards game code's key queries to the engine's input state; shiftHeld combines the left and
 * right keys through held.
 */
#include "touch/input/Keys.h"

#include "engine/input/Input.h"

namespace touch {

bool Keys::wentDown(engine::Key key) { return engine::Input::keyDown(key); }
bool Keys::held(engine::Key key) { return engine::Input::keyHeld(key); }
bool Keys::wentUp(engine::Key key) { return engine::Input::keyUp(key); }
bool Keys::shiftHeld() { return held(engine::Key::LeftShift) || held(engine::Key::RightShift); }

}  // namespace touch
