// Game code that reaches into the scenes above it.
#include "content/race/RaceHud.h"
#include "game/race/GameController.h"
