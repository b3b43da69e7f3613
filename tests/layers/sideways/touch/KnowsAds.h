// The touch controls asking the ad network, which sits beside them.
#include "adnet/AdNetwork.h"
