/*
 * Holds the GLSL text of the renderer's shaders and assembles it into programs on demand. A
 * request names a kind and a set of features; the kind picks the varyings and the two stage
 * bodies, and the features become macros that switch parts of them on. Both stages share one
 * preamble and one varyings text, in which VARYING turns into "out" for the vertex stage and "in"
 * for the fragment stage, so their interfaces agree. Finished programs stay in the library's map
 * and are handed out again for the same request.
 */
#include "engine/render/gl/shaders.h"

namespace Tavrisk {
namespace {

// The precision lines come first because fragment shaders have no default precision for floats,
// nor either stage for shadow samplers. Haze is negative nearer than hazeStart and is left
// unclamped, so its users must clamp it. Hazed mixes in the haze before draining, so that haze
// turns grey along with everything else.
constexpr const char* kCommon = R"(
precision highp float;
precision highp sampler2DShadow;
uniform mat4 viewProjection;
uniform mat4 shadowMatrix;
uniform vec3 eye;
uniform vec3 towardsSun;
uniform vec3 sunColor;
uniform vec3 shadeColor;
uniform vec3 hazeColor;
uniform vec3 waterColor;
uniform vec3 foamColor;
uniform float hazeStart;
uniform float hazeDensity;
uniform float seaLevel;
uniform float time;
uniform float grayscale;

float Haze(vec3 world) { return (distance(world, eye) - hazeStart) * hazeDensity; }
vec3 Drained(vec3 color) { return mix(color, vec3(dot(color, vec3(0.3, 0.55, 0.15))), grayscale); }
vec3 Hazed(vec3 color, float haze) { return Drained(mix(color, hazeColor, clamp(haze, 0.0, 1.0))); }
)";

// Places beyond the shadow map count as sunlit. The fade begins 0.47 from the map's centre and is
// complete at 0.495, since (0.495 - 0.47) * 40 = 1, which hides the edge of the covered area.
constexpr const char* kFragmentCommon = R"(
uniform sampler2D image;
uniform sampler2DShadow shadowMap;
out vec4 fragment;

float Sunlight(vec3 place) {
#if SHADOWED
    vec2 fromCentre = abs(place.xy - 0.5);
    float beyondMap = clamp((max(fromCentre.x, fromCentre.y) - 0.47) * 40.0, 0.0, 1.0);
    return max(texture(shadowMap, place), beyondMap);
#else
    return 1.0;
#endif
}
)";

// A pose is the three rows of an affine matrix, stored as the columns of a mat3x4, which is why
// the vector stands on the left in the products. Joint 2 therefore starts at entry 6 of the array.
// The lower limit in WorldDirection keeps a zero direction at zero instead of dividing by zero.
constexpr const char* kMeshVertexCommon = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 outward;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 uv;
layout(location = 5) in vec4 extras;  // joint, material slot, glow, sway
#if SKINNED
uniform vec4 joints[3 * MOST_JOINTS];
#else
uniform vec4 joints[3];
#endif

mat3x4 JointRows() {
#if SKINNED
    int row = 3 * int(extras.x);
#else
    const int row = 0;
#endif
    return mat3x4(joints[row], joints[row + 1], joints[row + 2]);
}

vec3 WorldPosition(mat3x4 rows) {
    vec3 world = vec4(position, 1.0) * rows;
    float gust = sin(time * 1.7 + world.x * 0.6 + world.z * 0.4);
    return world + vec3(0.9, 0.0, 0.4) * (gust * extras.w * (MOST_SWAY / 255.0));
}

vec3 WorldDirection(mat3x4 rows, vec3 direction) {
    vec3 world = vec4(direction, 0.0) * rows;
    return world * inversesqrt(max(dot(world, world), 1e-12));
}
)";

