/*
 * Draws the interface in two steps: Build walks the canvases and fills geometry_ with quads, then
 * Draw uploads them and issues one call per batch. Init has to succeed first, or Draw does
 * nothing. Four programs come from one fragment source under different defines, and a batch's
 * shading is the index of its program. Build and Draw should be given the same window size, since
 * positions are already in pixels when the vertex shader divides by it.
 */
#include "platform/gl/UiRenderer.h"

#include <cstddef>
#include <string>
#include <utility>

#include "platform/core/World.h"
#include "platform/gl/FontTexture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Positions arrive in pixels with the origin at the lower left: in a window 1280 wide, x = 640
// lands at 0 and x = 0 at -1. The locations must agree with the attribute table in Init.
constexpr const char* kVertex = R"(
precision highp float;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_shape;
layout(location = 4) in vec2 a_size;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shape;
out vec2 v_size;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_shape = a_shape;
    v_size = a_size;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes are signed distances in the rectangle's own units (negative inside); one pixel's worth of
// those units, from the derivatives, is the width of the antialiased edge whatever the scale or turn.
constexpr const char* kFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shape;
in vec2 v_size;
uniform sampler2D u_font;
uniform sampler2D u_picture;
layout(location = 0) out vec4 o_color;

const float kTau = 6.28318531;

float Box(vec2 p, vec2 half_size, float radius) {
    vec2 q = abs(p) - half_size + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float Ellipse(vec2 p, vec2 r) {
    float k0 = length(p / r);
    float k1 = length(p / (r * r));
    return k1 > 0.0 ? k0 * (k0 - 1.0) / k1 : -min(r.x, r.y);
}

float Needle(vec2 p, vec2 h) {
    float r1 = h.x;
    float r2 = h.x * 0.3;
    float len = max(2.0 * h.y - r1 - r2, 1e-3);
    p.y += h.y - r1;
    p.x = abs(p.x);
    float b = clamp((r1 - r2) / len, -0.999, 0.999);
    float a = sqrt(1.0 - b * b);
    float k = dot(p, vec2(-b, a));
    if (k < 0.0) return length(p) - r1;
    if (k > a * len) return length(p - vec2(0.0, len)) - r2;
    return dot(p, vec2(a, b)) - r1;
}

float Triangle(vec2 p, vec2 h) {
    // Apex at the top centre, base along the bottom edge.
    vec2 q = vec2(h.x, 2.0 * h.y);
    p = vec2(abs(p.x), h.y - p.y);
    vec2 a = p - q * clamp(dot(p, q) / dot(q, q), 0.0, 1.0);
    vec2 b = p - q * vec2(clamp(p.x / q.x, 0.0, 1.0), 1.0);
    float s = -sign(q.y);
    vec2 d = min(vec2(dot(a, a), s * (p.x * q.y - p.y * q.x)), vec2(dot(b, b), s * (p.y - q.y)));
    return -sqrt(d.x) * sign(d.y);
}

float Star(vec2 p, float r) {
    const vec2 k1 = vec2(0.809016994, -0.587785252);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = 0.45 * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}

float Dial(vec2 p, float r) {
    float t = 0.06 * r;
    float ring = abs(length(p) - (r - t * 0.5)) - t * 0.5;
    float sector = kTau / 12.0;
    float angle = floor(atan(p.x, p.y) / sector + 0.5) * sector;
    vec2 q = vec2(cos(angle) * p.x - sin(angle) * p.y, sin(angle) * p.x + cos(angle) * p.y);
    float tick_length = 0.14 * r;
    float tick = Box(q - vec2(0.0, r - t - tick_length * 0.5), vec2(0.022 * r, tick_length * 0.5), 0.0);
    return min(ring, tick);
}

float Letter() {
    float d = texture(u_font, v_uv).r;
    float w = max(fwidth(d) * 0.75, 1e-3);
    return smoothstep(0.5 - w, 0.5 + w, d);
}

// The shape's coverage of this pixel; a coin also shades its colour.
float Shape(inout vec4 color) {
    int kind = int(mod(v_shape.x, kLetter) + 0.5);
    vec2 h = v_size * 0.5;
    vec2 p = (v_uv - 0.5) * v_size;
    float aa = max(length(fwidth(p)) * 0.7071, 1e-4);
    float m = min(h.x, h.y);
    float d;
    float alpha;
    if (kind == kRounded) d = Box(p, h, min(v_shape.y, m));
    else if (kind == kPill) d = Box(p, h, m);
    else if (kind == kFrame) d = abs(Box(p, h - v_shape.y * 0.5, min(3.0 * v_shape.y, m))) - v_shape.y * 0.5;
#ifdef ANY_SHAPE
    else if (kind == kCircle) d = Ellipse(p, h);
    else if (kind == kRing) d = abs(Ellipse(p, max(h - v_shape.y * 0.5, vec2(1e-3)))) - v_shape.y * 0.5;
    else if (kind == kDial) d = Dial(p, m);
    else if (kind == kNeedle) d = Needle(p, h);
    else if (kind == kTriangle) d = Triangle(p, h);
    else if (kind == kStar) d = Star(p, m);
    else if (kind == kCoin) {
        d = length(p) - m;
        float rim = abs(length(p) - 0.78 * m) - 0.05 * m;
        color.rgb *= mix(0.72, 1.0, clamp(0.5 + rim / aa, 0.0, 1.0));
    }
#endif
    else if (kind == kGlow) d = Box(p, h, min(v_shape.y, m));
    else d = Box(p, h, 0.0);
    if (kind == kGlow) alpha = clamp(-d / max(v_shape.y, aa), 0.0, 1.0);
    else alpha = clamp(0.5 - d / aa, 0.0, 1.0);
#ifdef ANY_SHAPE
    if (v_shape.w >= 0.0) {
        float start = mod(2.0 - mod(v_shape.w, 4.0), 4.0) * 0.25 * kTau;
        float a = mod(atan(p.x, p.y), kTau);
        float t = v_shape.w >= 4.0 ? mod(a - start, kTau) : mod(start - a, kTau);
        float edge = (t - v_shape.z * kTau) * length(p);
        if (v_shape.z < 1.0) alpha *= clamp(0.5 - edge / aa, 0.0, 1.0);
    }
#endif
    if (v_shape.x >= kGradient) color.rgb *= mix(0.78, 1.12, v_uv.y);
    return alpha;
}

void main() {
    vec4 color = v_color;
#if defined(LETTERS)
    float alpha = Letter();
#elif defined(BOXES)
    float alpha = Shape(color);
#elif defined(PICTURE)
    color *= texture(u_picture, v_uv);
    float alpha = 1.0;
#else
    float alpha;
    if (v_shape.x >= kPicture) {
        color *= texture(u_picture, v_uv);
        alpha = 1.0;
    } else if (v_shape.x >= kLetter && v_shape.x < kGradient) {
        alpha = Letter();
    } else {
        alpha = Shape(color);
    }
#endif
    o_color = vec4(color.rgb, color.a * alpha);
    if (o_color.a <= 0.0) discard;
}
)";

