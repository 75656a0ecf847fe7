/*
 * Draws 3D models from one pair of shader texts that is compiled into variants by feature name.
 * The vertex stage bends, places and sways a vertex, then flattens it onto the ground as a shadow,
 * swells it into an outline's hull, or hands its position, normal, colour and finish on. The
 * fragment stage lights that colour, adds water and rim effects, and ends in Finished(), which
 * applies fill, fog and alpha. Shadow and outline variants leave the lighting out.
 */
#include <array>

#include "engine/render/gl/shaders.h"

namespace engine {
namespace {

// The shader texts test these names with #if and #ifdef, so the spelling must agree in both
// places: a misspelt name would switch nothing on and raise no error. CASTER takes precedence
// where OUTLINE is set too.
constexpr std::array<std::string_view, 8> MODEL_FEATURES{"SKINNED", "OUTLINE",  "CASTER", "SWAY",
                                                         "RECOLOR", "TEXTURED", "WATER",  "RIM"};

// The shader's `& 255` and `>> 8` are this division written out, and a bone takes three texels.
// Bone 300 lies in row 1 at place 44, so its texels start at column 132.
static_assert(BONES_PER_ROW == 256, "Bone() below splits a bone's number by this");

// Matrices hold rows, not columns, hence vector times matrix. Normals are divided by the squared
// scale to stay perpendicular on stretched models: under a scale of 2 along x, a normal's x
// becomes x / 4 * 2, half of it. Sway grows with the height above the instance's origin, so the
// foot stands still. A caster's point 2 above the ground, lit from (0.6, 0.8, 0), shifts by 0.6 /
// 0.8 * 0.55 * 2 = 0.825; the floor of 0.4 keeps a low light from stretching shadows without end.
constexpr std::string_view MODEL_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 surface;  // gloss, openness, unlit, outline
layout(location = 4) in vec3 skinning;  // two bones and the first one's weight of 255
layout(location = 5) in mat3x4 rows;
layout(location = 8) in vec4 tint;
layout(location = 9) in float firstBone;

uniform sampler2D bones;
uniform float sway, groundHeight;
uniform vec2 outlineWidth;  // at clip w = 1, and the share of that for which the hull is pushed away from the eye
uniform vec4 recolorFrom, recolorTo;
uniform vec3 hueTurn;  // cosine, sine, saturation
uniform vec4 uAxis, vAxis;

out vec3 point, facing, finish;
out vec4 albedo;
out vec2 uv;

mat3x4 Bone(float number) {
    int index = int(firstBone + number + 0.5);
    ivec2 texel = ivec2((index & 255) * 3, index >> 8);
    return mat3x4(texelFetch(bones, texel, 0), texelFetch(bones, texel + ivec2(1, 0), 0),
                  texelFetch(bones, texel + ivec2(2, 0), 0));
}

float Brightest(vec3 c) {
    return max(max(c.r, c.g), max(c.b, 0.05));
}

vec3 Recolored(vec3 c) {
    float unlikeness = distance(c / Brightest(c), recolorFrom.rgb / Brightest(recolorFrom.rgb));
    float shading = Brightest(c) / Brightest(recolorFrom.rgb);
    float likeness = (1.0 - smoothstep(0.22, 0.42, unlikeness)) * smoothstep(0.3, 0.5, shading);
    c = mix(c, recolorTo.rgb * shading, likeness * recolorTo.a);
    const vec3 GREY = vec3(0.57735);
    c = c * hueTurn.x + cross(GREY, c) * hueTurn.y + GREY * dot(GREY, c) * (1.0 - hueTurn.x);
    return clamp(mix(vec3(dot(c, vec3(0.3, 0.55, 0.15))), c, hueTurn.z), 0.0, 1.0);
}

void main() {
    vec3 local = position;
    vec3 localNormal = normal;
#ifdef SKINNED
    float weight = skinning.z / 255.0;
    mat3x4 skin = Bone(skinning.x) * weight + Bone(skinning.y) * (1.0 - weight);
    local = vec4(position, 1.0) * skin;
    localNormal = vec4(normal, 0.0) * skin;
#endif
    vec3 world = vec4(local, 1.0) * rows;
#ifdef SWAY
    float height = max(world.y - rows[1].w, 0.0);
    float phase = time * 1.6 + rows[0].w * 0.6 + rows[2].w * 0.45 + (local.x + local.z) * 0.9;
    world += vec3(sin(phase), 0.25 * sin(phase * 1.7), 0.5 * cos(phase * 0.8)) * sway * height;
#endif

#ifdef CASTER
    world.xz -= towardsLight.xz / max(towardsLight.y, 0.4) * 0.55 * max(world.y - groundHeight, 0.0);
    world.y = groundHeight;
#else
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vec3 worldNormal = normalize(vec4(localNormal / max(squaredScale, 1e-12), 0.0) * rows + 1e-12);
    vec3 own = color.rgb;
#ifdef RECOLOR
    own = mix(Recolored(own), own, step(0.5, surface.z));
#endif
    albedo = vec4(own * mix(tint.rgb, vec3(1.0), step(0.5, surface.z)), color.a * tint.a);
#ifdef OUTLINE
    float width = outlineWidth.x * (worldToClip * vec4(world, 1.0)).w;
    world += worldNormal * width * surface.w;
    world -= TowardsEye(world) * width * outlineWidth.y;
#else
    facing = worldNormal;
    finish = surface.xyz;
    uv = vec2(dot(vec4(position, 1.0), uAxis), dot(vec4(position, 1.0), vAxis));
#endif
    point = world;
#endif
    gl_Position = worldToClip * vec4(world, 1.0);
}
)";

// Results carry their colour already multiplied by alpha. Texels are divided by their alpha before
// lighting, with a floor that avoids dividing by zero. Without fill or fog, a colour of 0.8 at
// alpha 0.5 leaves Finished() as 0.4 with alpha 0.5. When response.w is 0, as for additive
// blending, alpha comes out as 0 and fog fades the colour to black, since adding the fog's own
// colour would brighten the picture.
constexpr std::string_view MODEL_FRAGMENT = R"(
out vec4 result;

#if defined(CASTER)
void main() {
    result = vec4(0.62);
}

#else
uniform sampler2D picture;
uniform vec4 fill, rim;  // rim: colour and power
uniform vec4 response;   // unlit, gloss, share of the fog, share of the alpha that covers
uniform float water;
in vec3 point;
in vec4 albedo;

vec4 Finished(vec3 c, float alpha) {
    c = mix(min(c, 1.0), fill.rgb, fill.a);
    return vec4(mix(c, fogColor * response.w, FogAt(point) * response.z), response.w) * alpha;
}

#if defined(OUTLINE)
void main() {
    result = Finished(albedo.rgb * albedo.rgb * vec3(0.5, 0.44, 0.54), 1.0);
}

#else
in vec3 facing, finish;
in vec2 uv;

// Shade is a deeper, cooler form of the colour rather than a greyer one.
vec3 Lit(vec3 a, vec3 n, vec3 v) {
    float open = finish.y;
    float sunward = dot(n, towardsLight);
    float lit = (0.62 * smoothstep(-0.05, 0.4, sunward) + 0.38 * smoothstep(0.3, 1.0, sunward)) * mix(0.35, 1.0, open);
    vec3 shade = a * (0.2 + 0.8 * sqrt(a)) * vec3(0.84, 0.76, 0.84) * shadeColor;
    vec3 c = mix(shade, (a * vec3(1.05, 1.03, 0.97) + 0.035) * sunColor, lit);
    c *= mix(a * 0.48 + vec3(0.36, 0.24, 0.28), vec3(1.0), open);

    vec3 bounce = a * vec3(0.13, 0.1, 0.05) * max(-n.y, 0.0);
    float grazing = smoothstep(0.55, 0.95, 1.0 - max(dot(n, v), 0.0)) * smoothstep(-0.5, 0.5, n.y);
    vec3 sky = (a * 0.5 + 0.5) * vec3(0.24, 0.285, 0.3) * grazing;
    float glint = (finish.x + response.y) * 0.5 * smoothstep(0.93, 0.99, dot(n, normalize(towardsLight + v)));
    return c + (bounce + sky + glint * vec3(1.0, 0.98, 0.9)) * open;
}

void main() {
    vec4 base = vec4(max(albedo.rgb, 0.0), albedo.a);
#ifdef TEXTURED
    vec4 texel = texture(picture, uv);
    base *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    vec3 n = normalize(facing);
    vec3 v = TowardsEye(point);
    vec3 c = mix(Lit(base.rgb, n, v), base.rgb, max(finish.z, response.x));
#ifdef WATER
    vec2 p = point.xz * 1.6 + point.y + 0.8 * sin(point.zx * vec2(1.1, 1.4) + time * vec2(0.9, -0.7));
    float swell = sin(p.x + time * 0.6) * sin(p.y * 1.3 - time);
    c = mix(c * (1.0 + 0.07 * water * swell), vec3(1.0), water * 0.5 * (1.0 - smoothstep(0.03, 0.09, abs(swell - 0.55))));
#endif
#ifdef RIM
    float glow = min(1.6 * pow(clamp(1.0 - dot(n, v), 1e-4, 1.0), rim.w), 1.0);
    c = c * (1.0 - glow * max(rim.r, max(rim.g, rim.b))) + rim.rgb * glow;
#endif
    result = Finished(c, base.a);
}
#endif
#endif
)";

}  // namespace

// Painter::Use finds compiled variants by this object's address and the feature bits, so a copy of
// it would have its variants compiled anew.
const ShaderSource MODEL_SHADER{MODEL_VERTEX, MODEL_FRAGMENT, MODEL_FEATURES};

}  // namespace engine
