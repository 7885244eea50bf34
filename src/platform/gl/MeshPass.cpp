#include "platform/gl/MeshPass.h"

#include <algorithm>
#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/gl/GpuMesh.h"
#include "platform/gl/MeshCache.h"
#include "platform/gl/ViewState.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

namespace {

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

constexpr const char* kFragment = R"(
precision highp float;
const int kMaxLights = 8;
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform float u_unlit;
uniform float u_flat;
uniform vec3 u_ambient;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_color;
uniform int u_light_count;
uniform vec4 u_light_position[kMaxLights];   // xyz, w = 1 / range
uniform vec4 u_light_color[kMaxLights];      // rgb times intensity, w = 1 for a spot
uniform vec4 u_light_direction[kMaxLights];  // spot axis, w = cosine of the half angle
uniform vec3 u_camera;
uniform vec4 u_fog;                          // rgb, a = density per metre
layout(location = 0) out vec4 o_color;

void main() {
    vec4 base = u_color * v_color;
    vec3 to_eye = u_camera - v_world;
    vec3 lit = base.rgb;
    if (u_unlit < 0.5) {
        vec3 n;
        if (u_flat > 0.5) {
            n = normalize(cross(dFdx(v_world), dFdy(v_world)));
            if (dot(n, to_eye) < 0.0) n = -n;
        } else {
            n = normalize(v_normal);
        }
        vec3 light = u_ambient + u_sun_color * max(dot(n, -u_sun_direction), 0.0);
        for (int i = 0; i < kMaxLights; ++i) {
            if (i >= u_light_count) break;
            vec3 d = u_light_position[i].xyz - v_world;
            float dist = length(d);
            vec3 l = d / max(dist, 1e-4);
            float x = clamp(dist * u_light_position[i].w, 0.0, 1.0);
            // Bright near the lamp and exactly zero at its range, so lights beyond the eight chosen
            // are never missed with a visible seam.
            float falloff = (1.0 - x * x) * (1.0 - x * x) / (1.0 + 3.0 * x * x);
            if (u_light_color[i].w > 0.5) {
                float c = dot(-l, u_light_direction[i].xyz);
                float outer = u_light_direction[i].w;
                falloff *= smoothstep(outer, mix(outer, 1.0, 0.2), c);
            }
            light += u_light_color[i].rgb * falloff * max(dot(n, l), 0.0);
        }
        lit = base.rgb * light;
    }
    float distance = length(to_eye);
    float fog = exp(-u_fog.a * distance);
    float glow_fog = exp(-0.25 * u_fog.a * distance);
    o_color = vec4(mix(u_fog.rgb, lit, fog) + u_emission * glow_fog, base.a);
}
)";

const Material& DefaultMaterial() {
    static const Material material("Default");
    return material;
}

Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

}  // namespace

bool MeshPass::Init() {
    shader_ = ShaderProgram::Build("mesh", kVertex, kFragment);
    if (!shader_) return false;
    const ShaderProgram& s = *shader_;
    u_ = {s.Uniform("u_model"),       s.Uniform("u_normal_matrix"),   s.Uniform("u_view_projection"),
          s.Uniform("u_color"),       s.Uniform("u_emission"),        s.Uniform("u_unlit"),
          s.Uniform("u_flat"),        s.Uniform("u_ambient"),         s.Uniform("u_sun_direction"),
          s.Uniform("u_sun_color"),   s.Uniform("u_light_count"),     s.Uniform("u_light_position"),
          s.Uniform("u_light_color"), s.Uniform("u_light_direction"), s.Uniform("u_camera"),
          s.Uniform("u_fog")};
    return true;
}

void MeshPass::Collect(const std::vector<MeshRenderer*>& renderers, const ViewState& view,
                       MeshCache& meshes) {
    opaque_.clear();
    transparent_.clear();
    const Vector3 forward = -Vector3(view.view[0][2], view.view[1][2], view.view[2][2]);
    for (const MeshRenderer* renderer : renderers) {
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        if (!filter) continue;
        const GpuMesh* mesh = meshes.Get(filter->mesh, view.frame);
        if (!mesh) continue;
        const Matrix4x4 model = renderer->transform()->localToWorldMatrix();
        const Bounds world = Frustum::Transformed(mesh->bounds, model);
        if (!view.frustum.Intersects(world)) continue;
        const Material* material = renderer->material ? renderer->material.get() : &DefaultMaterial();
        const float depth = glm::dot(world.center() - view.camera_position, forward);
        (material->transparent ? transparent_ : opaque_).push_back({mesh, material, model, world, depth});
    }
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

void MeshPass::Begin(const ViewState& view) {
    shader_->Use();
    glUniformMatrix4fv(u_.view_projection, 1, GL_FALSE, &view.view_projection[0][0]);
    glUniform3fv(u_.ambient, 1, &view.ambient[0]);
    const LightPicker::Directional& sun = view.lights.main();
    glUniform3fv(u_.sun_direction, 1, &sun.direction[0]);
    glUniform3fv(u_.sun_color, 1, &sun.color[0]);
    glUniform3fv(u_.camera, 1, &view.camera_position[0]);
    glUniform4f(u_.fog, view.fog_color.r, view.fog_color.g, view.fog_color.b, view.fog_density);
    sent_count_ = -1;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // MeshBuilder winds a face clockwise as seen from the side it faces.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
}

void MeshPass::Draw(const Item& item, const ViewState& view) {
    const Material& m = *item.material;
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, &item.model[0][0]);
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(u_.normal_matrix, 1, GL_FALSE, &normal_matrix[0][0]);
    glUniform4f(u_.color, m.color.r, m.color.g, m.color.b, m.color.a);
    const Vector3 emission = Rgb(m.emission);
    glUniform3fv(u_.emission, 1, &emission[0]);
    glUniform1f(u_.unlit, m.unlit ? 1.0f : 0.0f);
    glUniform1f(u_.flat, item.mesh->has_normals ? 0.0f : 1.0f);
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);

    LightPicker::Choice chosen;
    const int count = m.unlit ? 0 : view.lights.Choose(item.world, chosen);
    if (count != sent_count_ || !std::equal(chosen.begin(), chosen.begin() + count, sent_.begin())) {
        std::array<Vector4, LightPicker::kMaxPerDraw> position{}, color{}, direction{};
        for (int i = 0; i < count; ++i) {
            const LightPicker::Local& l = view.lights.locals()[chosen[i]];
            position[i] = Vector4(l.position, 1.0f / l.range);
            color[i] = Vector4(l.color, l.spot ? 1.0f : 0.0f);
            direction[i] = Vector4(l.direction, l.cos_half_angle);
        }
        glUniform1i(u_.light_count, count);
        glUniform4fv(u_.light_position, LightPicker::kMaxPerDraw, &position[0][0]);
        glUniform4fv(u_.light_color, LightPicker::kMaxPerDraw, &color[0][0]);
        glUniform4fv(u_.light_direction, LightPicker::kMaxPerDraw, &direction[0][0]);
        sent_ = chosen;
        sent_count_ = count;
    }
    glBindVertexArray(item.mesh->vertex_array.id());
    glDrawElements(GL_TRIANGLES, item.mesh->index_count, GL_UNSIGNED_INT, nullptr);
}

void MeshPass::DrawOpaque(const ViewState& view) {
    if (!shader_ || opaque_.empty()) return;
    Begin(view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const Item& item : opaque_) Draw(item, view);
    glBindVertexArray(0);
}

void MeshPass::DrawTransparent(const ViewState& view) {
    if (!shader_ || transparent_.empty()) return;
    Begin(view);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Item& item : transparent_) Draw(item, view);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace platform
