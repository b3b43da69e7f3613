// Includes of its own layer and the layers below, and the standard library.
#include <vector>

#include "engine/core/Math.h"
#include "game/race/GameController.h"
#include "touch/InputAxes.h"
#include "vehicle/dynamics/VehicleModel.h"
