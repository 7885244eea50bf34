/*
 * Turns anchors, pivots, rotation and scale into rectangles and matrices. Place recurses up
 * through ParentPlacement to the screen, then each level on the way back adds its own transform to
 * its parent's. The public screen queries build on that result, and nothing is cached, so a
 * changed field shows in the next call. Every level's rectangle is kept relative to its own pivot,
 * which is the origin its children are laid out in.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

// 2D affine maps as 3x3 matrices on (x, y, 1).
glm::mat3 Translation(Vector2 t) {
    glm::mat3 m(1.0f);
    // glm matrices are indexed by column, so the offset goes in the third one.
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

// Scales first, then turns counter-clockwise: with 90 degrees and scale (2, 1), the point (1, 0)
// lands on (0, 2).
glm::mat3 RotationScale(float degrees, Vector2 scale) {
    const float c = std::cos(degrees * Math::Deg2Rad);
    const float s = std::sin(degrees * Math::Deg2Rad);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
    return m;
}

Vector2 Apply(const glm::mat3& m, Vector2 p) {
    return Vector2(m * glm::vec3(p, 1.0f));
}

// A branch scaled to nothing has no inverse; it is then under no point.
bool Invert(const glm::mat3& m, glm::mat3& inverse) {
    // The determinant is the area factor; fabs lets mirrored (negative) scales through. A scale of
    // 0.001 on both axes gives 1e-6 and still inverts.
    if (std::fabs(glm::determinant(m)) < 1e-12f) return false;
    inverse = glm::inverse(m);
    return true;
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    const GameObject* parent = gameObject()->ParentObject();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::FillsScreen() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && !parentRect() && canvas->isRootCanvas();
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    return parent.min() + glm::mix(anchorMin, anchorMax, pivot) * parent.size();
}

// With a parent 200 wide at x 0, anchors 0 to 1, pivot 0.5 and sizeDelta -20, the width is 180 and
// x is 100 - 90 = 10.
Rect RectTransform::RectIn(const Rect& parent) const {
    const Vector2 size = (anchorMax - anchorMin) * parent.size() + sizeDelta;
    const Vector2 pivot_point = AnchorReference(parent) + anchoredPosition;
    return {pivot_point - pivot * size, size};
}

glm::mat3 RectTransform::Placement::ToScreen() const {
    glm::mat3 to_pixels(1.0f);
    to_pixels[0][0] = to_pixels[1][1] = pixels_per_unit;
    return to_pixels * to_canvas;
}

// Without a parent rectangle the root canvas sets the units. reservedTop is taken off in pixels
// before dividing: 1000 high, 100 reserved and 2 pixels per unit leave 450 units, cut from the top
// because y starts at the bottom.
RectTransform::Placement RectTransform::ParentPlacement(float screen_width, float screen_height) const {
    if (const RectTransform* parent = parentRect()) return parent->Place(screen_width, screen_height);
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    const float ppu = root ? root->ScaleFactorFor(screen_width, screen_height) : 1.0f;
    const float height = screen_height - (root ? root->reservedTop : 0.0f);
    return {Rect(0.0f, 0.0f, screen_width / ppu, height / ppu), glm::mat3(1.0f), ppu};
}

RectTransform::Placement RectTransform::Place(float screen_width, float screen_height) const {
    const Placement parent = ParentPlacement(screen_width, screen_height);
    if (FillsScreen()) {
        // The top canvas's own Transform belongs to the engine, not to the layout.
        const Vector2 half = parent.local.size() * 0.5f;
        return {Rect(-half, parent.local.size()), Translation(half), parent.pixels_per_unit};
    }
    const Rect box = RectIn(parent.local);
    const Vector2 pivot_point = box.min() + pivot * box.size();
    const Transform& t = *transform();
    // Turn and scale must apply before the shift to the pivot point, or the object would swing
    // about its parent's origin.
    const glm::mat3 own =
        Translation(pivot_point) * RotationScale(t.localEulerAngles().z, Vector2(t.localScale()));
    return {Rect(-pivot * box.size(), box.size()), parent.to_canvas * own, parent.pixels_per_unit};
}

Rect RectTransform::rect() const {
    return Place(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())).local;
}

glm::mat3 RectTransform::LocalToScreen(float screen_width, float screen_height) const {
    return Place(screen_width, screen_height).ToScreen();
}

Rect RectTransform::ScreenRect(float screen_width, float screen_height) const {
    const Placement p = Place(screen_width, screen_height);
    const glm::mat3 m = p.ToScreen();
    const Rect& r = p.local;
    Vector2 lo(INFINITY), hi(-INFINITY);
    // All four corners count: a square turned by 45 degrees has its lower-left and upper-right
    // corners on one vertical line, which alone would give zero width.
    for (Vector2 corner : {r.min(), r.max(), Vector2(r.x, r.y + r.height), Vector2(r.x + r.width, r.y)}) {
        const Vector2 s = Apply(m, corner);
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return {lo, hi - lo};
}

Vector2 RectTransform::ScreenPointToLocal(Vector2 screen_point, float screen_width,
                                          float screen_height) const {
    glm::mat3 inverse;
    // Rect::Contains is false for the infinite point.
    if (!Invert(LocalToScreen(screen_width, screen_height), inverse)) return Vector2(INFINITY);
    return Apply(inverse, screen_point);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen_point, float screen_width, float screen_height) const {
    const Placement p = Place(screen_width, screen_height);
    glm::mat3 inverse;
    return Invert(p.ToScreen(), inverse) && p.local.Contains(Apply(inverse, screen_point));
}

// Inverts the parent's placement, not the own one, because anchoredPosition is measured before
// this object's rotation and scale. A parent scaled to nothing leaves the current value.
Vector2 RectTransform::AnchoredPositionAt(Vector2 screen_point, float screen_width,
                                          float screen_height) const {
    const Placement parent = ParentPlacement(screen_width, screen_height);
    glm::mat3 inverse;
    if (!Invert(parent.ToScreen(), inverse)) return anchoredPosition;
    return Apply(inverse, screen_point) - AnchorReference(parent.local);
}

}  // namespace platform
