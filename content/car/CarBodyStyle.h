#pragma once
// The shape of a car's body, as data/cars/bodies.json gives it for each car file: the side
// profile (heights of the nose, the windscreen's foot, the boot and the tail; where the glass
// starts and ends; the roof), how much the cabin narrows, a rear wing, an open top. Lengths along
// the car are shares of its length from the front; heights are metres above the ground.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace content {

struct CarBodyStyle {
    float nose = 0.6f;        // height of the front edge
    float cowl = 0.3f;        // the windscreen's foot, share of the length from the front
    float hood = 0.8f;        // height there
    float roofFront = 0.45f;  // the roof's front and rear edges
    float roofRear = 0.75f;
    float roof = 1.22f;       // roof height
    float rearGlass = 0.9f;   // where the rear glass meets the boot
    float deck = 0.86f;       // boot height there
    float tail = 0.84f;       // height of the rear edge
    float cabinWidth = 0.8f;  // roof width as a share of the body's
    float wing = 0.0f;        // rear wing height above the boot (0: none)
    bool open = false;        // no roof: a windscreen and roll hoops

    // Every style of a bodies file, by car file stem ("car01"); throws ContentError naming the
    // file and the field.
    static std::map<std::string, CarBodyStyle> loadAll(const std::string& path);
    // The same from an already parsed document; `file` is only used in messages.
    static std::map<std::string, CarBodyStyle> parseAll(const nlohmann::json& document,
                                                        const std::string& file);
};

}  // namespace content
