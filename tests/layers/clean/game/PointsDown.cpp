// Includes of its own layer and the layers below, and the standard library.
#include <vector>
#include "game/race/GameController.h"
#include "vehicle/dynamics/VehicleModel.h"
#include "touch/InputAxes.h"
#include "engine/core/Math.h"
