/*
 * Reads a shape name such as "rounded:20-gradient": the suffix comes off first, then the part
 * before the colon picks a table row and the number replaces that row's default.
 */
#include "platform/gl/SpriteShape.h"

#include <charconv>

namespace platform {

namespace {

struct Entry {
    std::string_view name;
    SpriteShape::Kind kind;
    float default_param;
};

constexpr Entry kShapes[] = {
    {"rect", SpriteShape::Kind::Rect, 0.0f},         {"rounded", SpriteShape::Kind::Rounded, 12.0f},
    {"pill", SpriteShape::Kind::Pill, 0.0f},         {"frame", SpriteShape::Kind::Frame, 4.0f},
    {"circle", SpriteShape::Kind::Circle, 0.0f},     {"ring", SpriteShape::Kind::Ring, 6.0f},
    {"dial", SpriteShape::Kind::Dial, 0.0f},         {"needle", SpriteShape::Kind::Needle, 0.0f},
    {"triangle", SpriteShape::Kind::Triangle, 0.0f}, {"star", SpriteShape::Kind::Star, 0.0f},
    {"coin", SpriteShape::Kind::Coin, 0.0f},         {"glow", SpriteShape::Kind::Glow, 16.0f},
};

constexpr std::string_view kGradient = "-gradient";

}  // namespace

SpriteShape SpriteShape::Parse(std::string_view name) {
    SpriteShape shape;
    if (name.empty()) return shape;
    // The strict comparison leaves a bare "-gradient" whole; it then matches no row and ends as a
    // plain rect.
    if (name.size() > kGradient.size() && name.ends_with(kGradient)) {
        shape.gradient = true;
        name.remove_suffix(kGradient.size());
    }
    const size_t colon = name.find(':');
    const std::string_view base = name.substr(0, colon);
    const bool has_number = colon != std::string_view::npos;
    const std::string_view number = has_number ? name.substr(colon + 1) : std::string_view();
    for (const Entry& entry : kShapes) {
        if (entry.name != base) continue;
        shape.kind = entry.kind;
        shape.param = entry.default_param;
        if (!has_number) return shape;
        float value = 0.0f;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The number must use up all the text, so "ring:6px", "ring:" and "ring:-1" are refused.
        if (error == std::errc() && end == number.data() + number.size() && value >= 0.0f) {
            shape.param = value;
            return shape;
        }
        break;
    }
    // Reached by an unknown name or a bad number; a gradient suffix already read still counts, so
    // "ring:x-gradient" becomes a rect with a gradient.
    return SpriteShape{Kind::Rect, 0.0f, shape.gradient, false};
}

}  // namespace platform
