#pragma once
// Reads and checks a car set-up file (data/cars/carNN.json). Every field may be left out and
// keeps its default; a field of the wrong kind, out of its sensible range or unknown (a typo)
// throws a ContentError naming the file and the field, and nothing half-loaded is returned.
#include <nlohmann/json.hpp>
#include <string>

#include "vehicle/dynamics/CarSetup.h"

namespace content {

vehicle::CarSetup loadCarSetup(const std::string& path);
// The same from a file's text or an already parsed document; `file` is only used in messages.
vehicle::CarSetup parseCarSetup(const std::string& text, const std::string& file);
vehicle::CarSetup parseCarSetup(const nlohmann::json& document, const std::string& file);

}  // namespace content
