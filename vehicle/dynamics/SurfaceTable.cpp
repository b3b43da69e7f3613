/*
 * Fills a name-to-properties table with the stock materials and falls back to road_ for names it
 * lacks.
 */
#include "vehicle/dynamics/SurfaceTable.h"

namespace vehicle {

SurfaceTable::SurfaceTable() {
    table_ = {
        {"asphalt", {1.0f, 1.0f}}, {"road", {1.0f, 1.0f}},  {"concrete", {0.95f, 1.0f}},
        {"kerb", {0.9f, 1.2f}},    {"dirt", {0.65f, 3.0f}}, {"gravel", {0.6f, 4.0f}},
        {"grass", {0.55f, 4.0f}},  {"sand", {0.45f, 8.0f}}, {"ice", {0.2f, 1.0f}},
    };
}

const SurfaceProperties& SurfaceTable::lookup(std::string_view name) const {
    auto it = table_.find(std::string(name));
    // The reference points into this object, so it must not outlive the table.
    return it == table_.end() ? road_ : it->second;
}

const SurfaceTable& SurfaceTable::defaults() {
    static const SurfaceTable table;
    return table;
}

}  // namespace vehicle
