#pragma once
// The shipped set-ups the scenarios drive: car 1 (the starter) and car 5 (the sports car).
#include <cstdio>
#include <string>

#include "content/car/CarSetupLoader.h"

namespace vehicle_test {

inline std::string carPath(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "/data/cars/car%02d.json", number);
    return std::string(DRIFT_SOURCE_DIR) + name;
}

inline vehicle::CarSetup loadCar(int number) { return content::loadCarSetup(carPath(number)); }

constexpr int kStarterCar = 1;
constexpr int kSportsCar = 5;

}  // namespace vehicle_test
