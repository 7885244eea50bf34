/*
 * Paints the sky with a single triangle and a gradient worked out per pixel from the view
 * direction. Draw derives three colours from one tint, and the fragment shader mixes from the
 * horizon up to the zenith or down to the ground. It relies on the depth left by the opaque
 * meshes, so it has to run after them.
 */
#include "platform/gl/SkyPass.h"

#include <algorithm>

#include "platform/gl/ViewState.h"

namespace platform {

namespace {

// The corners (-1, -1), (3, -1) and (-1, 3) enclose the whole screen, and z equal to w puts each
// of them at depth 1.
constexpr const char* kVertex = R"(
precision highp float;
uniform mat4 u_inverse_view_projection;
out vec4 v_far_point;
void main() {
    // One triangle covering the screen, from the vertex number alone, on the far plane: drawn after
    // the opaque meshes, it shades only the pixels they left empty.
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    // Linear across the screen, so interpolating it is exact.
    v_far_point = u_inverse_view_projection * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The square root makes the colour change fastest near the horizon: a direction with y at 0.25 is
// already halfway to the zenith colour.
constexpr const char* kFragment = R"(
precision highp float;
in vec4 v_far_point;
uniform vec3 u_camera;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
layout(location = 0) out vec4 o_color;
void main() {
    vec3 direction = normalize(v_far_point.xyz / v_far_point.w - u_camera);
    float y = direction.y;
    vec3 color = y >= 0.0 ? mix(u_horizon, u_zenith, sqrt(y)) : mix(u_horizon, u_ground, pow(-y, 0.35));
    o_color = vec4(color, 1.0);
}
)";

Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

}  // namespace

bool SkyPass::Init() {
    shader_ = ShaderProgram::Build("sky", kVertex, kFragment);
    if (!shader_) return false;
    inverse_uniform_ = shader_->Uniform("u_inverse_view_projection");
    camera_uniform_ = shader_->Uniform("u_camera");
    zenith_uniform_ = shader_->Uniform("u_zenith");
    horizon_uniform_ = shader_->Uniform("u_horizon");
    ground_uniform_ = shader_->Uniform("u_ground");
    vertex_array_ = GlObject::Make(GlObject::Kind::VertexArray);
    return true;
}

void SkyPass::Draw(const ViewState& view, const Color& tint) {
    if (!shader_) return;
    const Vector3 base = Rgb(tint);
    // The horizon pales toward white by as much as the sky is bright, so a night sky stays dark.
    const float brightness = std::max({base.r, base.g, base.b});
    // A brightest channel of 1 moves the horizon 35% of the way to white; one of 0.1 moves it only
    // 3.5%.
    const Vector3 horizon = glm::mix(base, Vector3(1.0f), 0.35f * brightness);
    const Vector3 zenith = base * 0.78f;
    const Vector3 ground = base * 0.45f;

    glEnable(GL_DEPTH_TEST);
    // Cleared depth is 1, the same as the triangle's, so GL_LESS would reject the whole sky.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    shader_->Use();
    const Matrix4x4 inverse = glm::inverse(view.view_projection);
    glUniformMatrix4fv(inverse_uniform_, 1, GL_FALSE, &inverse[0][0]);
    glUniform3fv(camera_uniform_, 1, &view.camera_position[0]);
    glUniform3fv(zenith_uniform_, 1, &zenith[0]);
    glUniform3fv(horizon_uniform_, 1, &horizon[0]);
    glUniform3fv(ground_uniform_, 1, &ground[0]);
    glBindVertexArray(vertex_array_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace platform
