// A bodies file of arbitrary bytes: styles or the one content error; every accepted style must
// also build a body mesh (the race builds one per car) without crashing or producing NaNs.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/base/ContentError.h"
#include "content/base/JsonFile.h"
#include "content/car/CarBodyMesh.h"
#include "content/car/CarBodyStyle.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto styles = content::CarBodyStyle::parseAll(
            content::parseJsonText(text, "bodies.json"), "bodies.json");
        for (const auto& [name, style] : styles) {
            const content::CarBodyMesh mesh = content::CarBodyMesh::build(style, {});
            for (const engine::Vertex& v : mesh.body.vertices)
                fuzz::check(std::isfinite(v.position.x) && std::isfinite(v.position.y) &&
                                std::isfinite(v.position.z),
                            "an accepted body style builds a mesh with a non-finite vertex");
            for (uint32_t index : mesh.body.indices)
                fuzz::check(index < mesh.body.vertices.size(),
                            "an accepted body style builds a mesh with an index past its vertices");
        }
    } catch (const content::ContentError&) {
    }
    return 0;
}
