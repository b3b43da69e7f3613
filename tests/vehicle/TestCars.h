#pragma once
// The shipped set-ups the scenarios drive: car 1 (the starter) and car 5 (the sports car).
#include <stdexcept>
#include <string>

#include "vehicle/CarSetupJson.h"

namespace vehicle_test {

inline std::string carPath(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "/content/cars/car%02d.json", number);
    return std::string(DRIFT_SOURCE_DIR) + name;
}

inline vehicle::CarSetup loadCar(int number) {
    auto r = vehicle::CarSetupJson::load(carPath(number));
    if (!r) throw std::runtime_error(r.error);
    return *r.setup;
}

constexpr int kStarterCar = 1;
constexpr int kSportsCar = 5;

}  // namespace vehicle_test
