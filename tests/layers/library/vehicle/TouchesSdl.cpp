// Car code that talks to the window library directly.
#include <SDL.h>

#include "engine/core/Math.h"