// The shader's names for the shape kinds and vertex flags, taken from the C++ side so the two can
// never disagree.
std::string FragmentSource(UiGeometry::Shading shading) {
    using K = SpriteShape::Kind;
    // Rect has no row because the shader's last branch draws a plain box for a kind it doesn't
    // name. A new kind needs a row here and a branch in Shape, and ShadingOf must send it to a
    // program that contains that branch.
    const std::pair<const char*, K> kinds[] = {
        {"kRounded", K::Rounded}, {"kPill", K::Pill}, {"kFrame", K::Frame},   {"kCircle", K::Circle},
        {"kRing", K::Ring},       {"kDial", K::Dial}, {"kNeedle", K::Needle}, {"kTriangle", K::Triangle},
        {"kStar", K::Star},       {"kCoin", K::Coin}, {"kGlow", K::Glow}};
    // In the order of UiGeometry::Shading, which indexes it. Without ANY_SHAPE the circle, needle
    // and similar branches are compiled out, and such a kind would come out as a plain box.
    static constexpr const char* kDefines[] = {"#define LETTERS\n", "#define BOXES\n", "#define PICTURE\n",
                                               "#define ANY_SHAPE\n"};
    // The define leads so that every #if below sees it. The precision line precedes the float
    // constants because GLSL ES fragment shaders have no default precision for float.
    std::string source = std::string(kDefines[static_cast<int>(shading)]) + "precision highp float;\n";
    for (const auto& [name, kind] : kinds)
        source += "const int " + std::string(name) + " = " + std::to_string(static_cast<int>(kind)) + ";\n";
    // For a floating value to_string writes six decimals, 2 becoming 2.000000, so the shader reads
    // a float literal. GLSL ES doesn't convert an integer literal to float by itself.
    source += "const float kLetter = " + std::to_string(UiVertex::kLetter) + ";\n";
    source += "const float kGradient = " + std::to_string(UiVertex::kGradient) + ";\n";
    source += "const float kPicture = " + std::to_string(UiVertex::kPicture) + ";\n";
    return source + kFragment;
}

}  // namespace

