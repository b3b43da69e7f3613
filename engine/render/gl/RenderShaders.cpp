#include "engine/render/gl/RenderShaders.h"

// Written in the subset shared by GLSL 3.30 core and GLSL ES 3.00: explicit attribute locations,
// in/out, one fragment output, no implicit int/float conversions.
//
// Cost rule (the software rasterizer shades every pixel on the CPU): whatever does not change
// across a triangle is worked out per vertex. Sun and ambient light are exact that way on flat
// faces and close on smooth ones; fog uses the view depth, which interpolates exactly; only
// glossy materials (car paint) pay for a per-pixel highlight.
namespace engine::shaders {

// Fog and the haze around the sun are shared by every shader, so that distant geometry melts into
// the sky at the colour the sky paints there.
#define DRIFT_ATMOSPHERE                                                                      \
    "uniform vec3 uFogColor;\n"                                                               \
    "uniform vec3 uFogParams;\n" /* density, start, enabled */                                \
    "uniform vec3 uSunDir;\n"    /* towards the sun */                                        \
    "uniform vec3 uSunColor;\n"                                                               \
    "float fogAmount(float dist) {\n"                                                         \
    "    return uFogParams.z * (1.0 - exp(-uFogParams.x * max(dist - uFogParams.y, 0.0)));\n" \
    "}\n"                                                                                     \
    "vec3 hazeColor(vec3 viewDir) {\n"                                                        \
    "    float s = max(dot(viewDir, uSunDir), 0.0);\n"                                        \
    "    float s2 = s * s;\n"                                                                 \
    "    float s8 = s2 * s2 * s2 * s2;\n"                                                     \
    "    return uFogColor + uSunColor * (0.16 * s8 * s2);\n"                                  \
    "}\n"

const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec2 uUvScale;
uniform vec4 uColor;
uniform vec3 uMaterial;   // specular, shininess, unlit
uniform vec3 uCameraPos;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
)" DRIFT_ATMOSPHERE R"(
out vec2 vUv;
out vec4 vLit;        // surface colour times the light arriving (linear), alpha
out vec4 vHazeDepth;  // fog colour in this direction (linear), view depth
#ifdef GLOSSY
out vec3 vWorldPos;
out vec3 vNormal;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    float ndl = max(dot(n, uSunDir), 0.0);
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + uSunColor * ndl;
    // Light in (approximately) linear space: square on the way in, square root on the way out.
    // Gamma 2 instead of the exact sRGB curve keeps it to one multiply and one sqrt.
    vec4 albedo = uColor * aColor;
    vec3 base = albedo.rgb * albedo.rgb;
    vLit = vec4(mix(base * light, base, uMaterial.z), albedo.a);
    vec3 haze = hazeColor(normalize(world.xyz - uCameraPos));
    gl_Position = uViewProj * world;
    vHazeDepth = vec4(haze * haze, gl_Position.w);  // clip w is the view depth
    vUv = aUv * uUvScale;
#ifdef GLOSSY
    vWorldPos = world.xyz;
    vNormal = n;
#endif
}
)";

const char* const kLitFragment = R"(
in vec2 vUv;
in vec4 vLit;
in vec4 vHazeDepth;
#ifdef GLOSSY
in vec3 vWorldPos;
in vec3 vNormal;
uniform vec3 uCameraPos;
uniform vec3 uSkyZenith;
uniform vec3 uMaterial;   // specular, shininess, unlit
#endif
out vec4 fragColor;
uniform sampler2D uTexture;
uniform bool uHasTexture;
uniform vec3 uEmissive;
)" DRIFT_ATMOSPHERE R"(
void main() {
    vec4 c = vLit;
    // Plain-colour materials (the same for every pixel of a draw) skip the texture fetch.
    if (uHasTexture) {
        vec4 t = texture(uTexture, vUv);
        c *= vec4(t.rgb * t.rgb, t.a);
    }
#ifdef GLOSSY
    // The sun's highlight and a faint sky reflection at grazing angles: glossy car paint.
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uCameraPos - vWorldPos);
    vec3 h = normalize(uSunDir + v);
    float ndl = max(dot(n, uSunDir), 0.0);
    float highlight = uMaterial.x * pow(max(dot(n, h), 0.0), uMaterial.y) * min(ndl * 4.0, 1.0);
    float g = 1.0 - max(dot(n, v), 0.0);
    c.rgb += uSunColor * highlight + uSkyZenith * uSkyZenith * (uMaterial.x * 0.3 * g * g * g * g * g);
#endif
    vec3 rgb = mix(c.rgb + uEmissive * uEmissive, vHazeDepth.rgb, fogAmount(vHazeDepth.w));
    fragColor = vec4(sqrt(rgb), c.a);
}
)";

