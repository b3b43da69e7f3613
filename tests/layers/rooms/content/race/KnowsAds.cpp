// The race and the ads rooms sit side by side.
#include "content/ads/HouseAds.h"
