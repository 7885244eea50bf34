/*
 * Turns one camera's renderers into two sorted draw lists and issues their GL calls. Collect comes
 * first and fills the lists with plain pointers to meshes and materials, which must stay alive
 * until the drawing is done. DrawOpaque and DrawTransparent each open a new pass in Begin; Draw
 * then picks the lights and program of an item, while Use and SendLights skip uniforms the program
 * already holds. Nothing is drawn unless Init succeeded.
 */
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

// The static lives until the program ends, so draw items can keep a pointer to it.
const Material& DefaultMaterial() {
    static const Material material("Default");
    return material;
}

Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

}  // namespace

bool MeshPass::Init() {
    ready_ = programs_.Init();
    return ready_;
}

void MeshPass::Collect(const std::vector<MeshRenderer*>& renderers, const ViewState& view,
                       MeshCache& meshes) {
    opaque_.clear();
    transparent_.clear();
    // The third row of the view matrix is the camera's backward axis in world space, as GL cameras
    // look down -z; negated, it makes depth grow away from the camera.
    const Vector3 forward = -Vector3(view.view[0][2], view.view[1][2], view.view[2][2]);
    for (const MeshRenderer* renderer : renderers) {
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        if (!filter) continue;
        // The bounds come from the GPU copy, so a mesh is uploaded and marked as used even if the
        // frustum test below then drops its renderer.
        const GpuMesh* mesh = meshes.Get(filter->mesh, view.frame);
        if (!mesh) continue;
        const Matrix4x4 model = renderer->transform()->localToWorldMatrix();
        const Bounds world = Frustum::Transformed(mesh->bounds, model);
        if (!view.frustum.Intersects(world)) continue;
        const Material* material = renderer->material ? renderer->material.get() : &DefaultMaterial();
        const float depth = glm::dot(world.center() - view.camera_position, forward);
        (material->transparent ? transparent_ : opaque_).push_back({mesh, material, model, world, depth});
    }
    // Near to far lets the depth test reject hidden pixels early; the transparent list runs the
    // other way because blending needs what lies behind to be there already. Both go by the centre
    // of the bounds.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

void MeshPass::Begin() {
    ++pass_;
    // Other code may have bound a program since the last pass, so the first item must bind its own
    // again.
    current_ = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // MeshBuilder winds a face clockwise as seen from the side it faces.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
}

void MeshPass::Use(Program& program, const ViewState& view) {
    if (&program != current_) {
        program.shader.Use();
        current_ = &program;
    }
    // pass_ is at least 1 after Begin while a new program holds 0, so a program's first use in a
    // pass always sends the view uniforms.
    if (program.view_pass == pass_) return;
    program.view_pass = pass_;
    // The remembered light indices may mean other lights in this view's list, so the next
    // SendLights must not match them.
    program.sent_count = -1;
    const MeshPrograms::Uniforms& u = program.u;
    const LightPicker::Directional& sun = view.lights.main();
    glUniformMatrix4fv(u.view_projection, 1, GL_FALSE, &view.view_projection[0][0]);
    glUniform3fv(u.ambient, 1, &view.ambient[0]);
    glUniform3fv(u.sun_direction, 1, &sun.direction[0]);
    glUniform3fv(u.sun_color, 1, &sun.color[0]);
    glUniform3fv(u.camera, 1, &view.camera_position[0]);
    glUniform4f(u.fog, view.fog_color.r, view.fog_color.g, view.fog_color.b, view.fog_density);
}

void MeshPass::SendLights(Program& program, const LightPicker::Choice& chosen, int count,
                          const ViewState& view) {
    if (count == program.sent_count &&
        std::equal(chosen.begin(), chosen.begin() + count, program.sent.begin()))
        return;
    std::array<Vector4, LightPicker::kMaxPerDraw> position{}, color{}, direction{};
    for (int i = 0; i < count; ++i) {
        const LightPicker::Local& l = view.lights.locals()[chosen[i]];
        // Gather keeps only ranges above zero, so the division is finite. A range of 20 sends
        // 0.05, and the shader gets the squared distance over squared range without dividing.
        position[i] = Vector4(l.position, 1.0f / l.range);
        color[i] = Vector4(l.color, 0.0f);
        direction[i] = Vector4(l.direction, l.cos_half_angle);
    }
    const MeshPrograms::Uniforms& u = program.u;
    glUniform4fv(u.light_position, count, &position[0][0]);
    glUniform4fv(u.light_color, count, &color[0][0]);
    glUniform4fv(u.light_direction, count, &direction[0][0]);
    program.sent = chosen;
    program.sent_count = count;
}

void MeshPass::Draw(const Item& item, const ViewState& view) {
    const Material& m = *item.material;
    LightPicker::Choice chosen;
    // A count of 0 makes SpotsFirst return 0 without reading the unfilled choice.
    const int count = m.unlit ? 0 : view.lights.Choose(item.world, chosen);
    const int spots = view.lights.SpotsFirst(chosen, count);
    using Shading = MeshPrograms::Shading;
    const Shading shading = m.unlit                  ? Shading::kUnlit
                            : item.mesh->has_normals ? Shading::kSmooth
                                                     : Shading::kFlat;
    // Three chosen lights with two spots ask for the 2+1 program. If it did not build, only this
    // item is skipped.
    Program* program = programs_.Get(shading, spots, count - spots);
    if (!program) return;
    Use(*program, view);
    const MeshPrograms::Uniforms& u = program->u;
    glUniformMatrix4fv(u.model, 1, GL_FALSE, &item.model[0][0]);
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // halves a normal's x. The shader restores the length.
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(u.normal_matrix, 1, GL_FALSE, &normal_matrix[0][0]);
    glUniform4f(u.color, m.color.r, m.color.g, m.color.b, m.color.a);
    const Vector3 emission = Rgb(m.emission);
    glUniform3fv(u.emission, 1, &emission[0]);
    // Set for each item, since the previous one may have left culling the other way.
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    if (program->lights > 0) SendLights(*program, chosen, count, view);
    glBindVertexArray(item.mesh->vertex_array.id());
    // The null pointer means offset 0 in the index buffer recorded by the vertex array.
    glDrawElements(GL_TRIANGLES, item.mesh->index_count, GL_UNSIGNED_INT, nullptr);
}

void MeshPass::DrawOpaque(const ViewState& view) {
    if (!ready_ || opaque_.empty()) return;
    Begin();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const Item& item : opaque_) Draw(item, view);
    glBindVertexArray(0);
}

void MeshPass::DrawTransparent(const ViewState& view) {
    if (!ready_ || transparent_.empty()) return;
    Begin();
    // Transparent surfaces are still tested against the opaque depth, but do not hide one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending keeps an opaque target opaque: 0.5 over 1 gives
    // 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Item& item : transparent_) Draw(item, view);
    // Clearing the depth buffer obeys this mask too, so leaving it off would stop a later clear
    // from working.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace platform