// A dome around the camera, drawn on the far plane behind everything; its colours are worked out
// per vertex (rings are dense near the horizon, where the gradient and the fog band change fast).
const char* const kSkyVertex = R"(
layout(location = 0) in vec3 aDirection;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBelow;
)" DRIFT_ATMOSPHERE R"(
out vec3 vColor;
void main() {
    vec3 dir = aDirection;
    float up = dir.y;
    vec3 above = mix(uSkyHorizon, uSkyZenith, sqrt(clamp(up, 0.0, 1.0)));
    vec3 below = mix(uSkyHorizon, uSkyBelow, sqrt(clamp(-up * 6.0, 0.0, 1.0)));
    vec3 sky = up >= 0.0 ? above : below;
    // The horizon band takes the fog colour, so the ground's fog meets it without a seam.
    float band = uFogParams.z * exp(-abs(up) * 9.0);
    float s = max(dot(dir, uSunDir), 0.0);
    float s2 = s * s;
    float s8 = s2 * s2 * s2 * s2;
    sky = mix(sky + uSunColor * (0.16 * s8 * s2), hazeColor(dir), band);
    vColor = sky;
    vec4 p = uViewProj * vec4(uCameraPos + dir * 10.0, 1.0);
    gl_Position = p.xyww;  // depth 1: only where nothing else was drawn
}
)";

const char* const kSkyFragment = R"(
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// The sun's disc and halo: a small quad towards the sun, added onto the sky.
const char* const kSunVertex = R"(
layout(location = 0) in vec3 aPosition;  // offset from the camera
layout(location = 1) in vec2 aCorner;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
out vec2 vCorner;
void main() {
    vCorner = aCorner;
    vec4 p = uViewProj * vec4(uCameraPos + aPosition, 1.0);
    gl_Position = p.xyww;
}
)";

const char* const kSunFragment = R"(
in vec2 vCorner;
out vec4 fragColor;
uniform vec3 uSunColor;
uniform float uSunRadius;  // angle of the quad's half width, radians
void main() {
    float a2 = dot(vCorner, vCorner) * uSunRadius * uSunRadius;  // squared angle from the sun
    // cos(a)^n is close to exp(-n a^2 / 2): a tight disc and a soft halo.
    float glow = 1.5 * exp(-2000.0 * a2) + 0.12 * exp(-150.0 * a2);
    fragColor = vec4(uSunColor * glow, 1.0);
}
)";

const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aDisc;   // x, y across the disc (-1..1), strength, fade start
uniform mat4 uViewProj;
out vec4 vDisc;
out float vDepth;
void main() {
    vDisc = aDisc;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
    vDepth = gl_Position.w;
}
)";

const char* const kShadowFragment = R"(
in vec4 vDisc;
in float vDepth;
out vec4 fragColor;
)" DRIFT_ATMOSPHERE R"(
void main() {
    // A rounded rectangle (|x|^4 + |y|^4), so long objects such as cars get a long shadow.
    vec2 q = vDisc.xy * vDisc.xy;
    float r = sqrt(sqrt(dot(q, q)));
    float a = vDisc.z * (1.0 - smoothstep(vDisc.w, 1.0, r));
    a *= 1.0 - fogAmount(vDepth);
    // Blended as destination * (1 - alpha): darkens what is below, colour plays no part.
    fragColor = vec4(0.0, 0.0, 0.0, a);
}
)";

// A headlight's pool on the ground: x across the beam (-1..1 at its edge), y along it (0 at the
// lamp, 1 at its reach). Added onto the lit picture and faded with the fog.
const char* const kGroundLightVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aBeam;
layout(location = 2) in vec3 aColor;
uniform mat4 uViewProj;
out vec2 vBeam;
out vec3 vColor;
out float vDepth;
void main() {
    vBeam = aBeam;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
    vDepth = gl_Position.w;
}
)";

