/*
 * Holds the GLSL for flat pictures and distance-field shapes, a gradient over the whole target and
 * a blur step, with the prelude of shared uniforms and functions. The colours of the flat and
 * gradient shaders leave premultiplied by alpha.
 */
#include <array>

#include "engine/render/gl/shaders.h"

namespace engine {
namespace {

// FLAT_FRAGMENT tests these names with #ifdef, so both spellings must change together.
constexpr std::array<std::string_view, 2> FLAT_FEATURES{"DISTANCE_FIELD", "CLIPPED"};

// A glow of 1 brings alpha to 0 but keeps the colour, so premultiplied blending adds light instead
// of covering what is behind.
constexpr std::string_view FLAT_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec4 edgesAndGlow;
out vec2 uv, place;
out vec4 fill, outline;
flat out vec3 edges;

vec4 Premultiplied(vec4 straight) {
    return vec4(straight.rgb, 1.0 - edgesAndGlow.w) * straight.a;
}

void main() {
    uv = coordinates;
    place = position.xy;
    fill = Premultiplied(color);
    outline = Premultiplied(outlineColor);
    edges = edgesAndGlow.xyz;
    gl_Position = worldToClip * vec4(position, 1.0);
}
)";

// The edges hold the field values where fill and outline begin, then extra softness for the outer
// edge. An outline shows only if its value is below the fill's. The floor of 0.002 keeps
// smoothstep's two limits apart where the field is even.
constexpr std::string_view FLAT_FRAGMENT = R"(
uniform sampler2D picture;
uniform vec4 clip;
in vec2 uv, place;
in vec4 fill, outline;
flat in vec3 edges;
out vec4 result;

void main() {
#ifdef DISTANCE_FIELD
    float field = texture(picture, uv).r;
    float blur = max(0.7 * length(vec2(dFdx(field), dFdy(field))), 0.002);
    bool hasOutline = edges.y < edges.x;
    float inner = hasOutline ? smoothstep(edges.x - blur, edges.x + blur, field) : 1.0;
    float outer = smoothstep(edges.y - blur - edges.z, edges.y + blur + edges.z, field);
    result = mix(outline, fill, inner) * outer;
#else
    result = texture(picture, uv) * fill;
#endif
#ifdef CLIPPED
    vec2 inside = clamp(min(place - clip.xy, clip.zw - place) / max(fwidth(place), 1e-6) + 0.5, 0.0, 1.0);
    result *= inside.x * inside.y;
#endif
}
)";

// Needs no vertex buffer: vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle
// that covers the target, at the far plane.
constexpr std::string_view COVER_VERTEX = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
}
)";

constexpr std::string_view GRADIENT_FRAGMENT = R"(
uniform vec4 top, bottom;
in vec2 uv;
out vec4 result;

void main() {
    vec4 color = mix(bottom, top, uv.y);
    result = vec4(color.rgb, 1.0) * color.a;
}
)";

// Averages four diagonal neighbours; reach is in texture coordinates.
constexpr std::string_view BLUR_FRAGMENT = R"(
uniform sampler2D picture;
uniform vec2 reach;
in vec2 uv;
out vec4 result;

void main() {
    vec2 across = vec2(reach.x, -reach.y);
    result = 0.25 * (texture(picture, uv + reach) + texture(picture, uv - reach) +
                     texture(picture, uv + across) + texture(picture, uv - across));
}
)";

}  // namespace

// FogAt multiplies what each kind of fog lets through, so terms left at zero change nothing. A
// linear scale of 0.05 with offset -1 starts at distance 20 and ends at 40; at 30 half the colour
// is left.
const std::string_view SHADER_PRELUDE = R"(
precision highp float;
precision highp int;
precision highp sampler2D;

uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec4 parallelView;  // the way to an orthographic camera and 1, or else zero
uniform vec3 towardsLight, sunColor, shadeColor;
uniform vec3 fogColor;
uniform vec4 fogTerms;  // linear scale and offset, density, squared density
uniform vec2 haze;      // level and density
uniform float time;

vec3 TowardsEye(vec3 point) {
    return mix(normalize(eye - point), parallelView.xyz, parallelView.w);
}

float FogAt(vec3 point) {
    float range = distance(eye, point);
    float clarity = 1.0 - smoothstep(0.0, 1.0, range * fogTerms.x + fogTerms.y);
    clarity *= exp(-range * (fogTerms.z + range * fogTerms.w));
    return 1.0 - clarity * clamp(1.0 - (haze.x - point.y) * haze.y, 0.0, 1.0);
}
)";

const ShaderSource FLAT_SHADER{FLAT_VERTEX, FLAT_FRAGMENT, FLAT_FEATURES};
const ShaderSource GRADIENT_SHADER{COVER_VERTEX, GRADIENT_FRAGMENT, {}};
const ShaderSource BLUR_SHADER{COVER_VERTEX, BLUR_FRAGMENT, {}};

}  // namespace engine