// The optional entries need the same feature macros in both stages, or the interfaces would not
// match.
constexpr const char* kSurfaceVaryings = R"(
VARYING vec4 baseColor;
VARYING vec4 lighting;  // facing the sun, rim, glow, haze
VARYING vec4 place;     // on the shadow map; height above the sea
#if TEXTURED
VARYING vec3 imagePlace;
#endif
#if LAMPS
VARYING vec3 worldPosition;
#endif
)";

// The shadow lookup starts a little off the surface, along its normal and towards the sun, so that
// a surface does not shade itself. The distance grows with the texel, as a coarser map errs by
// more. The slot in extras.y indexes tints directly and must be below MATERIAL_SLOTS.
constexpr const char* kSurfaceVertex = R"(
uniform vec4 tints[MATERIAL_SLOTS];
uniform vec4 imageTransform;
uniform float glow;
uniform float rim;
uniform float shadowTexel;
uniform float shadowLift;

void main() {
    mat3x4 rows = JointRows();
    vec3 world = WorldPosition(rows);
    vec3 facing = WorldDirection(rows, normal.xyz);
    gl_Position = viewProjection * vec4(world, 1.0);
    baseColor = color * tints[int(extras.y)];
    baseColor.rgb *= 0.95 + 0.05 * facing.y;
    float edgeOn = 1.0 - dot(facing, normalize(eye - world));
    lighting = vec4(dot(facing, towardsSun), rim * edgeOn * (0.75 + 0.25 * facing.y), max(glow, extras.z / 255.0), Haze(world));
    vec3 lifted = world + facing * (1.3 * shadowTexel) + towardsSun * (shadowTexel + shadowLift);
    place = vec4((shadowMatrix * vec4(lifted, 1.0)).xyz, world.y - seaLevel + 0.06 * sin(time * 1.6));
#if TEXTURED
    imagePlace = vec3(uv * imageTransform.xy + imageTransform.zw, normal.w);
#endif
#if LAMPS
    worldPosition = world;
#endif
}
)";

// Sunlight sets in over a narrow band of the facing value, from 0.06 to about 0.15, which gives
// the toon edge. A lamp's w scales distance so that its light ends at 1; halfway there it gives (1
// - 0.25)² = 0.56 of its colour. The result is premultiplied: covering 0 adds light without hiding
// what lies behind, and a value above 1 ignores the base alpha.
constexpr const char* kSurfaceFragment = R"(
uniform vec4 flash;
uniform float covering;
uniform vec4 lampPlaces[MOST_LAMPS];
uniform vec4 lampColors[MOST_LAMPS];

void main() {
    vec4 base = baseColor;
#if TEXTURED
    base *= mix(vec4(1.0), texture(image, imagePlace.xy), imagePlace.z);
#endif
    float sunny = clamp((lighting.x - 0.06) * 11.0, 0.0, 1.0) * Sunlight(place.xyz);
    vec3 light = mix(shadeColor, sunColor * (0.93 + 0.11 * lighting.x), sunny);
#if LAMPS
    for (int i = 0; i < MOST_LAMPS; ++i) {
        vec3 away = (worldPosition - lampPlaces[i].xyz) * lampPlaces[i].w;
        float reach = max(0.0, 1.0 - dot(away, away));
        light += lampColors[i].rgb * (reach * reach);
    }
#endif
    vec3 color = base.rgb * mix(light, vec3(1.06), lighting.z);
    color += 0.16 * sunColor * clamp((lighting.y - 0.56) * 9.0, 0.0, 1.0);
    color = mix(color, flash.rgb, flash.a);
    color *= mix(shadeColor, vec3(1.0), clamp(0.3 + place.w * 0.35, 0.0, 1.0));
    color = mix(color, foamColor, clamp((0.24 - place.w) * 30.0, 0.0, 1.0));
    float alpha = covering > 1.0 ? 1.0 : base.a;
    fragment = vec4(Hazed(color, lighting.w), min(covering, 1.0)) * alpha;
}
)";

constexpr const char* kOutlineVertex = R"(
uniform vec4 outlineColor;  // alpha: how far it replaces the dark shade of the shape
uniform float outlineWidth;
uniform float outlineBoost;
uniform float viewHeight;   // metres that the picture is high where clip w is 1

