/*
 * Sets SDL's back-button and orientation hints on a phone, and elsewhere leaves SDL's hints
 * untouched.
 */
#include "engine/render/PhoneWindowHints.h"

#include <SDL.h>

namespace engine {

bool PhoneWindowHints::apply(bool onPhone) {
    if (!onPhone) return false;
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, kOrientations);
    return true;
}

}  // namespace engine
