/*
 * Holds the fixed measures and colours of the trains and works out their shape from them.
 * Catalogue hands out the looks; SideColor turns a height into paint, and Setback tells how far
 * the front surface lies behind the foremost plane of the nose. CabFront builds on Setback, so
 * changing a nose or a screen height also moves the point it returns. The formulas need the roof
 * to be above the skirt and, for a raked nose, above the foot of the screen.
 */
#include "content/trains/TrainLook.h"

#include <algorithm>
#include <cmath>

#include "content/trains/CarLayout.h"

using platform::Color;

namespace {

// Train 0: a classic metro car, blue below and cream round the windows, with framed panes and an
// upright cab front.
TrainLook Classic() {
    // The number in each band is its upper edge, so the bands must be listed from the bottom up.
    // The windows, from 2.05 to 2.80, lie wholly within the cream band, which runs from 1.95 to
    // 2.98. The last edge equals the cantrail, where the roof colour takes over.
    const Color blue{0.09f, 0.24f, 0.60f};
    const Color cream{0.94f, 0.89f, 0.74f};
    return {
        .name = "Classic",
        .cars = 4,
        .skirt = 0.95f,
        .cantrail = 3.05f,
        .roof = 3.62f,
        .roof_squareness = 4.5f,
        .bands = {{1.08f, {0.16f, 0.16f, 0.18f}}, {1.95f, blue}, {2.98f, cream}, {3.05f, blue}},
        .roof_color = {0.60f, 0.61f, 0.63f},
        .underframe = {0.12f, 0.12f, 0.13f},
        .trim = {0.55f, 0.57f, 0.60f},
        .window_sill = 2.05f,
        .window_top = 2.80f,
        .framed_panes = true,
        .glass = {0.16f, 0.20f, 0.24f},
        .glass_glow = {0.26f, 0.23f, 0.17f},
        .nose = TrainLook::Nose::Flat,
        .nose_length = 0.12f,
        .cab_length = 2.3f,
        .screen_bottom = 2.05f,
        .screen_top = 2.85f,
        .screen_half = 0.80f,
        .screen_pillar = 0.05f,
        .mask = Color::clear(),
        .mask_bottom = 0.0f,
        .lamp = {0.72f, 1.45f},
        .lamp_color = {1.0f, 0.93f, 0.75f},
        .roof_units = {{{0.0f, 0.0f, 7.0f}, {0.55f, 0.16f, 0.9f}},
                       {{0.0f, 0.0f, 2.5f}, {0.55f, 0.16f, 0.9f}},
                       {{0.0f, 0.0f, -2.5f}, {0.55f, 0.16f, 0.9f}},
                       {{0.0f, 0.0f, -7.0f}, {0.55f, 0.16f, 0.9f}}},
        .roof_unit_color = {0.45f, 0.46f, 0.48f},
        .pantograph = false,
        .inside = {.wall = {0.90f, 0.86f, 0.76f},
                   .floor = {0.36f, 0.31f, 0.27f},
                   .ceiling = {0.95f, 0.95f, 0.93f},
                   .seat = {0.20f, 0.28f, 0.55f},
                   .seat_frame = {0.30f, 0.30f, 0.32f},
                   .pole = {0.85f, 0.70f, 0.35f},
                   .console = {0.30f, 0.34f, 0.30f}},
    };
}

// Train 1: a modern stainless car with a red stripe, flush ribbon glazing and a raked black front.
TrainLook Modern() {
    // Silver fills the bands on both sides of the red stripe, which runs from 1.70 to 1.90. The
    // window sill at 1.98 clears the stripe, so the glass does not cut into it.
    const Color silver{0.74f, 0.76f, 0.79f};
    return {
        .name = "Modern",
        .cars = 5,
        .skirt = 0.90f,
        .cantrail = 3.10f,
        .roof = 3.60f,
        .roof_squareness = 2.6f,
        .bands = {{1.0f, {0.20f, 0.21f, 0.23f}},
                  {1.70f, silver},
                  {1.90f, {0.78f, 0.06f, 0.09f}},
                  {3.10f, silver}},
        .roof_color = {0.55f, 0.57f, 0.60f},
        .underframe = {0.15f, 0.15f, 0.16f},
        .trim = {0.12f, 0.12f, 0.13f},
        .window_sill = 1.98f,
        .window_top = 2.90f,
        .framed_panes = false,
        .glass = {0.10f, 0.12f, 0.15f},
        .glass_glow = {0.20f, 0.21f, 0.23f},
        .nose = TrainLook::Nose::Raked,
        .nose_length = 1.05f,
        .cab_length = 2.8f,
        .screen_bottom = 1.95f,
        .screen_top = 3.0f,
        .screen_half = 0.86f,
        .screen_pillar = 0.0f,
        .mask = {0.06f, 0.06f, 0.07f},
        .mask_bottom = 1.62f,
        .lamp = {0.70f, 1.42f},
        .lamp_color = {0.90f, 0.95f, 1.0f},
        .roof_units = {{{0.0f, 0.0f, 5.0f}, {1.6f, 0.30f, 2.6f}}, {{0.0f, 0.0f, -5.0f}, {1.6f, 0.30f, 2.6f}}},
        .roof_unit_color = {0.62f, 0.64f, 0.67f},
        .pantograph = false,
        .inside = {.wall = {0.86f, 0.87f, 0.89f},
                   .floor = {0.28f, 0.29f, 0.31f},
                   .ceiling = {0.96f, 0.96f, 0.96f},
                   .seat = {0.72f, 0.10f, 0.12f},
                   .seat_frame = {0.60f, 0.62f, 0.65f},
                   .pole = {0.95f, 0.75f, 0.10f},
                   .console = {0.18f, 0.19f, 0.21f}},
    };
}

// Train 2: a sleek white high-speed-style car with green stripes and a long bullet nose.
TrainLook Sleek() {
    const Color white{0.95f, 0.96f, 0.95f};
    return {
        .name = "Sleek",
        .cars = 6,
        .skirt = 0.70f,
        .cantrail = 2.95f,
        .roof = 3.55f,
        .roof_squareness = 2.2f,
        .bands = {{0.88f, {0.25f, 0.27f, 0.28f}},
                  {1.58f, white},
                  {1.80f, {0.05f, 0.58f, 0.32f}},
                  {1.86f, white},
                  {1.92f, {0.55f, 0.85f, 0.20f}},
                  {2.95f, white}},
        .roof_color = {0.85f, 0.86f, 0.87f},
        .underframe = {0.20f, 0.21f, 0.22f},
        .trim = {0.30f, 0.32f, 0.33f},
        .window_sill = 2.0f,
        .window_top = 2.72f,
        .framed_panes = false,
        .glass = {0.06f, 0.14f, 0.12f},
        .glass_glow = {0.16f, 0.20f, 0.17f},
        .nose = TrainLook::Nose::Streamlined,
        .nose_length = 3.0f,
        .cab_length = 4.2f,
        .screen_bottom = 2.0f,
        .screen_top = 2.95f,
        .screen_half = 0.72f,
        .screen_pillar = 0.0f,
        .mask = {0.04f, 0.36f, 0.20f},
        .mask_bottom = 1.90f,
        .lamp = {0.55f, 1.55f},
        .lamp_color = {0.95f, 0.97f, 1.0f},
        .roof_units = {{{0.0f, 0.0f, 5.0f}, {1.7f, 0.22f, 3.4f}}, {{0.0f, 0.0f, -5.0f}, {1.7f, 0.22f, 3.4f}}},
        .roof_unit_color = {0.80f, 0.81f, 0.82f},
        .pantograph = true,
        .inside = {.wall = {0.92f, 0.93f, 0.92f},
                   .floor = {0.33f, 0.35f, 0.34f},
                   .ceiling = {0.97f, 0.97f, 0.97f},
                   .seat = {0.12f, 0.45f, 0.30f},
                   .seat_frame = {0.75f, 0.76f, 0.77f},
                   .pole = {0.78f, 0.80f, 0.82f},
                   .console = {0.85f, 0.86f, 0.86f}},
    };
}

}  // namespace

