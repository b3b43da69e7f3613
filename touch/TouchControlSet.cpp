/*
 * Each set enters one shared list when constructed and leaves it when destroyed, so all() lists
 * only living sets.
 */
#include "touch/TouchControlSet.h"

#include <algorithm>

namespace touch {
namespace {
std::vector<TouchControlSet*>& registry() {
    // Created on first use, so it exists before the first set registers.
    static std::vector<TouchControlSet*> r;
    return r;
}
}  // namespace

TouchControlSet::TouchControlSet() { registry().push_back(this); }
TouchControlSet::~TouchControlSet() { std::erase(registry(), this); }
const std::vector<TouchControlSet*>& TouchControlSet::all() { return registry(); }

}  // namespace touch
