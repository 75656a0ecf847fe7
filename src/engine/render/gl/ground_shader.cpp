/*
 * Holds the shader that draws the ground, with its land, paths, water, patterns, shadows and fog
 * worked out for each pixel from noise. The vertex stage spreads a unit square in the world and
 * hands on the world position. From that, main takes noise at several scales, and Survey turns it
 * into two signed distances, positive inside land and inside water; where both are negative there
 * is path or bank. Later steps colour the pixel from these distances. The matrix, light, time and
 * FogAt come from SHADER_PRELUDE, which has to stand before both sources.
 */
#include <array>

#include "engine/render/gl/shaders.h"
#include "engine/render/ground/ground_patch.h"

namespace engine {
namespace {

// Each entry is a name, or a name and its value, for the shader's preprocessor. DETAIL and SECOND
// stand for a function that main calls, so the word after them must be the exact name of a pattern
// function in GROUND_FRAGMENT, and each can have just one value at a time. TRAIL, WEB and ISLANDS
// are tried in that order, and the first one defined shapes the land. The eight patterns appear
// twice to allow two layers; the second is shifted by 17 and takes the opposite drift, so the same
// pattern in both does not fall on itself.
constexpr std::array<std::string_view, 22> GROUND_FEATURES{
    "WATER",          "CAUSTICS",        "PATCHES",        "TRAIL",          "WEB",
    "ISLANDS",        "DETAIL Speckles", "DETAIL Ripples", "DETAIL Furrows", "DETAIL Cracks",
    "DETAIL Paving",  "DETAIL Cells",    "DETAIL Craters", "DETAIL Puffs",   "SECOND Speckles",
    "SECOND Ripples", "SECOND Furrows",  "SECOND Cracks",  "SECOND Paving",  "SECOND Cells",
    "SECOND Craters", "SECOND Puffs"};

// The shader text cannot see the C++ constant, so its arrays patchLines and patchForms repeat the
// 8, and a larger patchCount would index past them. A patch is a line with a radius, or a disc if
// both ends meet. Kind 0 adds water, 1 cuts path into the land and 2 adds land; kinds other than 0
// also push water back by SHORE_WIDTH. They apply in order, so a later patch wins: with radius 2
// and scale 1, a point 0.5 from the line has a distance of -1.5, and kind 2 raises its land to at
// least 1.5.
static_assert(GroundPatch::MAX_IN_VIEW == 8, "the length of the shader's lists of patches");

// Builds the four corners from the vertex number, without a vertex buffer: 0 to 3 give x and z of
// (-0.5, -0.5), (0.5, -0.5), (-0.5, 0.5) and (0.5, 0.5), an order that suits a triangle strip.
// Each column of the matrix holds one row of the transform, so the vector stands on its left; a
// row (10, 0, 0, 5) takes x = 0.5 to 10 * 0.5 + 5 = 10. The matrix fills locations 5 to 7. As the
// pattern follows the world position and not the square, neighbouring squares with equal settings
// join without a seam.
constexpr std::string_view GROUND_VERTEX = R"(
layout(location = 5) in mat3x4 rows;
out vec3 point;

void main() {
    point = vec4(float(gl_VertexID & 1) - 0.5, 0.0, float(gl_VertexID >> 1) - 0.5, 1.0) * rows;
    gl_Position = worldToClip * vec4(point, 1.0);
}
)";

// Survey() and what it calls must agree with GroundSurvey.
constexpr std::string_view GROUND_FRAGMENT = R"(
uniform sampler2D shadows;
uniform vec3 shadowLookup;  // one over the target's size, and the strength
uniform vec3 placement;     // offset and one over the scale
uniform vec4 landColor, landShade, pathColor, pathShade, shallow, deep, foam, caustics, shadowTint;
uniform vec4 pathForm;  // width, spacing, wander, strength of the blotches
uniform vec2 waterForm;  // amount and spacing
uniform vec4 detailColor, detailForm, secondColor, secondForm;  // form: strength on land, path and water; frequency
uniform vec4 patchLines[8], patchForms[8];  // form: radius and kind
uniform int patchCount;
in vec3 point;
out vec4 result;

const float FAR_INLAND = 9.0;
const float SHORE_WIDTH = 0.8;

vec2 Hash(vec2 cell) {
    uint h = uint(int(cell.x)) * 0x9E3779B1u ^ uint(int(cell.y)) * 0x85EBCA77u;
    h = (h ^ h >> 15) * 0x2C1B3C6Du;
    h ^= h >> 13;
    return vec2(int(h & 0xFFFFu), int(h >> 16)) / 65535.0 - 0.5;
}

float Noise(vec2 p) {
    vec2 cell = floor(p + (p.x + p.y) * 0.3660254);
    vec2 a = p - cell + (cell.x + cell.y) * 0.2113249;
    vec2 side = a.x > a.y ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
    vec2 b = a - side + 0.2113249;
    vec2 c = a - 0.5773502;
    vec3 weights = max(0.5 - vec3(dot(a, a), dot(b, b), dot(c, c)), 0.0);
    weights *= weights;
    return 190.0 * dot(weights * weights, vec3(dot(a, Hash(cell)), dot(b, Hash(cell + side)), dot(c, Hash(cell + 1.0))));
}

// 1 where the value is over the threshold, with an edge one pixel wide.
float Over(float threshold, float value) {
    return clamp((value - threshold) / max(fwidth(value) * 1.3, 1e-4) + 0.5, 0.0, 1.0);
}

// Of one point in each unit square: the way to the nearest, the distance to the border with the next, and its number.
vec4 Nearest(vec2 p) {
    vec2 cell = floor(p);
    vec3 best = vec3(0.0);
    vec2 squares = vec2(9.0);
    for (int i = 0; i < 9; ++i) {
        vec2 other = cell + vec2(i % 3 - 1, i / 3 - 1);
        vec2 jitter = Hash(other);
        vec2 way = other + 0.5 + jitter * 0.8 - p;
        float square = dot(way, way);
        best = square < squares.x ? vec3(way, jitter.x + jitter.y) : best;
        squares = vec2(min(squares.x, square), clamp(square, squares.x, squares.y));
    }
    return vec4(best.xy, sqrt(squares.y) - sqrt(squares.x), best.z);
}

// A pattern gives how much of its colour shows, and how much lighter or darker the ground is.
vec2 Speckles(vec2 p, vec2 drift) {
    vec2 jitter = Hash(floor(p));
    float radius = 0.04 + 0.08 * fract(jitter.x * 37.0);
    return vec2(1.0 - smoothstep(radius - 0.015, radius + 0.015, length(fract(p) - 0.5 - jitter * 0.7)), 0.0);
}

vec2 Ripples(vec2 p, vec2 drift) {
    float wave = sin((p.y + p.x * 0.3 + drift.x * 0.7) * 6.2832);
    float strength = smoothstep(-0.5, 0.3, drift.y);
    return vec2(Over(1.25 - 0.75 * strength, wave), 0.025 * wave * strength);
}

vec2 Furrows(vec2 p, vec2 drift) {
    float phase = (p.x + drift.x * 0.06) * 6.2832;
    return vec2(smoothstep(0.25, 0.6, sin(phase)), 0.035 * cos(phase));
}

vec2 Cracks(vec2 p, vec2 drift) {
    vec4 cell = Nearest(p + drift.x * 0.12);
    return vec2(1.0 - Over(0.035 + 0.07 * drift.y, cell.z), 0.025 * cell.w);
}

vec2 Paving(vec2 p, vec2 drift) {
    vec4 cell = Nearest(p);
    float bevel = (1.0 - smoothstep(0.08, 0.26, cell.z)) * (cell.x + cell.y);
    float stone = Over(0.07, cell.z);
    return vec2(1.0 - stone, (0.06 * cell.w + 0.12 * bevel) * stone);
}

vec2 Cells(vec2 p, vec2 drift) {
    vec4 cell = Nearest(p + drift.x * 0.15 + 0.025 * sin(p.yx * 3.0 + time * 0.8));
    float wall = 1.0 - smoothstep(0.03, 0.2, cell.z - 0.25 * dot(cell.xy, cell.xy));
    float core = 1.0 - smoothstep(0.1, 0.125, length(cell.xy) + 0.04 * cell.w);
    return vec2(wall, 0.04 * cell.w - 0.07 * core);
}

vec2 Craters(vec2 p, vec2 drift) {
    vec2 jitter = Hash(floor(p));
    vec2 away = (fract(p) - 0.5 - jitter * 0.36) / (0.09 + 0.15 * fract(jitter.x * 37.0));
    float reach = length(away);
    float bowl = 1.0 - smoothstep(0.94, 1.0, reach);
    float lip = (1.0 - smoothstep(1.2, 1.28, reach)) * (1.0 - bowl);
    return vec2(bowl, 0.08 * lip - 0.13 * bowl * smoothstep(0.86, 0.94, length(away - vec2(0.25, -0.3))));
}

vec2 Puffs(vec2 p, vec2 drift) {
    vec2 cell = floor(p);
    float shade = 1.0;
    // Rows are painted from far to near, so that each puff overlaps those behind it.
    for (int i = 0; i < 9; ++i) {
        vec2 other = cell + vec2(i % 3 - 1, 1 - i / 3);
        vec2 jitter = Hash(other);
        vec2 away = (p - other - 0.5 - jitter * 0.6) / (0.8 + 0.2 * jitter.x);
        float own = 1.0 - smoothstep(-0.75, 0.55, away.y - 0.25 * away.x);
        shade = mix(own, shade, smoothstep(0.92, 1.0, dot(away, away)));
    }
    return vec2(shade, 0.0);
}

vec3 Detailed(vec3 c, vec2 pattern, vec4 color, float strength) {
    return mix(c, color.rgb, pattern.x * color.a * strength) * (1.0 + pattern.y * strength);
}

// The distances to the edges of the land and of the water.
vec2 Survey(vec2 p, float waviness) {
    float land = FAR_INLAND;
    float water = -FAR_INLAND;
#if defined(TRAIL)
    land = abs(mod(p.x - pathForm.z * sin(p.y * 0.3) + pathForm.y * 0.5, pathForm.y) - pathForm.y * 0.5) - pathForm.x * 0.5;
#elif defined(WEB)
    land = abs(Noise(p / (pathForm.y * 1.5))) * pathForm.y * 0.65 - pathForm.x * 0.5;
#elif defined(ISLANDS)
    land = (0.55 - Noise(p / (pathForm.y * 1.3) + 5.3)) * pathForm.y * 0.6 - pathForm.x * 0.5;
#endif
#ifdef WATER
    water = (Noise(p / (waterForm.y * 1.1) + 34.9) - (0.5 - waterForm.x) * 1.4) * waterForm.y * 0.5;
#endif
#ifdef PATCHES
    for (int i = 0; i < patchCount; ++i) {
        vec2 from = point.xz - patchLines[i].xy;
        vec2 line = patchLines[i].zw - patchLines[i].xy;
        float share = clamp(dot(from, line) / max(dot(line, line), 1e-6), 0.0, 1.0);
        float away = (distance(from, line * share) - patchForms[i].x) * placement.z;
        float kind = patchForms[i].y;
        land = kind == 1.0 ? min(land, away) : kind == 2.0 ? max(land, -away) : land;
        water = kind == 0.0 ? max(water, -away) : min(water, away - SHORE_WIDTH);
    }
#endif
    water += waviness * 0.6;
    return vec2(min(land + waviness, -water - SHORE_WIDTH), water);
}

vec3 Pool(float depth, float mottle) {
    vec3 c = mix(shallow.rgb, deep.rgb, smoothstep(0.0, 1.9, depth) * (0.92 + 0.12 * mottle));
    float lap = sin(time * 1.3 + mottle * 4.0);
    float surf = 1.0 - Over(0.14 + mottle * 0.1 + lap * 0.04, depth);
    float wave = Over(0.52, depth + mottle * 0.3 + lap * 0.08) * (1.0 - Over(0.59, depth + mottle * 0.1 + lap * 0.08));
    float glints = Over(0.93, sin(mottle * 9.0 + time * 0.9)) * smoothstep(1.0, 2.0, depth);
    return mix(c, foam.rgb, max(surf, 0.45 * wave + 0.14 * glints) * foam.a);
}

void main() {
    vec2 p = (point.xz + placement.xy) * placement.z;
    float broad = Noise(p * 0.36);
    float fine = Noise(p * 1.1);
    float drift = Noise(p * 0.23 + 9.0);
    float mottle = drift * 0.6 + broad * 0.25 - fine * 0.12;
    vec2 survey = Survey(p, broad * 0.4 + fine * 0.09);
    float land = survey.x;
    float blotches = pathForm.w;

    vec3 turf = mix(landColor.rgb, landShade.rgb, smoothstep(0.0, 2.4, land) * (0.72 + 0.28 * sin(p.x * 0.31 + p.y * 0.23 + drift)));
    turf *= 1.0 + blotches * (0.05 * smoothstep(0.13, 0.16, mottle) - 0.04 * smoothstep(0.28, 0.31, -mottle));
    turf = mix(landColor.rgb * 0.72 + 0.28 * vec3(1.0, 1.04, 0.8) * pow(max(landColor.r, landColor.g), 0.3), turf, Over(0.13, land));

    float wear = 0.45 * blotches * smoothstep(0.1, 0.13, -mottle) + 0.4 * smoothstep(-0.6, 0.0, land);
    vec3 bank = pathShade.rgb * vec3(0.89, 0.87, 0.84);
    vec3 c = mix(mix(pathColor.rgb, pathShade.rgb, wear), bank, 0.7 * Over(-0.1, land));
    float onLand = Over(0.0, land);
    c = mix(c, turf, onLand);
    float inWater = 0.0;
#if defined(WATER) || defined(PATCHES)
    inWater = Over(0.0, survey.y);
    c = mix(mix(c, bank, 0.55 * Over(-0.3, survey.y)), Pool(survey.y, mottle), inWater);
#endif

    vec3 zones = vec3(smoothstep(0.1, 0.3, land), smoothstep(0.1, 0.25, -land) * smoothstep(0.2, 0.4, -survey.y), smoothstep(0.1, 0.4, survey.y));
#ifdef DETAIL
    c = Detailed(c, DETAIL(p * detailForm.w, vec2(broad * 0.5, drift)), detailColor, dot(zones, detailForm.xyz));
#endif
#ifdef SECOND
    c = Detailed(c, SECOND(p * secondForm.w + 17.0, vec2(broad * 0.5, -drift)), secondColor, dot(zones, secondForm.xyz));
#endif

    float shadow = min(texture(shadows, gl_FragCoord.xy * shadowLookup.xy).r * shadowLookup.z, 1.0);
#ifdef CAUSTICS
    vec2 refracted = p * 0.5 + 0.13 * sin(p.yx * vec2(1.3, 1.6) + time * vec2(0.9, 1.1)) + broad * 0.12 + time * 0.04;
    vec4 net = Nearest(refracted);
    float light = 1.0 - smoothstep(0.0, 0.2, net.z - 0.14 * dot(net.xy, net.xy));
    c = mix(c, caustics.rgb, light * light * caustics.a * (0.7 + 0.4 * drift) * (1.0 - shadow));
#endif
    c *= mix(sunColor, (0.4 + 0.6 * c) * shadowTint.rgb * shadeColor, shadow);
    result = vec4(mix(c, fogColor, FogAt(point)), 1.0);
}
)";

}  // namespace

// The order of the steps in main matters. Survey keeps land at least 0.8 away from water, so at
// the waterline, where water is 0, land is -0.8 or less and a strip of bank shows between them.
// Patterns are weighted by zone and fade out near borders: at a land distance of 0.05 all three
// zones are 0 and none shows. Caustics are weakened by the shadow, so they are mixed in after it
// is read but before it darkens the colour. Fog goes last to cover everything. The shadow is
// looked up by screen position, so its mask must span the same view.
const ShaderSource GROUND_SHADER{GROUND_VERTEX, GROUND_FRAGMENT, GROUND_FEATURES};

}  // namespace engine
