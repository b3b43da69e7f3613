// A track piece that reaches up into the race room.
#include "content/race/RaceHud.h"