void main() {
    mat3x4 rows = JointRows();
    vec3 world = WorldPosition(rows);
    float height = (viewProjection * vec4(world, 1.0)).w * viewHeight;
    float width = clamp(outlineWidth, height / 400.0, height / 110.0) * outlineBoost;
    vec3 grown = WorldDirection(rows, outward.xyz);
    // Pushed back, it hides inside the model wherever two shapes meet.
    world += (grown + normalize(world - eye) * 0.6 * length(grown)) * width;
    gl_Position = viewProjection * vec4(world, 1.0);
    vec3 ink = vec3(0.09, 0.06, 0.16) + color.rgb * color.rgb * 0.16;
    lineColor = Hazed(mix(ink, outlineColor.rgb, outlineColor.a), Haze(world));
}
)";

// Goes through the same WorldPosition as the other mesh shaders, so that depth follows pose and
// sway.
constexpr const char* kDepthVertex =
    "void main() { gl_Position = viewProjection * vec4(WorldPosition(JointRows()), 1.0); }";

// The whole vector is passed on rather than its length, because a length does not interpolate
// linearly across large triangles.
constexpr const char* kSeaVaryings = R"(
VARYING vec3 fromEye;
VARYING vec2 ripplePlace;
VARYING vec3 place;
)";

// Positions are already in the world. One repeat of the noise spans eight ripple sizes, so 40
// metres for a size of 5.
constexpr const char* kSeaVertex = R"(
layout(location = 0) in vec3 position;
uniform float rippleSize;

void main() {
    fromEye = position - eye;
    ripplePlace = position.xz / (rippleSize * 8.0);
    place = (shadowMatrix * vec4(position, 1.0)).xyz;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Sharpness falls from 160 at the eye to 10 at 300 metres, which softens and fades the ripples far
// away, where the noise is still read at its finest level. Full glow cancels the shadows on the
// water.
constexpr const char* kSeaFragment = R"(
uniform float glow;

void main() {
    vec3 noise = textureLod(image, ripplePlace + time * vec2(0.004, 0.002), 0.0).rgb;
    float swell = mix(noise.r, noise.g, 0.5 + 0.3 * sin(time * 0.6));
    float away = length(fromEye);
    float sharpness = 3200.0 / (away + 20.0);
    float crest = clamp((0.02 - abs(swell - 0.56)) * sharpness, 0.0, 1.0) * clamp(noise.b * 6.0 - 2.2, 0.0, 1.0);
    float depth = clamp((swell - 0.56) * sharpness, 0.0, 1.0) * 0.07 + clamp((swell - 0.4) * sharpness, 0.0, 1.0) * 0.05;
    vec3 color = mix(waterColor * 0.93, foamColor, depth + crest * 0.7);
    color *= mix(mix(shadeColor, vec3(1.0), 0.35), vec3(1.0), max(glow, Sunlight(vec3(place.xy, min(place.z, 1.0)))));
    fragment = vec4(Hazed(color, (away - hazeStart) * hazeDensity), 1.0);
}
)";

// With z set to w the sky lands on the far plane, so a depth test must accept equal values for it
// to show over a buffer cleared to 1.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec3 position;

void main() {
    sight = position - eye;
    gl_Position = (viewProjection * vec4(position, 1.0)).xyww;
}
)";

// The added 0.22 keeps the cloud plane finite at the horizon, where clouds also fade out. More
// clouds lower the noise threshold: 0.45 gives 0.78 - 0.2025 = 0.5775.
constexpr const char* kSkyFragment = R"(
uniform vec3 skyColor;
uniform vec3 cloudColor;
uniform float clouds;

