// An engine suite may build the library's own event types.
#include <SDL.h>

#include "content/race/RaceHud.h"
