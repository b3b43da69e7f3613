/*
 * Keeps one process-wide grip factor, which TyreModel::frictionCoefficient reads on each call.
 */
#include "vehicle/dynamics/PhysicsFormat.h"

namespace vehicle {
namespace {
float g_tyreGripScale = 1.0f;
}

float tyreGripScale() { return g_tyreGripScale; }
void setTyreGripScale(float scale) { g_tyreGripScale = scale; }

}  // namespace vehicle