void main() {
    vec3 direction = normalize(sight);
    float height = abs(direction.y);
    vec3 color = mix(hazeColor, skyColor, smoothstep(0.0, 0.42, height));
    vec2 over = direction.xz / (height + 0.22) * 0.2 + time * vec2(0.002, 0.0);
    vec3 noise = textureLod(image, over, 0.0).rgb;
    float thickness = noise.r * 0.7 + noise.b * 0.3 - (0.78 - 0.45 * clouds);
    vec3 cloud = mix(mix(cloudColor, skyColor, 0.18), cloudColor, smoothstep(0.035, 0.05, thickness));
    color = mix(color, cloud, smoothstep(0.0, 0.012, thickness) * smoothstep(0.02, 0.14, height) * 0.92);
    fragment = vec4(Drained(color), 1.0);
}
)";

// Haze scales colour and alpha together, so a distant sprite vanishes instead of taking on the
// haze colour.
constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

void main() {
    imagePlace = uv;
    tint = vec4(Drained(color.rgb), color.a) * clamp(1.0 - Haze(position), 0.0, 1.0);
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// The tint is already premultiplied and the texel is not, hence the one factor of texel.a.
constexpr const char* kSpriteFragment = R"(
void main() {
    vec4 texel = texture(image, imagePlace);
    fragment = tint * vec4(Drained(texel.rgb), 1.0) * texel.a;
}
)";

/// The text of one kind of shader.
struct ShaderText {
    std::string varyings;
    std::string vertex;
    std::string fragment;
};

ShaderText TextOf(ShaderKind kind) {
    const std::string mesh = kMeshVertexCommon;
    switch (kind) {
        case ShaderKind::Surface: return {kSurfaceVaryings, mesh + kSurfaceVertex, kSurfaceFragment};
        case ShaderKind::Outline:
            return {"VARYING vec3 lineColor;", mesh + kOutlineVertex,
                    "void main() { fragment = vec4(lineColor, 1.0); }"};
        case ShaderKind::Depth: return {"", mesh + kDepthVertex, "void main() {}"};
        // Sea, sky and sprites declare their own attributes from location 0, so the mesh text must
        // not precede them.
        case ShaderKind::Sea: return {kSeaVaryings, kSeaVertex, kSeaFragment};
        case ShaderKind::Sky: return {"VARYING vec3 sight;", kSkyVertex, kSkyFragment};
        case ShaderKind::Sprites:
            return {"VARYING vec2 imagePlace; VARYING vec4 tint;", kSpriteVertex, kSpriteFragment};
    }
    return {};
}

std::string Preamble(ShaderFeatures features) {
    std::string text = "#version 300 es\n";
    const auto define = [&](const char* name, auto value) { text += fmt::format("#define {} {}\n", name, value); };
    // Each switch is defined even when off, because GLSL ES rejects undefined names in #if. The
    // cast to int writes 0 or 1 rather than "true" or "false".
    define("SKINNED", int{features.skinned});
    define("SHADOWED", int{features.shadowed});
    define("TEXTURED", int{features.textured});
    define("LAMPS", int{features.lamps});
    define("MOST_JOINTS", kMostJoints);
    define("MOST_LAMPS", kMostLamps);
    define("MATERIAL_SLOTS", kMaterialSlots);
    // Fixed notation keeps the decimal point: GLSL ES does not convert an integer to a float in a
    // division.
    define("MOST_SWAY", fmt::format("{:f}", kMostSway));
    return text + kCommon;
}

}  // namespace

// The reference stays valid as more variants are added, since map nodes do not move. Features that
// a kind ignores still count in the key and give it a program of its own.
GlProgram& ShaderLibrary::Get(ShaderKind kind, ShaderFeatures features) {
    if (const auto found = programs.find({kind, features}); found != programs.end()) return found->second;
    const ShaderText text = TextOf(kind);
    const std::string vertex = Preamble(features) + "#define VARYING out\n" + text.varyings + text.vertex;
    const std::string fragment =
        Preamble(features) + "#define VARYING in\n" + text.varyings + kFragmentCommon + text.fragment;
    return programs.try_emplace({kind, features}, vertex, fragment).first->second;
}

}  // namespace Tavrisk
