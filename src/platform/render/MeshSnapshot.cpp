/*
 * Draws meshes into a small RGBA picture on the CPU, with a software rasteriser that needs no
 * graphics device. Draw drops items without geometry, places an eye from the world bounds of the
 * rest, and fits their projected outline to an oversampled raster. Each triangle is then culled,
 * projected, depth-tested and shaded into that raster, which Resolve averages down to the final
 * pixels. The raster's inverse depth is the shared state: zero means nothing covers a sample, and
 * a larger value is nearer. The fit must be known before the first triangle is drawn, since it
 * turns image-plane positions into pixels.
 */
#include "platform/render/MeshSnapshot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/Texture2D.h"

namespace platform {

namespace {

// The eye's frame: right, up and forward, in the scene's own handedness.
struct Eye {
    Vector3 position{0.0f};
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
    float focal = 1.0f;  // 1 / tan(half the field of view)

    // x and y on the image plane (up positive), z the distance ahead.
    Vector3 Project(const Vector3& p) const {
        const Vector3 d = p - position;
        // The floor keeps the divisions here, and the 1 / z taken in Place, finite and positive.
        const float z = std::max(glm::dot(d, forward), 1e-4f);
        return {glm::dot(d, right) * focal / z, glm::dot(d, up) * focal / z, z};
    }
};

// One vertex on its way to the picture: where it lands and what it carries.
struct Corner {
    Vector2 pixel{0.0f};
    float inverse_depth = 0.0f;
    Vector3 normal{0.0f};
    Color color;
};

// The first vertex replaces the zeroed bounds instead of joining them. Otherwise the origin would
// always count: a mesh spanning 5 to 7 would report 0 to 7. Expects items with a mesh, which Draw
// ensures.
Bounds WorldBounds(std::span<const MeshSnapshot::Item> items) {
    Bounds bounds;
    bool first = true;
    for (const auto& item : items)
        for (const Vector3& v : item.mesh->vertices) {
            const Vector3 p = Vector3(item.model * glm::vec4(v, 1.0f));
            bounds.min = first ? p : glm::min(bounds.min, p);
            bounds.max = first ? p : glm::max(bounds.max, p);
            first = false;
        }
    return bounds;
}

// Stands the eye back along the view's direction far enough to see every mesh whole.
Eye PlaceEye(const Bounds& bounds, const MeshSnapshot::View& view) {
    Eye eye;
    // Only the direction from target to eye is used; the distance is worked out below. Equal
    // points fall back to looking along +Z.
    const Vector3 back = view.eye - view.target;
    eye.forward = glm::length(back) > 0.0f ? -glm::normalize(back) : Vector3(0.0f, 0.0f, 1.0f);
    // Looking almost straight up or down, the cross product with +Y shrinks towards zero and could
    // not be normalised, so +Z takes over as the reference.
    const Vector3 world_up = std::abs(eye.forward.y) > 0.99f ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(0.0f, 1.0f, 0.0f);
    eye.right = glm::normalize(glm::cross(world_up, eye.forward));
    eye.up = glm::cross(eye.forward, eye.right);
    const float half = glm::radians(std::clamp(view.field_of_view, 1.0f, 170.0f)) * 0.5f;
    eye.focal = 1.0f / std::tan(half);
    const float radius = std::max(glm::length(bounds.size()) * 0.5f, 1e-3f);
    // A sphere of this radius touches the view cone at radius / sin(half); one more radius adds
    // slack. At 60 degrees the eye stands 2 + 1 = 3 radii from the centre, so the nearest vertex
    // is at least 2 radii ahead and nothing falls behind the eye. FitOutline rescales the result,
    // so the field of view alters the strength of the perspective rather than the size in the
    // picture.
    eye.position = bounds.center() - eye.forward * (radius / std::sin(half) + radius);
    return eye;
}

// Image-plane position to raster pixel: the outline of everything fills the raster less its margin.
struct Fit {
    Vector2 centre{0.0f};
    float scale = 1.0f;
    Vector2 raster{1.0f};

