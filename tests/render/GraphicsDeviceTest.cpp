// The GL facts that do not need a context: software renderer detection and the shader prelude.
#include <gtest/gtest.h>

#include "engine/render/gl/GraphicsDevice.h"

using engine::GraphicsDevice;

// Feeds fixed renderer names and flag pairs to static GraphicsDevice functions and compares the
// answers, so no window or driver is needed.
TEST(GraphicsDevice, SoftwareRasterizersAreRecognised) {
    struct Case {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1660/PCIe/SSE2", false},
        {"Adreno (TM) 640", false},
    };
    // The Radeon name contains "LLVM" just as the llvmpipe one does, yet must give false: matching
    // on "LLVM" alone would take a hardware driver for a software one.
    for (const Case& c : cases)
        EXPECT_EQ(GraphicsDevice::isSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

TEST(GraphicsDevice, OnlyTheVersionLineDiffersBetweenDesktopAndEs) {
    EXPECT_EQ(GraphicsDevice::shaderPrelude(false, false), "#version 330 core\n");
    EXPECT_EQ(GraphicsDevice::shaderPrelude(true, false), "#version 330 core\n");
    for (bool fragment : {false, true}) {
        const std::string es = GraphicsDevice::shaderPrelude(fragment, true);
        // rfind with position 0 can match only at the very start, so this is a "begins with" test.
        // GLSL ES needs the version line first.
        EXPECT_EQ(es.rfind("#version 300 es\n", 0), 0u) << es;
        // Positions in world metres need full precision in both stages.
        EXPECT_NE(es.find("precision highp float;"), std::string::npos) << es;
    }
}

TEST(GraphicsDevice, NoContextUntilAWindowMakesOne) { EXPECT_FALSE(GraphicsDevice::active()); }
