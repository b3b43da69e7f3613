// A game test that builds a physics-library object itself.
#include <btBulletDynamicsCommon.h>
