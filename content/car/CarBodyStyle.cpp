/*
 * Reads body styles from JSON, one per key of the root object. Each starts from the struct's
 * defaults and takes over the fields present, checked against ranges that partly depend on fields
 * read before them. One bad field abandons the whole load.
 */
#include "content/car/CarBodyStyle.h"

#include "content/base/ContentError.h"
#include "content/base/JsonField.h"
#include "content/base/JsonFile.h"

namespace content {

std::map<std::string, CarBodyStyle> CarBodyStyle::loadAll(const std::string& path) {
    return parseAll(readJsonFile(path), path);
}

std::map<std::string, CarBodyStyle> CarBodyStyle::parseAll(const nlohmann::json& doc,
                                                           const std::string& path) {
    JsonField root(doc, path);
    if (!root.raw().is_object()) root.fail("must be an object of car bodies");
    std::map<std::string, CarBodyStyle> out;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        JsonField f = root[it.key()];
        f.allowOnly({"nose", "cowl", "hood", "roofFront", "roofRear", "roof", "rearGlass", "deck",
                     "tail", "cabinWidth", "wing", "open"});
        CarBodyStyle s;
        s.nose = f.number("nose", s.nose, 0.3f, 1.2f);
        s.cowl = f.number("cowl", s.cowl, 0.1f, 0.6f);
        s.hood = f.number("hood", s.hood, 0.4f, 1.3f);
        // The order of these reads matters: each lower limit uses the value just accepted, so the
        // glass and roof edges run front to back. The heights do likewise: a hood of 0.9 needs a
        // roof of at least 1.0, which then caps the deck at 0.95.
        s.roofFront = f.number("roofFront", s.roofFront, s.cowl + 0.02f, 0.8f);
        s.roofRear = f.number("roofRear", s.roofRear, s.roofFront + 0.02f, 0.95f);
        s.roof = f.number("roof", s.roof, s.hood + 0.1f, 2.0f);
        s.rearGlass = f.number("rearGlass", s.rearGlass, s.roofRear, 1.0f);
        s.deck = f.number("deck", s.deck, 0.4f, s.roof - 0.05f);
        s.tail = f.number("tail", s.tail, 0.4f, 1.3f);
        s.cabinWidth = f.number("cabinWidth", s.cabinWidth, 0.5f, 1.0f);
        s.wing = f.number("wing", s.wing, 0.0f, 0.6f);
        if (auto open = f.optional("open")) s.open = open->boolean();
        out[it.key()] = s;
    }
    return out;
}

}  // namespace content