const char* const kGroundLightFragment = R"(
in vec2 vBeam;
in vec3 vColor;
in float vDepth;
out vec4 fragColor;
)" DRIFT_ATMOSPHERE R"(
void main() {
    float along = vBeam.y;
    float across = abs(vBeam.x);
    float edge = 1.0 - smoothstep(0.55, 1.0, across);
    float reach = (1.0 - along) * (1.0 - along) * smoothstep(0.0, 0.08, along);
    float k = edge * reach * (1.0 - fogAmount(vDepth));
    fragColor = vec4(vColor * k, 1.0);
}
)";

// Light and fog are the same across one small puff, so they are worked out per vertex; the pixel
// only shapes the soft disc. Overdraw of smoke is the software rasterizer's worst case.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aRadius;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uAmbient;     // light from the sky and ground
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
out vec2 vDepthFade;  // view depth, metres over which the puff fades into what is behind it
)" DRIFT_ATMOSPHERE R"(
void main() {
    vCorner = aCorner;
    // A puff is a ball of scattering droplets: the side towards the sun takes its full colour, the
    // far side mostly the sky's. Worked out per corner, so each puff carries a soft gradient.
    vec3 side = normalize(uCameraRight * aCorner.x + uCameraUp * aCorner.y);
    float toSun = 0.45 + 0.35 * dot(side, uSunDir);
    vec3 c = aColor.rgb * aColor.rgb * (uAmbient + uSunColor * max(toSun, 0.1));
    vec3 haze = hazeColor(normalize(aPosition - uCameraPos));
    gl_Position = uViewProj * vec4(aPosition, 1.0);
    c = mix(c, haze * haze, fogAmount(gl_Position.w));
    vColor = vec4(sqrt(c), aColor.a);
    vDepthFade = vec2(gl_Position.w, max(aRadius, 0.05));
}
)";

const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in vec2 vDepthFade;
out vec4 fragColor;
#ifdef SOFT
uniform sampler2D uSceneDepth;
uniform vec2 uNearFar;
#endif
void main() {
    // Soft puff: dense in the middle, feathered to nothing at the rim (and beyond it, in the
    // quad's corners).
    float k = max(1.0 - dot(vCorner, vCorner), 0.0);
    float a = vColor.a * k * k;
#ifdef SOFT
    // Where the flat sprite meets the road or a wall it fades out over its own radius instead of
    // cutting a hard line; the depth test is done here, since the scene's depth is being read.
    float d = texelFetch(uSceneDepth, ivec2(gl_FragCoord.xy), 0).r * 2.0 - 1.0;
    float n = uNearFar.x, f = uNearFar.y;
    float scene = 2.0 * n * f / (f + n - d * (f - n));
    a *= clamp((scene - vDepthFade.x) / vDepthFade.y, 0.0, 1.0);
#endif
    if (a < 0.004) discard;
    fragColor = vec4(vColor.rgb, a);
}
)";

// The edge-smoothing pass: one triangle over the screen, reading the scene's colour. Where the
// contrast of a pixel's neighbourhood is low (most of the picture) it copies the pixel; on an
// edge it blends along the edge's direction, so stairs on thin poles and sign letters soften.
const char* const kPostVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kEdgeSmoothFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
uniform vec2 uTexel;
void main() {
    // Seven fetches a pixel, the software rasterizer's whole cost of this pass: the pixel itself
    // unfiltered, four diagonal neighbours between texels (each fetch averages four pixels) and two
    // along the edge. Green stands in for brightness: it carries most of it and saves a dot product
    // per fetch.
    vec3 m = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb;
    float lnw = texture(uScene, vUv + vec2(-0.5, -0.5) * uTexel).g;
    float lne = texture(uScene, vUv + vec2(0.5, -0.5) * uTexel).g;
    float lsw = texture(uScene, vUv + vec2(-0.5, 0.5) * uTexel).g;
    float lse = texture(uScene, vUv + vec2(0.5, 0.5) * uTexel).g;
    float lo = min(m.g, min(min(lnw, lne), min(lsw, lse)));
    float hi = max(m.g, max(max(lnw, lne), max(lsw, lse)));
    if (hi - lo < max(0.05, hi * 0.125)) {
        fragColor = vec4(m, 1.0);
        return;
    }
    vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
    float reduce = max((lnw + lne + lsw + lse) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 along = 0.5 * (texture(uScene, vUv - dir * (1.0 / 6.0)).rgb +
                        texture(uScene, vUv + dir * (1.0 / 6.0)).rgb);
    fragColor = vec4(along, 1.0);
}
)";

const char* const kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kLineFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

#undef DRIFT_ATMOSPHERE

}  // namespace engine::shaders
