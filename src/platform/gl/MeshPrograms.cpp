/*
 * Holds the mesh shaders' text and builds a program for each combination of shading and light
 * counts that is asked for. Get maps the combination to a slot, and on first use joins
 * FragmentSource's defines to the shared text, builds it and looks up the uniforms. The result, or
 * the failure, stays in the slot, so later calls do not compile again. Init runs the three
 * light-free combinations through the same path. The caller must send spot lights ahead of point
 * lights, as the shader loops split the arrays at SPOTS.
 */
#include "platform/gl/MeshPrograms.h"

namespace platform {

namespace {

// Lighting and fog work in world space, so the world position and normal are passed on and only
// gl_Position goes through the camera. The normal is not normalised here, because interpolation
// would change its length again; the smooth fragment shader does it. The flat one ignores it and
// takes the face normal from the screen derivatives of v_world.
constexpr const char* kVertex = R"(
precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normal_matrix * a_normal;
    v_color = a_color;
    gl_Position = u_view_projection * world;
}
)";

// SPOTS and POINTS are defined in front of it (lights [0, SPOTS) are the spots), and UNLIT or FLAT
// where the program shades so.
constexpr const char* kFragment = R"(
precision highp float;
const int kLights = SPOTS + POINTS;
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform vec3 u_ambient;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_color;
#if SPOTS + POINTS > 0
uniform vec4 u_light_position[kLights];   // xyz, w = 1 / range
uniform vec4 u_light_color[kLights];      // rgb times intensity
uniform vec4 u_light_direction[kLights];  // spot axis, w = cosine of the half angle

// Bright near the lamp and exactly zero at its range, so lights beyond the eight chosen are never
// missed with a visible seam: the light's reach at this pixel times the facing of the surface.
float Reach(int i, vec3 n, out vec3 d, out float inverse_distance) {
    d = u_light_position[i].xyz - v_world;
    float d2 = dot(d, d);
    inverse_distance = inversesqrt(max(d2, 1e-8));
    float w = u_light_position[i].w;
    float x = min(d2 * w * w, 1.0);  // squared distance over squared range
    return (1.0 - x) * (1.0 - x) / (1.0 + 3.0 * x) * max(dot(n, d) * inverse_distance, 0.0);
}
#endif
uniform vec3 u_camera;
uniform vec4 u_fog;                       // rgb, a = density per metre
layout(location = 0) out vec4 o_color;

#ifndef UNLIT
vec3 Light(vec3 to_eye) {
#ifdef FLAT
    vec3 n = normalize(cross(dFdx(v_world), dFdy(v_world)));
    if (dot(n, to_eye) < 0.0) n = -n;
#else
    vec3 n = normalize(v_normal);
#endif
    vec3 light = u_ambient + u_sun_color * max(dot(n, -u_sun_direction), 0.0);
    vec3 d;
    float inverse_distance;
#if SPOTS > 0
    for (int i = 0; i < SPOTS; ++i) {
        float reach = Reach(i, n, d, inverse_distance);
        float c = -dot(d, u_light_direction[i].xyz) * inverse_distance;
        float outer = u_light_direction[i].w;
        light += u_light_color[i].rgb * (reach * smoothstep(outer, mix(outer, 1.0, 0.2), c));
    }
#endif
#if POINTS > 0
    for (int i = SPOTS; i < kLights; ++i) light += u_light_color[i].rgb * Reach(i, n, d, inverse_distance);
#endif
    return light;
}
#endif

void main() {
    vec4 base = u_color * v_color;
    vec3 to_eye = u_camera - v_world;
#ifdef UNLIT
    vec3 lit = base.rgb;
#else
    vec3 lit = base.rgb * Light(to_eye);
#endif
    float distance = length(to_eye);
    float fog = exp(-u_fog.a * distance);
    float glow_fog = exp(-0.25 * u_fog.a * distance);
    o_color = vec4(mix(u_fog.rgb, lit, fog) + u_emission * glow_fog, base.a);
}
)";

// Indexed by the Shading value, so the order must follow the enum.
constexpr const char* kShadingNames[] = {"unlit", "smooth", "flat"};

}  // namespace

bool MeshPrograms::Init() {
    bool ok = true;
    // Get stands before ok so that it still runs after a failure, and each shading that does not
    // compile is tried at start.
    for (Shading shading : {Shading::kUnlit, Shading::kSmooth, Shading::kFlat}) ok = Get(shading, 0, 0) && ok;
    return ok;
}

// The defines go in front because the text sizes its arrays and loops with them; with 0+0 the
// light arrays vanish, as GLSL allows no array of size zero. In that text a light halfway to its
// range has x = 0.25 and reaches 0.5625 / 1.75, about 0.32, before the facing term. A spot whose
// edge cosine is 0.5 fades in from there to full strength at 0.6, a fifth of the way to 1.
std::string MeshPrograms::FragmentSource(Shading shading, int spots, int points) {
    std::string defines =
        "#define SPOTS " + std::to_string(spots) + "\n#define POINTS " + std::to_string(points) + "\n";
    if (shading == Shading::kUnlit) defines += "#define UNLIT\n";
    if (shading == Shading::kFlat) defines += "#define FLAT\n";
    return defines + kFragment;
}

MeshPrograms::Program* MeshPrograms::Get(Shading shading, int spots, int points) {
    // Unlit shading reads no lights, so each request for it shares one slot.
    if (shading == Shading::kUnlit) spots = points = 0;
    // The three values act as digits in base 9, since each count runs from 0 to 8: smooth with 2
    // spots and 1 point is (1 * 9 + 2) * 9 + 1 = 100, and the highest slot is (2 * 9 + 8) * 9 + 8
    // = 242 of 243. A count above 8 would run into another combination's slot.
    const int slot = (static_cast<int>(shading) * kCounts + spots) * kCounts + points;
    std::optional<Program>& program = programs_[slot];
    // A failed build is remembered as well; otherwise each draw that wants this program would
    // compile it again.
    if (program || failed_[slot]) return program ? &*program : nullptr;
    const std::string name = std::string("mesh ") + kShadingNames[static_cast<int>(shading)] + " " +
                             std::to_string(spots) + "+" + std::to_string(points);
    std::optional<ShaderProgram> shader =
        ShaderProgram::Build(name, kVertex, FragmentSource(shading, spots, points));
    if (!shader) {
        failed_[slot] = true;
        return nullptr;
    }
    const ShaderProgram& s = *shader;
    // The initialisers are positional and must keep the order of the fields in Uniforms. A variant
    // need not have all of these uniforms, and GL ignores a glUniform call at location -1.
    const Uniforms u{s.Uniform("u_model"),
                     s.Uniform("u_normal_matrix"),
                     s.Uniform("u_view_projection"),
                     s.Uniform("u_color"),
                     s.Uniform("u_emission"),
                     s.Uniform("u_ambient"),
                     s.Uniform("u_sun_direction"),
                     s.Uniform("u_sun_color"),
                     s.Uniform("u_light_position"),
                     s.Uniform("u_light_color"),
                     s.Uniform("u_light_direction"),
                     s.Uniform("u_camera"),
                     s.Uniform("u_fog")};
    // The locations are read before this line because it moves the shader out from under s. The
    // program lives in a fixed array, so the returned pointer stays good as others are built.
    program.emplace(Program{std::move(*shader), u, spots + points});
    return &*program;
}

}  // namespace platform