// The position in the list is the train's number, so inserting or reordering looks renumbers the
// trains. The list is built on the first call and lives until the program ends, so references into
// it stay valid.
const std::vector<TrainLook>& TrainLook::Catalogue() {
    static const std::vector<TrainLook> looks{Classic(), Modern(), Sleek()};
    return looks;
}

// The first band reaching up to y wins, so an edge belongs to the band below it. On the classic
// car 1.95 is blue, 2.0 is cream and anything above 3.05 takes the roof colour.
Color TrainLook::SideColor(float y) const {
    for (const Band& band : bands)
        if (y <= band.top) return band.color;
    return roof_color;
}

float TrainLook::Setback(float u, float y) const {
    // Squaring makes both sides of the nose alike. The cap keeps 1 - uu from going negative, which
    // would turn the fractional power in the streamlined case into NaN.
    const float uu = std::min(u * u, 1.0f);
    switch (nose) {
        // The sixth power keeps the face nearly plane: with a nose length of 0.12, u = 0.5 lies
        // under 0.002 back, while the edge at u = 1 lies the full 0.12 back.
        case Nose::Flat:
            // Only the corners round off.
            return nose_length * uu * uu * uu;
        case Nose::Raked: {
            // Part of nose_length rather than an addition to it: at the roof's corner the modern
            // car gets 0.25 + 0.80 = 1.05. A raked nose shorter than this would lean forward
            // instead.
            constexpr float kCorner = 0.25f;
            const float base = screen_bottom - 0.1f;
            // Clamped to 0 below the base, so the lower front stays upright and the power never
            // sees a negative number. On the modern car the base is 1.85; at y = 2.725 the lean is
            // 0.5 and the centre lies about 0.32 back.
            const float lean = platform::Math::Clamp01((y - base) / (roof - base));
            return kCorner * uu * uu + (nose_length - kCorner) * std::pow(lean, 1.3f);
        }
        case Nose::Streamlined: {
            // The tip sits a third of the way up; above it the nose sweeps back into the roof, below
            // it a shorter chin runs down to the skirt.
            const float tip = skirt + 0.35f * (roof - skirt);
            // Grows from 0 at the tip to 1 at the roof, but only to 0.6 at the skirt, so the chin
            // recedes less. On the sleek car the centre line lies 3.0 back at the roof and about
            // 0.99 at the skirt.
            const float v = y >= tip ? (y - tip) / (roof - tip) : 0.6f * (tip - y) / (tip - skirt);
            const float vv = std::min(v * v, 1.0f);
            // The product is 1 at the tip and 0 at the side edges and the roof, so the setback
            // runs from 0 to nose_length and cannot exceed it, even where both curves meet.
            return nose_length * (1.0f - std::pow(1.0f - uu, 0.6f) * std::pow(1.0f - vv, 0.9f));
        }
    }
    // A nose value that no case handles counts as having no setback.
    return 0.0f;
}

// Forward is +Z, so both the setback and the fixed 0.12 are subtracted to move back into the car.
// The surface is sampled on the centre line at the foot of the screen: the classic car gives
// -0.27, the sleek one about -0.34.
float TrainLook::CabFront() const {
    return CarLayout::kBodyFront - Setback(0.0f, screen_bottom) - 0.12f;
}
