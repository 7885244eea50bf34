#pragma once
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

// What sets one train model apart from the others: its livery, the shape of its body and nose, its
// windows, roof equipment and inside. Every measure is in the car frame of CarLayout; the meshes are
// made from these by TrainMeshes.
struct TrainLook {
    enum class Nose {
        Flat,         // an upright cab front with a split windscreen
        Raked,        // the windscreen leans back over a rounded lower front
        Streamlined,  // a long bullet nose running into the roof
    };
    // The side is painted `color` from the band below up to `top`.
    struct Band {
        float top;
        platform::Color color;
    };
    // A box on the roof: x across the car, y above the roof's crown, z from the middle of the car.
    struct RoofUnit {
        platform::Vector3 center;
        platform::Vector3 size;
    };
    struct Inside {
        platform::Color wall;
        platform::Color floor;
        platform::Color ceiling;
        platform::Color seat;
        platform::Color seat_frame;
        platform::Color pole;
        platform::Color console;
    };

    std::string name;
    int cars;

    // Cross-section: a straight side from the skirt up to the cantrail, then a roof curve whose
    // squareness is a superellipse exponent (2 is an ellipse, higher is flatter with tighter corners).
    float skirt;
    float cantrail;
    float roof;
    float roof_squareness;
    // Bottom up; the last one ends at the cantrail.
    std::vector<Band> bands;
    platform::Color roof_color;
    platform::Color underframe;
    // Door outlines, window frames, gangways.
    platform::Color trim;

    float window_sill;
    float window_top;
    // Separate framed panes; otherwise one flush ribbon of glass between two doors.
    bool framed_panes;
    platform::Color glass;
    // The lit inside seen through the glass.
    platform::Color glass_glow;

    Nose nose;
    // How far back the nose surface reaches where it meets the plain body.
    float nose_length;
    // From the body's front to the cab's rear wall.
    float cab_length;
    // Windscreen on the front: heights and half width as a fraction of the front's width there.
    float screen_bottom;
    float screen_top;
    float screen_half;
    // Half width of the middle pillar of a split windscreen; 0 for one pane.
    float screen_pillar;
    // A dark surround painted around the windscreen down to `mask_bottom`; alpha 0 for none.
    platform::Color mask;
    float mask_bottom;
    // One head lamp of the pair: lateral fraction and height.
    platform::Vector2 lamp;
    platform::Color lamp_color;

    std::vector<RoofUnit> roof_units;
    platform::Color roof_unit_color;
    bool pantograph;

    Inside inside;

    // Index = catalogue train number.
    static const std::vector<TrainLook>& Catalogue();

    // Paint of the body side at height y (the roof above the cantrail).
    platform::Color SideColor(float y) const;
    // How far the nose surface stands back from the body's front at lateral fraction u (-1 left edge,
    // 1 right edge) and height y.
    float Setback(float u, float y) const;
    // Front face of the cab's inside wall: just behind the windscreen's lowest point.
    float CabFront() const;
};
