/*
 * Draws rain as line pairs with no vertex data: the vertex shader works out both ends of a drop
 * from gl_VertexID, the time and the effect's box. Init builds the shader and looks up its
 * uniforms; until it succeeds, Draw does nothing. Draw sets the state shared by the effects once,
 * at the first box in view, then issues one call per box with only the box's uniforms changed.
 */
#include "platform/gl/RainPass.h"

#include "platform/core/Transform.h"
#include "platform/gl/ViewState.h"
#include "platform/math/Math.h"
#include "platform/render/RainEffect.h"

namespace platform {

namespace {

// Vertices 10 and 11 are the two ends of drop 5, which draws its random numbers from seeds 20 to
// 23, so drops share none. GLSL's mod takes the sign of the divisor, so the wrapped offset stays
// within the box even after u_time has carried the lattice far below it.
constexpr const char* kVertex = R"(
precision highp float;
uniform mat4 u_view_projection;
uniform vec3 u_box_min;
uniform vec3 u_box_size;
uniform float u_time;
out float v_alpha;
out vec3 v_world;

uint Hash(uint x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}
float Random(uint seed) {
    return float(Hash(seed) & 0xFFFFFFu) / 16777216.0;
}

void main() {
    uint drop = uint(gl_VertexID / 2);
    vec3 seed = vec3(Random(drop * 4u), Random(drop * 4u + 1u), Random(drop * 4u + 2u));
    float speed = 8.0 + 4.0 * Random(drop * 4u + 3u);
    // Each drop falls through a lattice of copies one box apart; the box shows the copy inside it.
    vec3 lattice = seed * u_box_size - vec3(0.0, u_time * speed, 0.0);
    vec3 p = u_box_min + mod(lattice - u_box_min, u_box_size);
    if (gl_VertexID % 2 == 1) p += vec3(0.02, 0.45, 0.0);
    // Fade near the sides so drops do not pop in and out at the box's walls.
    vec3 inside = min(p - u_box_min, u_box_min + u_box_size - p) / (0.15 * u_box_size);
    v_alpha = clamp(min(inside.x, min(inside.y, inside.z)), 0.0, 1.0);
    v_world = p;
    gl_Position = u_view_projection * vec4(p, 1.0);
}
)";

// Fog shifts the colour but not the opacity, which peaks at 0.45. With a density of 0.02, a drop
// 50 units away keeps exp(-1), about 37%, of its own colour.
constexpr const char* kFragment = R"(
precision highp float;
in float v_alpha;
in vec3 v_world;
uniform vec3 u_camera;
uniform vec4 u_fog;
layout(location = 0) out vec4 o_color;
void main() {
    float fog = exp(-u_fog.a * length(u_camera - v_world));
    o_color = vec4(mix(u_fog.rgb, vec3(0.78, 0.82, 0.9), fog), 0.45 * v_alpha);
}
)";

}  // namespace

bool RainPass::Init() {
    shader_ = ShaderProgram::Build("rain", kVertex, kFragment);
    if (!shader_) return false;
    view_projection_uniform_ = shader_->Uniform("u_view_projection");
    box_min_uniform_ = shader_->Uniform("u_box_min");
    box_size_uniform_ = shader_->Uniform("u_box_size");
    time_uniform_ = shader_->Uniform("u_time");
    camera_uniform_ = shader_->Uniform("u_camera");
    fog_uniform_ = shader_->Uniform("u_fog");
    // It holds no attributes, but a desktop core context draws nothing without a vertex array
    // bound.
    vertex_array_ = GlObject::Make(GlObject::Kind::VertexArray);
    return true;
}

void RainPass::Draw(const std::vector<RainEffect*>& effects, const ViewState& view) {
    if (!shader_ || effects.empty()) return;
    bool begun = false;
    for (const RainEffect* rain : effects) {
        // Truncated, so an intensity of 0.5 gives 3000 drops, and one of 0.0001 gives none and is
        // skipped below.
        const int drops = static_cast<int>(Math::Clamp01(rain->intensity) * kMaxDrops);
        const Vector3 size = rain->area.size();
        if (drops == 0 || size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) continue;
        const Vector3 box_min = rain->transform()->position() + rain->area.min;
        if (!view.frustum.Intersects({box_min, box_min + size})) continue;
        if (!begun) {
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            shader_->Use();
            glUniformMatrix4fv(view_projection_uniform_, 1, GL_FALSE, &view.view_projection[0][0]);
            glUniform1f(time_uniform_, view.time);
            glUniform3fv(camera_uniform_, 1, &view.camera_position[0]);
            glUniform4f(fog_uniform_, view.fog_color.r, view.fog_color.g, view.fog_color.b, view.fog_density);
            glBindVertexArray(vertex_array_.id());
            begun = true;
        }
        glUniform3fv(box_min_uniform_, 1, &box_min[0]);
        glUniform3fv(box_size_uniform_, 1, &size[0]);
        glDrawArrays(GL_LINES, 0, 2 * drops);
    }
    if (!begun) return;
    // glClear leaves depth alone while the mask is off, and the next camera's clear does not turn
    // it on itself.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace platform
