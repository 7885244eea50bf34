/*
 * A plain float colour value whose constructors, named colours and byte conversion work in
 * constant expressions, with a clamped blend and a conversion to a GLM vector.
 */
#pragma once
#include <glm/glm.hpp>

namespace platform {

// Linear RGBA colour, components 0..1 (intensities may exceed 1 for emissive lamps).
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // From 0..255 components.
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        // 51 becomes 0.2 and 255 becomes 1; nothing is clamped, so 510 gives 2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static Color Lerp(const Color& x, const Color& y, float t) {
        // Holding t in 0..1 keeps the blend between x and y: a t of 1.5 acts as 1.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    glm::vec4 vec() const { return {r, g, b, a}; }
    // Compares components exactly, so rounding can make two nearly equal colours differ.
    bool operator==(const Color&) const = default;
};

}  // namespace platform