    Vector2 Pixel(const Vector3& projected) const {
        // Raster rows count downwards while the image plane's y points up, hence the minus in the
        // second line.
        return {raster.x * 0.5f + (projected.x - centre.x) * scale,
                raster.y * 0.5f - (projected.y - centre.y) * scale};
    }
};

Fit FitOutline(std::span<const MeshSnapshot::Item> items, const Eye& eye, Vector2 raster, float margin) {
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const auto& item : items)
        for (const Vector3& v : item.mesh->vertices) {
            const Vector3 p = eye.Project(Vector3(item.model * glm::vec4(v, 1.0f)));
            low = glm::min(low, Vector2(p));
            high = glm::max(high, Vector2(p));
        }
    // The floor avoids dividing by zero when the outline is a point or a line seen end on.
    const Vector2 extent = glm::max(high - low, Vector2(1e-6f));
    const Vector2 room = raster * (1.0f - 2.0f * std::clamp(margin, 0.0f, 0.45f));
    // One scale for both axes keeps proportions; the tighter axis decides. An outline of 2 by 1 in
    // a 200 by 200 raster with margin 0.1 has 160 by 160 of room, so the scale is min(80, 160) =
    // 80.
    return {(low + high) * 0.5f, std::min(room.x / extent.x, room.y / extent.y), raster};
}

// Twice the signed area of triangle a, b, p; the sign tells which side of the line a to b the
// point lies on.
float Edge(const Vector2& a, const Vector2& b, const Vector2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Samples of the raster: colour, whether anything covers it, and the nearest depth so far.
struct Raster {
    int width;
    int height;
    std::vector<Color> color;
    std::vector<float> inverse_depth;

    Raster(int w, int h)
        : width(w), height(h), color(static_cast<size_t>(w) * h, Color::clear()),
          inverse_depth(static_cast<size_t>(w) * h, 0.0f) {}

    void Triangle(const Corner& a, const Corner& b, const Corner& c, const MeshSnapshot::Item& item,
                  const MeshSnapshot::View& view);
};

// Weights are the surface weights of the three corners and sum to one. Ambient is the share of
// light that reaches a side turned away: with ambient 0.3 and diffuse 0.5 the base colour is
// scaled by 0.3 + 0.5 * 0.7 = 0.65. Emission is added after that, so it shows in the dark too.
// Alpha is always 1, because coverage is decided later in Resolve.
Color Shade(const Corner& a, const Corner& b, const Corner& c, const Vector3& weights,
            const MeshSnapshot::Item& item, const MeshSnapshot::View& view) {
    const auto mix = [&](float x, float y, float z) { return x * weights.x + y * weights.y + z * weights.z; };
    Vector3 normal = a.normal * weights.x + b.normal * weights.y + c.normal * weights.z;
    normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : Vector3(0.0f, 1.0f, 0.0f);
    const float diffuse = std::max(glm::dot(normal, glm::normalize(view.light)), 0.0f);
    const auto lit = [&](float base, float ambient, float glow) {
        return std::clamp(base * (ambient + diffuse * (1.0f - ambient)) + glow, 0.0f, 1.0f);
    };
    const Color base{mix(a.color.r, b.color.r, c.color.r) * item.color.r,
                     mix(a.color.g, b.color.g, c.color.g) * item.color.g,
                     mix(a.color.b, b.color.b, c.color.b) * item.color.b, 1.0f};
    return {lit(base.r, view.ambient.r, item.emission.r), lit(base.g, view.ambient.g, item.emission.g),
            lit(base.b, view.ambient.b, item.emission.b), 1.0f};
}

void Raster::Triangle(const Corner& a, const Corner& b, const Corner& c, const MeshSnapshot::Item& item,
                      const MeshSnapshot::View& view) {
    const float area = Edge(a.pixel, b.pixel, c.pixel);
    // Seen edge on, a triangle covers no samples, and the division by area below would blow up.
    if (std::abs(area) < 1e-9f) return;
    const Vector2 low = glm::min(a.pixel, glm::min(b.pixel, c.pixel));
    const Vector2 high = glm::max(a.pixel, glm::max(b.pixel, c.pixel));
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x))), x1 = std::min(width - 1, static_cast<int>(high.x));
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y))), y1 = std::min(height - 1, static_cast<int>(high.y));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            Vector3 screen{Edge(b.pixel, c.pixel, p), Edge(c.pixel, a.pixel, p), Edge(a.pixel, b.pixel, p)};
            // Dividing by the signed area makes the weights positive inside for either winding on
            // screen, and makes them sum to one.
            screen /= area;
            if (screen.x < 0.0f || screen.y < 0.0f || screen.z < 0.0f) continue;
            // Inverse depth, unlike depth, is linear across the screen. Halfway between corners at
            // depths 1 and 3 it is (1 + 1/3) / 2 = 2/3, and the surface weights below become 0.75
            // and 0.25, favouring the nearer corner.
            const float depth =
                screen.x * a.inverse_depth + screen.y * b.inverse_depth + screen.z * c.inverse_depth;
            const size_t at = static_cast<size_t>(y) * width + x;
            // At equal depth the triangle drawn first stays.
            if (depth <= inverse_depth[at]) continue;
            inverse_depth[at] = depth;
            // Weights that follow the surface, not the screen, so paint bands stay straight.
            const Vector3 surface = Vector3(screen.x * a.inverse_depth, screen.y * b.inverse_depth,
                                            screen.z * c.inverse_depth) / depth;
            color[at] = Shade(a, b, c, surface, item, view);
        }
}

