/*
 * Turns the visible world labels into letter quads in world space on the CPU and draws them all
 * with one call. Init builds the shader and the vertex layout once. For each camera, Collect
 * refills vertices_ with four corners per letter, and Draw uploads that list and blends it over
 * what is already in the target. The font texture has to be brought up to date between the two,
 * because laying out text may add letters to the atlas.
 */
#include "platform/gl/WorldTextPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/Transform.h"
#include "platform/gl/FontTexture.h"
#include "platform/gl/ViewState.h"
#include "platform/render/TextMesh.h"

namespace platform {

namespace {

// Corners arrive already in world space, so no model matrix is needed here; the world position is
// passed on only for the fog distance.
constexpr const char* kVertex = R"(
precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_projection;
out vec3 v_world;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_world = a_position;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

// The atlas holds a distance value whose letter edge lies at 0.5. fwidth makes the soft edge
// follow the letter's size on screen, and the 1e-3 floor keeps the two smoothstep limits apart
// where d is constant. Fog changes the colour and not the alpha; a density of 0 gives exp(0) = 1,
// the plain label colour.
constexpr const char* kFragment = R"(
precision highp float;
in vec3 v_world;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_font;
uniform vec3 u_camera;
uniform vec4 u_fog;
layout(location = 0) out vec4 o_color;
void main() {
    float d = texture(u_font, v_uv).r;
    float w = max(fwidth(d) * 0.75, 1e-3);
    float alpha = smoothstep(0.5 - w, 0.5 + w, d) * v_color.a;
    if (alpha <= 0.0) discard;
    float fog = exp(-u_fog.a * length(u_camera - v_world));
    o_color = vec4(mix(u_fog.rgb, v_color.rgb, fog), alpha);
}
)";

// The anchor counts row by row in threes, so its column is the remainder and its row the quotient:
// anchor 5 gives column 2, row 1. The casts rely on the TextLayout enums keeping that same order.
TextLayout::Style StyleOf(const TextMesh& label, float em) {
    TextLayout::Style style;
    const int anchor = static_cast<int>(label.anchor);
    style.size = em;
    style.line_spacing = label.lineSpacing;
    style.align = static_cast<TextLayout::Horizontal>(static_cast<int>(label.alignment));
    style.anchor_h = static_cast<TextLayout::Horizontal>(anchor % 3);
    style.anchor_v = static_cast<TextLayout::Vertical>(anchor / 3);
    style.wrap = false;
    return style;
}

}  // namespace

bool WorldTextPass::Init() {
    shader_ = ShaderProgram::Build("world text", kVertex, kFragment);
    if (!shader_) return false;
    view_projection_uniform_ = shader_->Uniform("u_view_projection");
    camera_uniform_ = shader_->Uniform("u_camera");
    fog_uniform_ = shader_->Uniform("u_fog");
    font_uniform_ = shader_->Uniform("u_font");
    vertex_array_ = GlObject::Make(GlObject::Kind::VertexArray);
    vertex_buffer_ = GlObject::Make(GlObject::Kind::Buffer);
    glBindVertexArray(vertex_array_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.id());
    // With a buffer bound to GL_ARRAY_BUFFER, GL reads the pointer argument as a byte offset into
    // it.
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, r)));
    // Done while the vertex array is bound, since GL keeps the element buffer binding in the
    // vertex array.
    indices_.Attach();
    glBindVertexArray(0);
    return true;
}

void WorldTextPass::Collect(const std::vector<TextMesh*>& labels, const ViewState& view) {
    vertices_.clear();
    for (const TextMesh* label : labels) {
        if (label->text.empty() || label->color.a <= 0.0f || label->characterSize <= 0.0f) continue;
        const Transform& t = *label->transform();
        const Matrix4x4 model = t.localToWorldMatrix();
        const Vector3 scale = t.lossyScale();
        // A sphere around the origin as wide as the text could be, to skip labels out of view cheaply.
        const float reach = label->characterSize * static_cast<float>(label->text.size() + 1) *
                            std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        // With a characterSize of 0.5, nine characters and a largest axis scale of 2, reach is 0.5
        // * 10 * 2 = 10 world units.
        if (!view.frustum.IntersectsSphere(t.position(), reach)) continue;

        // Makes characterSize the height of a line: with a lineHeight() of 1.25, a characterSize
        // of 0.5 gives an em of 0.4, and 0.4 * 1.25 is 0.5 again.
        const float em = label->characterSize / layout_.metrics(FontFace::Regular).lineHeight();
        const Color& c = label->color;
        for (const TextLayout::Quad& q : layout_.Place(label->text, StyleOf(*label, em), Rect())) {
            const float xs[2] = {q.box.x, q.box.x + q.box.width};
            const float ys[2] = {q.box.y, q.box.y + q.box.height};
            const float us[2] = {q.uv.x, q.uv.x + q.uv.width};
            // Swapped against ys: the lower edge of the box takes the larger v, which keeps the
            // letters upright.
            const float vs[2] = {q.uv.y + q.uv.height, q.uv.y};
            // Corners go lower left, lower right, upper left, upper right. The shared quad indices
            // depend on this order, and Draw on there being exactly four per letter.
            for (int row = 0; row < 2; ++row) {
                for (int col = 0; col < 2; ++col) {
                    const Vector3 p = Vector3(model * Vector4(xs[col], ys[row], 0.0f, 1.0f));
                    vertices_.push_back({p.x, p.y, p.z, us[col], vs[row], c.r, c.g, c.b, c.a});
                }
            }
        }
    }
}

void WorldTextPass::Draw(const ViewState& view, const FontTexture& font) {
    const size_t quads = vertices_.size() / 4;
    if (!shader_ || quads == 0) return;
    glBindVertexArray(vertex_array_.id());
    indices_.Reserve(quads);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    // Depth is tested but not written, so the soft edges of a letter do not block what is drawn
    // behind them later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up properly: 0.5 over an opaque 1 gives 0.5
    // + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    shader_->Use();
    glUniformMatrix4fv(view_projection_uniform_, 1, GL_FALSE, &view.view_projection[0][0]);
    glUniform3fv(camera_uniform_, 1, &view.camera_position[0]);
    glUniform4f(fog_uniform_, view.fog_color.r, view.fog_color.g, view.fog_color.b, view.fog_density);
    font.Bind(GL_TEXTURE0);
    glUniform1i(font_uniform_, 0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    // The offset and the depth mask are put back because a mask left off would also stop later
    // depth clears. Blending stays on and culling off.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace platform