// Needs a current GL context. It stops at the first program that fails to build, before ready_ is
// set and before any buffer is made.
bool UiRenderer::Init() {
    static constexpr const char* kNames[] = {"interface letters", "interface boxes", "interface picture",
                                             "interface"};
    // The index serves as the Shading value, so programs_, kNames and kDefines have to keep the
    // same order and length.
    for (size_t i = 0; i < programs_.size(); ++i) {
        Program& program = programs_[i];
        const auto shading = static_cast<UiGeometry::Shading>(i);
        program.shader = ShaderProgram::Build(kNames[i], kVertex, FragmentSource(shading));
        if (!program.shader) return false;
        program.screen = program.shader->Uniform("u_screen");
        program.font = program.shader->Uniform("u_font");
        // A program that doesn't sample a texture may have no such uniform; GL ignores values set
        // at location -1.
        program.picture = program.shader->Uniform("u_picture");
    }
    ready_ = true;
    vertex_array_ = GlObject::Make(GlObject::Kind::VertexArray);
    vertex_buffer_ = GlObject::Make(GlObject::Kind::Buffer);
    // Bound before the attributes are described, because the vertex array records their layout and
    // the buffer each one reads from.
    glBindVertexArray(vertex_array_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.id());
    constexpr GLsizei stride = sizeof(UiVertex);
    // With a buffer bound, GL takes the pointer argument as a byte offset into it.
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    // A row's position is its location in the vertex shader. The rows of four read consecutive
    // floats, so r, g, b, a and likewise shape, param, fill, fill_mode must stay adjacent and in
    // that order in UiVertex: the shader knows the latter as v_shape.x to v_shape.w. A new row
    // also needs the loop's bound raised.
    const struct {
        GLint size;
        size_t offset;
    } attributes[] = {{2, offsetof(UiVertex, x)},
                      {2, offsetof(UiVertex, u)},
                      {4, offsetof(UiVertex, r)},
                      {4, offsetof(UiVertex, shape)},
                      {2, offsetof(UiVertex, width)}};
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, stride, at(attributes[i].offset));
    }
    // Has to come before the vertex array is unbound, as the index buffer binding is part of its
    // state.
    indices_.Attach();
    glBindVertexArray(0);
    return true;
}

void UiRenderer::Build(const World& world, int width, int height) {
    geometry_.Clear();
    // Kept in a member because the visitor reaches Add with only the graphic and its group's
    // effect.
    screen_ = {static_cast<float>(width), static_cast<float>(height)};
    // Capturing only `this` keeps the visitor inside std::function's own storage: no allocation.
    const Canvas::GraphicVisitor visit = [this](Graphic& graphic, const CanvasGroup::Effect& effect) {
        Add(graphic, effect.alpha);
    };
    // The order of the visits is the order of painting: depth testing is off in Draw, so later
    // quads cover earlier ones.
    for (const Canvas* canvas : Canvas::RootCanvasesBackToFront(world)) canvas->VisitGraphics(visit);
}

void UiRenderer::Add(const Graphic& graphic, float alpha) {
    const RectTransform* rect = graphic.rectTransform();
    // A graphic faded out by its groups is dropped before its matrix is worked out.
    if (alpha <= 0.0f || !rect) return;
    const glm::mat3 to_screen = rect->LocalToScreen(screen_.x, screen_.y);
    const Rect local = rect->rect();
    // A graphic that is neither an Image nor a Text adds no quads.
    if (const auto* image = dynamic_cast<const Image*>(&graphic))
        geometry_.AddImage(*image, to_screen, local, alpha);
    else if (const auto* text = dynamic_cast<const Text*>(&graphic))
        geometry_.AddText(*text, to_screen, local, alpha);
}

void UiRenderer::Draw(const FontTexture& font, int width, int height) {
    const size_t quads = geometry_.quadCount();
    // With nothing to draw, the GL state is left as it was.
    if (!ready_ || quads == 0) return;
    glBindVertexArray(vertex_array_.id());
    // Each quad takes six indices, so the index buffer must cover the whole frame before the first
    // draw. The vertex array is already bound, so an index buffer bound here is recorded in it.
    indices_.Reserve(quads);
    const std::vector<UiVertex>& vertices = geometry_.vertices();
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.id());
    // A fresh store each frame lets the driver hand over a new buffer instead of waiting on the last.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                 vertices.data(), GL_STREAM_DRAW);

    // Depth test, culling and depth writes stay off and blending stays on after Draw returns; a
    // later pass that needs otherwise must set its own state.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that the target's opacity builds up properly: half-opaque
    // over opaque gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The font stays on unit 0 for the whole frame and pictures take turns on unit 1, matching the
    // sampler values set below.
    font.Bind(GL_TEXTURE0);
    const Program* current = nullptr;
    for (const UiGeometry::Batch& batch : geometry_.batches()) {
        const Program& program = programs_[static_cast<size_t>(batch.shading)];
        // Uniforms belong to a program, so they are set again at each switch. Neighbouring picture
        // batches share a program and change only the texture.
        if (&program != current) {
            program.shader->Use();
            glUniform2f(program.screen, static_cast<float>(width), static_cast<float>(height));
            glUniform1i(program.font, 0);
            glUniform1i(program.picture, 1);
            current = &program;
        }
        // A batch without a picture leaves the previous one bound, which doesn't matter because
        // its quads never sample that unit.
        if (batch.picture) pictures_.Bind(batch.picture, GL_TEXTURE1);
        // A byte offset into the index buffer: a batch starting at quad 10 begins at 10 * 6 * 4 =
        // 240.
        const auto first_index = batch.first_quad * 6 * sizeof(GLuint);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first_index));
    }
    // Binding a picture may have left unit 1 active, so unit 0 is selected again for whoever binds
    // a texture next.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    // Comes after the loop, when each picture of this frame has been through Bind.
    pictures_.Sweep();
}

}  // namespace platform