Corner Place(const MeshSnapshot::Item& item, size_t index, const Eye& eye, const Fit& fit,
             const Vector3& face_normal) {
    const Mesh& mesh = *item.mesh;
    const Vector3 world = Vector3(item.model * glm::vec4(mesh.vertices[index], 1.0f));
    const Vector3 projected = eye.Project(world);
    Corner corner;
    corner.pixel = fit.Pixel(projected);
    corner.inverse_depth = 1.0f / projected.z;
    // A vertex without a normal of its own takes the triangle's, which gives flat shading.
    corner.normal = index < mesh.normals.size()
                        ? glm::normalize(glm::mat3(item.model) * mesh.normals[index])
                        : face_normal;
    corner.color = index < mesh.colors.size() ? mesh.colors[index] : Color::white();
    return corner;
}

void DrawItem(Raster& raster, const MeshSnapshot::Item& item, const Eye& eye, const Fit& fit,
              const MeshSnapshot::View& view) {
    const Mesh& mesh = *item.mesh;
    const size_t count = mesh.vertices.size();
    // Leftover indices that do not make a whole triangle are ignored.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
        // Must come before the vertices are read; one bad index drops the whole triangle.
        if (ia >= count || ib >= count || ic >= count) continue;
        const auto world = [&](uint32_t k) { return Vector3(item.model * glm::vec4(mesh.vertices[k], 1.0f)); };
        const Vector3 wa = world(ia), wb = world(ib), wc = world(ic);
        const Vector3 face = glm::cross(wb - wa, wc - wa);
        // A triangle faces the side its normal points to; the far side of a body is never seen.
        if (glm::dot(face, eye.position - wa) <= 0.0f) continue;
        const Vector3 normal = glm::normalize(face);
        raster.Triangle(Place(item, ia, eye, fit, normal), Place(item, ib, eye, fit, normal),
                        Place(item, ic, eye, fit, normal), item, view);
    }
}

uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Each pixel the mean of its samples: the colour of what covers it, the share covered as alpha.
std::vector<uint8_t> Resolve(const Raster& raster, int width, int height, int supersample) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color sum = Color::clear();
            int covered = 0;
            for (int sy = 0; sy < supersample; ++sy)
                for (int sx = 0; sx < supersample; ++sx) {
                    const size_t at = static_cast<size_t>(y * supersample + sy) * raster.width +
                                      static_cast<size_t>(x * supersample + sx);
                    // Empty samples stay out of the sum, so outlines do not darken. With
                    // supersample 2 and one red sample of four, the pixel is full red with alpha
                    // 64, not a quarter red.
                    if (raster.inverse_depth[at] <= 0.0f) continue;
                    const Color& c = raster.color[at];
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0.0f};
                    ++covered;
                }
            if (covered == 0) continue;
            uint8_t* out = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            const float n = static_cast<float>(covered);
            out[0] = Byte(sum.r / n);
            out[1] = Byte(sum.g / n);
            out[2] = Byte(sum.b / n);
            out[3] = Byte(n / static_cast<float>(supersample * supersample));
        }
    return pixels;
}

}  // namespace

std::shared_ptr<Texture2D> MeshSnapshot::Draw(std::span<const Item> items, const View& view, int width,
                                              int height, int supersample) {
    width = std::clamp(width, 1, Texture2D::kMaxSide);
    height = std::clamp(height, 1, Texture2D::kMaxSide);
    supersample = std::clamp(supersample, 1, 4);
    auto picture = std::make_shared<Texture2D>(width, height, Texture2D::Format::RGBA32);
    std::vector<Item> drawn;
    for (const Item& item : items)
        if (item.mesh && !item.mesh->vertices.empty()) drawn.push_back(item);
    // The bounds and outline passes need at least one vertex; without any, the result is a fully
    // transparent picture of the requested size.
    if (drawn.empty()) {
        picture->SetPixels(std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0));
        return picture;
    }
    const Eye eye = PlaceEye(WorldBounds(drawn), view);
    Raster raster(width * supersample, height * supersample);
    const Fit fit = FitOutline(drawn, eye, {static_cast<float>(raster.width), static_cast<float>(raster.height)},
                               view.margin);
    for (const Item& item : drawn) DrawItem(raster, item, eye, fit, view);
    picture->SetPixels(Resolve(raster, width, height, supersample));
    return picture;
}

}  // namespace platform
