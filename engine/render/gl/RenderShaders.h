#pragma once
// GLSL bodies of the forward renderer, without the version line (see GraphicsDevice). The lit
// shaders take "#define GLOSSY" for materials with a highlight, the particle shader "#define SOFT"
// when the scene's depth can be read.
namespace engine::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSunVertex;
extern const char* const kSunFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kGroundLightVertex;
extern const char* const kGroundLightFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kPostVertex;
extern const char* const kEdgeSmoothFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;

}  // namespace engine::shaders
