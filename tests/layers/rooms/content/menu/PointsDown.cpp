// The menu may use the race and the rooms below it.
#include "content/base/MenuWidgets.h"
#include "content/race/RaceHud.h"
