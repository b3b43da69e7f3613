/*
 * Hands out the shared live list that InputAxes walks to poll the sets.
 */
#include "touch/TouchControlSet.h"

namespace touch {

TouchControlSet::TouchControlSet() = default;
TouchControlSet::~TouchControlSet() = default;
const std::vector<TouchControlSet*>& TouchControlSet::all() {
    return engine::LiveList<TouchControlSet>::all();
}

}  // namespace touch
