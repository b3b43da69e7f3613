#pragma once
// Car set-ups as JSON files (content/cars/*.json). Every field may be left out and keeps its
// default; a field of the wrong kind, out of its sensible range or unknown (a typo) makes the file
// fail with one message naming the file and the field, and nothing half-loaded is returned.
#include <optional>
#include <string>

#include "vehicle/dynamics/CarSetup.h"

namespace vehicle {

struct CarSetupResult {
    std::optional<CarSetup> setup;
    std::string error;  // empty on success
    explicit operator bool() const { return setup.has_value(); }
};

class CarSetupJson {
public:
    // `source` names the text in messages (a file path).
    static CarSetupResult parse(const std::string& text, const std::string& source);
    static CarSetupResult load(const std::string& path);
    static std::string write(const CarSetup& setup);
};

}  // namespace vehicle
